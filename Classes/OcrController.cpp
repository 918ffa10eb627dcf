/*
 * Turns a photo and a rectangle on it into the catalogue numbers printed there.
 * convertImageToTextLocal shrinks the photo to gray, maps the rectangle onto the shrunk picture
 * and makes sure the language data sits in the documents folder. It then has an engine read the
 * rectangle, and matches the text against the catalogue. Each stage's time goes through note into
 * the optional OcrRunTimings. Any failure gives an empty result, with a message for the user in
 * `failure`. Each engine run is start, recognise, end, and end is called whether start succeeds or
 * not.
 */
#include "OcrController.h"

#include "EngineRectangle.h"
#include "ImageHelper.h"
#include "IngredientDataController.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "Platform/Log.h"
#include "TesseractEngine.h"

#include <QDir>
#include <QElapsedTimer>

using platform::Image;
using platform::Rect;

namespace {

// The longer side of the picture the engine reads: bounds its work whatever the camera.
constexpr int kEngineSide = 800;

// With no `failure` given, the reason is dropped; a later report overwrites an earlier one.
void report(QString* failure, const QString& reason) {
    if (failure)
        *failure = reason;
}

// What the user is told when the language data cannot be put in place.
QString copyFailure(const QString& source) {
    // A missing bundled source points to a broken install, so the user is asked to reinstall
    // rather than to free room.
    if (!platform::FileManager::fileExistsAtPath(source))
        return QStringLiteral("The OCR data that came with Quorlin is missing. Reinstall Quorlin.");
    return QStringLiteral("Quorlin could not put its OCR data in its data folder, %1. Make sure "
                          "that folder can be written and has free space, then scan again.")
        .arg(platform::Folders::documentsDirectory());
}

// The engine's words with its data files named without their folder, which the user
// neither needs nor has room for.
QString withoutFolder(QString message, const QString& dataPath) {
    // Strips the folder with its trailing slash: "/docs/tessdata/eng.traineddata" becomes
    // "eng.traineddata".
    return message.replace(QDir(dataPath).path() + QLatin1Char('/'), QString());
}

// Milliseconds on the clock, which starts again for the next stage.
double lap(QElapsedTimer& clock) {
    // Read before the restart, so the lap covers exactly the stage; 2,500,000 ns gives 2.5 ms.
    const qint64 nanoseconds = clock.nsecsElapsed();
    clock.restart();
    return static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

// Neither pointer is deleted here; a null one leaves that feature off.
OcrController::OcrController(OcrEngine* engine, OcrRunTimings* timings)
    : engine_(engine), timings_(timings) {}

QStringList OcrController::convertImageToTextLocal(const Image& photo, Rect rect,
                                                   QString* failure) const {
    // `run` spans the whole call for the total; `stage` is lapped after each stage.
    QElapsedTimer run;
    run.start();
    QElapsedTimer stage;
    stage.start();

    const platform::Size photoSize = photo.size();
    const Image shrunk = ImageHelper::shrunkGrayscale(photo, kEngineSide);
    note(&OcrRunTimings::preparation, lap(stage));
    // The original size is kept from before the shrink, since the rectangle is given in the
    // photo's own pixels.
    const Rect scaled = ImageHelper::scaleRect(photoSize, shrunk.size(), rect, kEngineSide);

    const QString documents = applicationDocumentsDirectory();
    const QString dataPath = QDir(documents).filePath(QStringLiteral("tessdata"));
    // On failure the total is still noted, so the timings show the aborted run.
    if (!copyMetaDataIfNotFound(dataPath, failure)) {
        note(&OcrRunTimings::total, lap(run));
        return {};
    }
    // A plain append, for engines that add "tessdata/" to the prefix themselves. Tesseract 5
    // would take the prefix for the data folder itself, so it is handed the data folder's
    // path, which it prefers to the variable.
    qputenv("TESSDATA_PREFIX", (documents + QStringLiteral("/")).toUtf8());

    const QImage& pixels = shrunk.pixels();
    const QByteArray bytes(reinterpret_cast<const char*>(pixels.constBits()),
                           static_cast<qsizetype>(pixels.sizeInBytes()));
    // depth() * 0.125 turns bits per pixel into bytes: 8-bit gray gives 1, 32-bit gives 4.
    const QString text = getConvertedChars(dataPath, bytes, pixels.depth() * 0.125,
                                           pixels.bytesPerLine(), scaled, failure);

    // Restarted so extraction leaves out the data copy and the engine's work, which readWith times
    // on its own clock.
    stage.restart();
    // An unread catalogue gives empty text, hence an empty list, with `failure` already set.
    const QStringList found = listIngredients(findIngredientsInText(cleanText(text), failure));
    note(&OcrRunTimings::extraction, lap(stage));
    note(&OcrRunTimings::total, lap(run));
    return found;
}

QString OcrController::getConvertedChars(const QString& dataPath, const QByteArray& pixels,
                                         double bytesPerPixel, double bytesPerLine, Rect rect,
                                         QString* failure) const {
    // Without an injected engine, a Tesseract engine is built for this one read.
    if (engine_)
        return readWith(*engine_, dataPath, pixels, bytesPerPixel, bytesPerLine, rect, failure);
    TesseractEngine tesseract;
    return readWith(tesseract, dataPath, pixels, bytesPerPixel, bytesPerLine, rect, failure);
}

QString OcrController::readWith(OcrEngine& engine, const QString& dataPath,
                                const QByteArray& pixels, double bytesPerPixel, double bytesPerLine,
                                Rect rect, QString* failure) const {
    QElapsedTimer stage;
    stage.start();
    QString message;
    const bool started = engine.start(dataPath, &message);
    note(&OcrRunTimings::engineStart, lap(stage));
    if (!started) {
        platform::Log::write(QStringLiteral("The OCR engine could not start: ") + message);
        report(failure, QStringLiteral("The OCR engine could not start: %1\nReinstall Quorlin to "
                                       "restore the OCR data that came with it.")
                            .arg(withoutFolder(message, dataPath)));
        // end runs on this path too, so every start is followed by an end.
        engine.end();
        return {};
    }

    const int pixelBytes = static_cast<int>(bytesPerPixel);
    const int lineBytes = static_cast<int>(bytesPerLine);
    // Guards the divisions below. The width is lineBytes / pixelBytes and the height is the byte
    // count over lineBytes: 800-byte gray rows and 480,000 bytes give 800 by 600. When they cannot
    // be worked out, 0 by 0 is passed.
    const bool described = pixelBytes > 0 && lineBytes >= pixelBytes;
    const EngineRectangle area =
        EngineRectangle::fromScaled(rect, described ? lineBytes / pixelBytes : 0,
                                    described ? static_cast<int>(pixels.size() / lineBytes) : 0);
    const std::optional<QString> text =
        engine.recognise(reinterpret_cast<const unsigned char*>(pixels.constData()), pixelBytes,
                         lineBytes, area.left, area.top, area.width, area.height);
    note(&OcrRunTimings::recognition, lap(stage));
    engine.end();
    // recognise gives nothing for a side of 9 pixels or less, which becomes the empty text.
    return text.value_or(QString());
}

bool OcrController::copyMetaDataIfNotFound(const QString& destination, QString* failure) const {
    const QString source = platform::Folders::pathForResource(QStringLiteral("tessdata"));
    const bool present = platform::FileManager::fileExistsAtPath(destination);
    // An equal copy is left alone, so the data is not rewritten on every scan.
    if (present && platform::FileManager::contentsEqualAtPath(source, destination))
        return true;
    QString error;
    if (!platform::FileManager::replaceItemAtPathWithCopy(destination, source, &error)) {
        platform::Log::write(QStringLiteral("The OCR language data could not be copied: ") + error);
        report(failure, copyFailure(source));
        return false;
    }
    // Only replacing a copy that differed is logged, not a first copy.
    if (present)
        platform::Log::write(QStringLiteral("The OCR language data in %1 differed from the data "
                                            "that came with Quorlin: replaced.")
                                 .arg(destination));
    return true;
}

QString OcrController::applicationDocumentsDirectory() const {
    return platform::Folders::documentsDirectory();
}

QString OcrController::cleanText(const QString& text) const {
    QString cleaned = text;
    // The blank before a line feed goes first, so a line end does not leave two blanks: "E100
    // \nE200, E300" becomes "E100 E200, E300", then "E100 E200,E300".
    cleaned.replace(QStringLiteral(" \n"), QStringLiteral("\n"));
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(' '));
    cleaned.replace(QStringLiteral(", "), QStringLiteral(","));
    return cleaned;
}

QString OcrController::catalogueFailure() {
    return QStringLiteral("Quorlin could not read its catalogue of additives, so this label was "
                          "not checked. Quit Quorlin and open it again: it puts back the "
                          "catalogue that came with it. Then scan again.");
}

QString OcrController::findIngredientsInText(const QString& text, QString* failure) const {
    IngredientDataController data;
    const std::vector<Ingredient> catalogue = data.loadAllIngredients();
    // Checked after the load, so a failed read is never taken for an empty catalogue.
    if (data.loadFailed()) {
        report(failure, catalogueFailure());
        return {};
    }
    QString found;
    for (const Ingredient& ingredient : catalogue) {
        const QString& number = ingredient.number();
        // A plain substring test, in catalogue order, one entry per catalogue number. So "E1001"
        // in the text also yields "E100" if the catalogue holds both. Empty numbers are skipped,
        // since every text contains the empty string.
        if (!number.isEmpty() && text.contains(number, Qt::CaseSensitive))
            found += number + QLatin1Char(',');
    }
    return found;
}

QStringList OcrController::listIngredients(const QString& text) const {
    // Drops the empty piece after the final comma: "E100,E200," gives two entries.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// `stage` picks the field, such as &OcrRunTimings::total; each note overwrites the field's last
// value.
void OcrController::note(double OcrRunTimings::*stage, double milliseconds) const {
    if (timings_)
        timings_->*stage = milliseconds;
}
