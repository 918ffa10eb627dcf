#pragma once

#include <QString>
#include <optional>

// What a recognition run needs of an OCR engine, in three steps taken in every run: start
// with the language data, read one rectangle of an in-memory picture, shut down.
class OcrEngine {
public:
    virtual ~OcrEngine() = default;

    // Loads the English data from `dataPath`, the tessdata folder itself. False, with the
    // engine's own words in `message`, when it cannot; nothing may be read after that.
    virtual bool start(const QString& dataPath, QString* message) = 0;

    // Reads the rectangle (left, top, width, height, in pixels) of a picture given as rows of
    // `bytesPerLine` bytes, top row first, each pixel `bytesPerPixel` interleaved 8-bit
    // channels. The rectangle must lie inside the picture. Words come separated by blanks,
    // lines by line feeds. Nothing (no text at all) when a side is 9 pixels or less.
    virtual std::optional<QString> recognise(const unsigned char* pixels, int bytesPerPixel,
                                             int bytesPerLine, int left, int top, int width,
                                             int height) = 0;

    virtual void end() = 0;
};
