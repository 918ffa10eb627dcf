#include "TesseractEngine.h"

#include "GrayRectangle.h"
#include "StandardErrorCapture.h"

#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

namespace {

// The smallest side the early engine interface would read; anything narrower gives no text.
constexpr int kSmallestSide = 10;

struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPointer = std::unique_ptr<Pix, PixDeleter>;

// The engine's lines as one log message.
QString oneLine(const QString& said) {
    return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(" / "));
}

} // namespace

TesseractEngine::TesseractEngine() : TesseractEngine(Tuning()) {}

TesseractEngine::TesseractEngine(const Tuning& tuning) : tuning_(tuning) {}

TesseractEngine::~TesseractEngine() {
    end();
}

bool TesseractEngine::start(const QString& dataPath, QString* message) {
    end();
    api_ = std::make_unique<tesseract::TessBaseAPI>();
    const QByteArray path = dataPath.toUtf8();
    // Tesseract tells why it cannot start only on standard error; hold that back so the
    // caller can log it as one message.
    StandardErrorCapture capture;
    const int status = api_->Init(path.constData(), "eng", tesseract::OEM_LSTM_ONLY);
    const QString said = capture.finish();
    if (status != 0) {
        api_.reset();
        if (message)
            *message =
                said.trimmed().isEmpty()
                    ? QStringLiteral("no English data could be read from \"%1\"").arg(dataPath)
                    : oneLine(said);
        return false;
    }
    std::fputs(said.toLocal8Bit().constData(), stderr);
    applyTuning();
    started_ = true;
    return true;
}

void TesseractEngine::applyTuning() {
    api_->SetPageSegMode(static_cast<tesseract::PageSegMode>(tuning_.pageSegmentationMode));
    api_->SetVariable("thresholding_method",
                      QByteArray::number(tuning_.thresholdingMethod).constData());
    api_->SetVariable("thresholding_kfactor", QByteArray::number(tuning_.sauvolaK).constData());
}

std::optional<QString> TesseractEngine::recognise(const unsigned char* pixels, int bytesPerPixel,
                                                  int bytesPerLine, int left, int top, int width,
                                                  int height) {
    if (!started_ || width < kSmallestSide || height < kSmallestSide)
        return std::nullopt;
    PixPointer gray(
        GrayRectangle::cut(pixels, bytesPerPixel, bytesPerLine, left, top, width, height));
    const float factor = tuning_.enlargement;
    if (gray && factor > 1)
        gray.reset(pixScaleGrayLI(gray.get(), factor, factor));
    if (!gray)
        return std::nullopt;
    api_->SetImage(gray.get());
    api_->SetSourceResolution(static_cast<int>(static_cast<float>(tuning_.resolution) * factor));
    std::unique_ptr<char[]> text(api_->GetUTF8Text());
    api_->Clear();
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text.get());
}

void TesseractEngine::end() {
    started_ = false;
    if (!api_)
        return;
    api_->End();
    api_.reset();
}
