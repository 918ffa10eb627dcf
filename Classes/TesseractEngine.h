#pragma once

#include "NumberWordReading.h"
#include "OcrEngine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}
struct Pix;

// The OCR engine on Tesseract 5: English LSTM data, one rectangle per run.
class TesseractEngine final : public OcrEngine {
public:
    // How the engine reads; the defaults were chosen by measuring the scan benchmark on
    // the rendered labels (see bench/README.md).
    struct Tuning {
        // One block of text, as a cropped ingredients list is; the automatic layout
        // analysis (3) breaks small print into fragments and loses numbers.
        int pageSegmentationMode = 6;
        // Sauvola (2) with a far lower k than the engine's 0.34 keeps the thin strokes of
        // small, faded print that Otsu (0) and higher k lose.
        int thresholdingMethod = 2;
        float sauvolaK = 0.15f;
        // Pixels per inch of the 800-pixel picture of a label that fills the photo.
        int resolution = 200;
        // After the shrink to 800 pixels small print is 10 to 15 pixels high, below what the
        // engine reads well: twice that size reads far better and costs a little time.
        float enlargement = 2;
        // Light print on a dark label is turned to dark print on light paper before
        // anything else (PrintPolarity): the engine finds no lines in light print.
        bool turnLightPrint = true;
        // Shadows and light falling off across a pack leave ink in the dark part as bright as
        // paper in the light part; the paper's brightness, estimated over windows of this many
        // pixels of the 800-pixel picture, is divided out before anything else. 0 leaves it.
        int evenLight = 15;
        // Lines of print that run up or down across the picture (a curved pack, a label
        // not square to the camera) are brought level before reading (LineStraightening):
        // the engine's line finder otherwise runs neighbouring lines into one another.
        bool straightenLines = true;
        // Tesseract's recognition may spread over OpenMP threads that wait for each other
        // at every step of a line: on a busy machine that makes a scan many times slower
        // (7.3 s against 1.2 s measured), so by default the engine reads on the calling
        // thread alone.
        bool threads = false;
        // Words holding digits are read as additive numbers where the engine's own readings
        // of their characters allow it (NumberWordReading).
        bool numberReading = true;
        // Small print, whose words stand less than `smallPrint` pixels high on the 800-pixel
        // picture, is read a second time at `secondEnlargement`: at that size the engine
        // drops one of the i's of a Roman numeral at one scale and not at the other, and the
        // reading with more i's is taken (NumeralStrokes::withIsFromOtherReading). 0, or
        // words read as the engine reads them (`numberReading` off), read once.
        float secondEnlargement = 1.75f;
        int smallPrint = 12;
        // A number word of the second reading replaces the first's at its place where the
        // engine is this much surer of it (confidence, 0 to 100) and the two differ as blur
        // misleads (NumberWordReading::withSurerWords); more than 100 never.
        float surerBy = 5;
        // Small print that the engine is unsure of (its first reading's mean confidence, 0 to
        // 100, below `faintBelow`) is most often faint: it is read a third time, at the first
        // scale, with its contrast stretched (the darkest 2 % of the picture made black and
        // all but its brightest 1 % white) and Sauvola's k at `faintSauvolaK`, and its number
        // words weighed against the first reading's as the second reading's are. On faint
        // labels the first reading can be specks where the stretched one reads nearly every
        // word; taken for every label, the stretch reads fewer. 0 never.
        int faintBelow = 70;
        float faintSauvolaK = 0.35f;
        // Engine variables, handed over as it starts: some (which word lists it loads, for
        // one) it takes at no other time. Without the word lists, "E472e" and "514ii" are
        // not pulled towards words, and the start loads less.
        // Nor does it read a line a second time upside down in negative when it is unsure of
        // it (print on these labels is dark on light): a tenth less recognition, the same
        // numbers read. Nor does its line finder drop a whole line of bold print as noise,
        // which it does when the thresholding has run the letters into wide blobs: a clean
        // label lost the line that printed its E905c.
        std::vector<std::pair<std::string, std::string>> startVariables = {
            {"lstm_use_matrix", "0"}, {"tessedit_do_invert", "0"}, {"textord_noise_rejrows", "0"}};
    };

    TesseractEngine();
    explicit TesseractEngine(const Tuning& tuning);
    ~TesseractEngine() override;

    bool start(const QString& dataPath, QString* message) override;
    std::optional<QString> recognise(const unsigned char* pixels, int bytesPerPixel,
                                     int bytesPerLine, int left, int top, int width,
                                     int height) override;
    void end() override;

private:
    void applyTuning();
    // What one reading of a picture gives besides its text (each when asked for): the median
    // height of its words on the picture, its words with digits, the engine's mean confidence
    // in it (0 to 100).
    struct ReadingDetails {
        int* wordHeight = nullptr;
        std::vector<NumberWordReading::ReadWord>* numberWords = nullptr;
        int* meanConfidence = nullptr;
    };
    // The text of one reading of `picture`, enlarged `enlargement` times; nullopt when the
    // engine gives no text. `firstReading` is false for the readings that small print is given
    // again (see withNumbersRead). With `readBands`, print the engine ran into a neighbouring
    // line and left unread is read on its own (unreadBands) and its text follows.
    std::optional<std::string> read(Pix* picture, float enlargement, bool firstReading,
                                    const ReadingDetails& details, bool readBands = true);
    // `text`, read first with its number words `firstWords`, with the number words that a
    // reading of `stretched` (the same picture with its contrast stretched; null: none) gives
    // where the engine is surer of them or the first reading made no number there
    // (NumberWordReading::withSurerWords). See Tuning::faintBelow.
    std::string withFaintPrintRead(std::string text,
                                   const std::vector<NumberWordReading::ReadWord>& firstWords,
                                   Pix* stretched);

    Tuning tuning_;
    std::unique_ptr<tesseract::TessBaseAPI> api_;
    bool started_ = false;
};
