#pragma once

#include "OcrEngine.h"

#include <QString>
#include <optional>
#include <utility>

// Passes every step on to another engine and keeps the text it read, for the benchmark to
// show what was read where numbers were missed or found wrongly. Given a language data
// folder, starts the engine from it instead of the application's checked copy.
class RecordingEngine final : public OcrEngine {
public:
    RecordingEngine(OcrEngine& engine, std::optional<QString> languageData)
        : engine_(engine), languageData_(std::move(languageData)) {}

    bool start(const QString& dataPath, QString* message) override {
        return engine_.start(languageData_.value_or(dataPath), message);
    }
    std::optional<QString> recognise(const unsigned char* pixels, int bytesPerPixel,
                                     int bytesPerLine, int left, int top, int width,
                                     int height) override {
        const std::optional<QString> read =
            engine_.recognise(pixels, bytesPerPixel, bytesPerLine, left, top, width, height);
        text_ = read.value_or(QString());
        return read;
    }
    void end() override { engine_.end(); }

    const QString& text() const { return text_; }

private:
    OcrEngine& engine_;
    std::optional<QString> languageData_;
    QString text_;
};
