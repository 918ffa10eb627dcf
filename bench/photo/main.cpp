// One whole scan as a process of its own: reads a photo file, takes it as the camera
// screen does (its EXIF orientation applied, a large photo read scaled, redrawn with the
// flag 0), runs the recognition run on a rectangle (or the whole photo) and prints the
// numbers found, comma-separated, on one line. The scan benchmark times it against the
// tesseract program; --times prints where its time went. It uses the documents folder that
// its environment names (XDG_DATA_HOME), where the catalogue and the language data must be.
#include "ImageHelper.h"
#include "OcrController.h"
#include "Platform/PhotoFile.h"
#include "common/RectArgument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

namespace {

// Milliseconds since the clock's last lap, restarting it.
double lap(QElapsedTimer& clock) {
    const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return milliseconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorlin"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool showTimes = !arguments.isEmpty() && arguments.front() == QStringLiteral("--times");
    if (showTimes)
        arguments.removeFirst();
    std::optional<platform::Rect> rect;
    const bool rectGiven = !arguments.isEmpty() && arguments.front() == QStringLiteral("--rect");
    if (rectGiven) {
        rect = parseRectArgument(arguments.value(1));
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || (rectGiven && !rect)) {
        std::fprintf(stderr, "usage: quorlin_scan_photo [--times] [--rect x,y,w,h] PHOTO\n");
        return 2;
    }
    const double started = lap(clock);
    QString error;
    const platform::Image stored = platform::PhotoFile::read(arguments[0], &error);
    if (stored.isNull()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double decoded = lap(clock);
    const platform::Image photo = ImageHelper::rotateImage(stored, 0);
    const double redrawn = lap(clock);
    QString failure;
    OcrRunTimings timings;
    const QStringList found =
        OcrController(nullptr, &timings)
            .convertImageToTextLocal(
                photo, rect.value_or(platform::Rect(platform::Point(), photo.size())), &failure);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    std::printf("%s\n", qPrintable(found.join(QLatin1Char(','))));
    if (showTimes)
        std::fprintf(stderr,
                     "ms: process start %.0f, file read %.0f, redraw %.0f, preparation %.0f, "
                     "engine start %.0f, recognition %.0f, extraction %.0f, run %.0f, rest %.0f\n",
                     started, decoded, redrawn, timings.preparation, timings.engineStart,
                     timings.recognition, timings.extraction, timings.total,
                     lap(clock) - timings.total);
    return 0;
}
