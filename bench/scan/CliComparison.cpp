#include "scan/CliComparison.h"

#include "ImageHelper.h"
#include "OcrController.h"

#include "Platform/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

double millisecondsSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

std::optional<CliComparison> CliComparison::measure(const platform::Image& photo,
                                                    const TesseractEngine::Tuning& tuning,
                                                    QString* error) {
    const platform::Image prepared =
        ImageHelper::scaleImage(ImageHelper::convertToGrayscale(photo), 800);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("prepared.png"));
    if (!prepared.pixels().save(file)) {
        *error = QStringLiteral("could not write the prepared picture");
        return std::nullopt;
    }

    CliComparison comparison;
    TesseractEngine engine(tuning);
    const OcrController controller(&engine);
    QElapsedTimer clock;
    clock.start();
    comparison.runFound = controller.convertImageToTextLocal(
        prepared, platform::Rect(platform::Point(), prepared.size()));
    comparison.runMilliseconds = millisecondsSince(clock);

    QProcess cli;
    clock.restart();
    // The same language data as the run: the copy in the documents folder.
    const QString data =
        QDir(platform::Folders::documentsDirectory()).filePath(QStringLiteral("tessdata"));
    cli.start(QStringLiteral("tesseract"),
              {file, QStringLiteral("stdout"), QStringLiteral("--tessdata-dir"), data});
    if (!cli.waitForFinished(-1) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0) {
        *error = QStringLiteral("the tesseract program failed: ") +
                 QString::fromLocal8Bit(cli.readAllStandardError()) + cli.errorString();
        return std::nullopt;
    }
    comparison.cliMilliseconds = millisecondsSince(clock);
    const QString text = QString::fromUtf8(cli.readAllStandardOutput());
    comparison.cliFound =
        controller.listIngredients(controller.findIngredientsInText(controller.cleanText(text)));
    return comparison;
}
