#pragma once

#include "OcrEngine.h"

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// The OCR engine on Tesseract 5: English LSTM data, one rectangle per run.
class TesseractEngine final : public OcrEngine {
public:
    // How the engine reads; the defaults were chosen by measuring the scan benchmark on
    // the rendered labels (see bench/README.md).
    struct Tuning {
        // One block of text, as a cropped ingredients list is; the automatic layout
        // analysis (3) breaks small print into fragments and loses numbers.
        int pageSegmentationMode = 6;
        // Sauvola (2) with a lower k than the engine's 0.34 keeps thin strokes of small dull
        // print that Otsu (0) and the default k lose under uneven light.
        int thresholdingMethod = 2;
        float sauvolaK = 0.2f;
        // Pixels per inch of the 800-pixel picture of a label that fills the photo.
        int resolution = 200;
        // After the shrink to 800 pixels small print is 10 to 15 pixels high, below what the
        // engine reads well: twice that size reads far better and costs a little time.
        float enlargement = 2;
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

    Tuning tuning_;
    std::unique_ptr<tesseract::TessBaseAPI> api_;
    bool started_ = false;
};
