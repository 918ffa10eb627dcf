#pragma once

#include "OcrEngine.h"
#include "OcrRunTimings.h"
#include "Platform/Geometry.h"
#include "Platform/Image.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a label: turns a photo and a rectangle on it into the catalogue numbers printed
// there, in catalogue order, each once. One object serves one scan.
class OcrController {
public:
    OcrController() = default;
    // Reads with `engine` instead of a Tesseract engine made for each run; with `timings`,
    // each run notes how long its stages took.
    explicit OcrController(OcrEngine* engine, OcrRunTimings* timings = nullptr);

    // `rect` is in pixels of the upright photo, origin at the top left. When the label
    // cannot be read at all (the engine's data cannot be put in place, the engine cannot
    // start, or the catalogue cannot be read) the list is empty and `failure` says what went wrong
    // and what to do, so that the failure is never taken for a label without numbers.
    QStringList convertImageToTextLocal(const platform::Image& photo, platform::Rect rect,
                                        QString* failure = nullptr) const;

    // One start, read and shut-down of the engine on `rect` of the picture in `pixels`. The
    // rectangle is cut down to the picture first. The empty text when the engine cannot
    // start (then `failure` says why) or the rectangle has a side of 9 pixels or less.
    QString getConvertedChars(const QString& dataPath, const QByteArray& pixels,
                              double bytesPerPixel, double bytesPerLine, platform::Rect rect,
                              QString* failure = nullptr) const;

    // Makes `destination` hold the same files as the language data that came with the
    // application: copies them when nothing is there, and replaces a copy that differs
    // (damaged, cut short, or from an older package). False, with the reason in `failure`,
    // when that cannot be done.
    bool copyMetaDataIfNotFound(const QString& destination, QString* failure = nullptr) const;

    QString applicationDocumentsDirectory() const;

    // What the user is told when the catalogue cannot be read during a scan.
    static QString catalogueFailure();

    // Joins the engine's lines into one and drops the blank after each comma.
    QString cleanText(const QString& text) const;
    // Every catalogue number that occurs anywhere in `text`, each followed by a comma. When
    // the catalogue cannot be read nothing is found and `failure` says so: an unread catalogue
    // must not pass for a label without additives.
    QString findIngredientsInText(const QString& text, QString* failure = nullptr) const;
    // The numbers of a comma-separated text, without empty entries.
    QStringList listIngredients(const QString& text) const;

private:
    QString readWith(OcrEngine& engine, const QString& dataPath, const QByteArray& pixels,
                     double bytesPerPixel, double bytesPerLine, platform::Rect rect,
                     QString* failure) const;
    void note(double OcrRunTimings::*stage, double milliseconds) const;

    OcrEngine* engine_ = nullptr;
    OcrRunTimings* timings_ = nullptr;
};
