// One whole scan as a process of its own: reads a photo file, takes it as the camera screen
// does (redrawn upright with the flag 0), runs the recognition run on a rectangle (or the
// whole photo) and prints the numbers found, comma-separated, on one line. The scan
// benchmark times it against the tesseract program. It uses the documents folder that its
// environment names (XDG_DATA_HOME), where the catalogue and the language data must be.
#include "ImageHelper.h"
#include "OcrController.h"
#include "Platform/Image.h"
#include "common/RectArgument.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorlin"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    std::optional<platform::Rect> rect;
    const bool rectGiven = !arguments.isEmpty() && arguments.front() == QStringLiteral("--rect");
    if (rectGiven) {
        rect = parseRectArgument(arguments.value(1));
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || (rectGiven && !rect)) {
        std::fprintf(stderr, "usage: quorlin_scan_photo [--rect x,y,w,h] PHOTO\n");
        return 2;
    }
    QString error;
    const platform::Image stored = platform::Image::fromFile(arguments[0], &error);
    if (stored.isNull()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const platform::Image photo = ImageHelper::rotateImage(stored, 0);
    const QStringList found = OcrController().convertImageToTextLocal(
        photo, rect.value_or(platform::Rect(platform::Point(), photo.size())));
    std::printf("%s\n", qPrintable(found.join(QLatin1Char(','))));
    return 0;
}
