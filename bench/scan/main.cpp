// The scan benchmark: reads photos (or the rendered label set) with the recognition run
// and prints one JSON line per photo and a summary line. See bench/README.md.
#include "ImageHelper.h"
#include "OcrController.h"
#include "Platform/PhotoFile.h"
#include "common/BenchEnvironment.h"
#include "labels/LabelFixtureSet.h"
#include "scan/RecordingEngine.h"
#include "scan/ScanOptions.h"
#include "scan/ScanSummary.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void print(const QJsonObject& json) {
    std::printf("%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// The rectangle read: the one named on the command line, else the area the photo comes
// with, else the whole photo.
platform::Rect rectangleFor(const platform::Image& photo, const std::optional<QRect>& area,
                            const ScanOptions& options) {
    if (options.rect)
        return *options.rect;
    if (area && !options.whole)
        return platform::Rect(area->x(), area->y(), area->width(), area->height());
    return platform::Rect(platform::Point(), photo.size());
}

// Reads `delivered` (a photo as the camera delivers it) as the application does: the camera
// screen first redraws every photo from its stored pixels. With --cli also times whole scans
// of its file.
ScanRecord read(const platform::Image& delivered, const QString& file,
                const std::optional<QRect>& area, const ScanOptions& options) {
    const platform::Image photo = ImageHelper::rotateImage(delivered, 0);
    ScanRecord record;
    record.name = QFileInfo(file).completeBaseName();
    record.size = photo.pixels().size();
    TesseractEngine tesseract(options.tuning);
    RecordingEngine engine(tesseract, options.languageData);
    const OcrController controller(&engine, &record.timings);
    const platform::Rect rect = rectangleFor(photo, area, options);
    record.found = controller.convertImageToTextLocal(photo, rect, &record.error);
    if (options.showText)
        record.text = engine.text();
    if (options.compareWithCli) {
        QString error;
        record.cli = CliComparison::measure(file, rect, options.cliRuns, &error);
        if (!record.cli)
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
    }
    return record;
}

labels::LabelSetOptions labelSet(const ScanOptions& options) {
    labels::LabelSetOptions set;
    set.labelsPerSize = options.labelsPerSize;
    set.seed = options.seed;
    if (!options.sizes.isEmpty())
        set.textPixelSizes = options.sizes;
    if (!options.levels.isEmpty())
        set.levels.removeIf(
            [&](labels::Level level) { return !options.levels.contains(labels::nameOf(level)); });
    return set;
}

// The rendered labels, each written as a photo file first (the file is what the tesseract
// program and a whole scan read), then read as the camera would deliver it.
bool readLabels(const ScanOptions& options, ScanSummary& summary) {
    QString error;
    const auto fixtures = labels::LabelFixtureSet::makeAll(BenchEnvironment::catalogueNumbers(),
                                                           labelSet(options), &error);
    if (fixtures.empty()) {
        std::fprintf(stderr, "The labels could not be rendered: %s\n", qPrintable(error));
        return false;
    }
    bool allRead = true;
    const QTemporaryDir folder;
    for (const labels::LabelFixture& fixture : fixtures) {
        if (!labels::LabelFixtureSet::write(fixture, folder.path(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        const QString file =
            QDir(folder.path())
                .filePath(fixture.name + (fixture.encoded.isEmpty() ? QStringLiteral(".png")
                                                                    : QStringLiteral(".jpg")));
        ScanRecord record = read(platform::Image(fixture.picture), file, fixture.area, options);
        record.expected = fixture.printedNumbers;
        record.describeFromName();
        print(record.toJson());
        summary.add(record);
        allRead = allRead && record.error.isEmpty();
    }
    return allRead;
}

bool readFiles(const ScanOptions& options, ScanSummary& summary) {
    bool allRead = true;
    for (const QString& path : options.photos) {
        QString error;
        const platform::Image photo = platform::PhotoFile::read(path, &error);
        if (photo.isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            allRead = false;
            continue;
        }
        ScanRecord record = read(photo, path, labels::LabelFixtureSet::areaFor(path), options);
        record.expected = labels::LabelFixtureSet::expectedNumbersFor(path);
        record.describeFromName();
        print(record.toJson());
        summary.add(record);
        allRead = allRead && record.error.isEmpty();
    }
    return allRead;
}

} // namespace

int main(int argc, char* argv[]) {
    BenchEnvironment environment(argc, argv);
    if (!environment.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(environment.error()));
        return 1;
    }
    const std::optional<ScanOptions> options = ScanOptions::parse(QCoreApplication::arguments());
    if (!options)
        return 2;
    if (!options->documents.isEmpty() && !environment.useDocumentsFolder(options->documents)) {
        std::fprintf(stderr, "%s\n", qPrintable(environment.error()));
        return 1;
    }
    ScanSummary summary(BenchEnvironment::catalogueNumbers());
    bool ok = true;
    if (options->labels)
        ok = readLabels(*options, summary);
    ok = readFiles(*options, summary) && ok;
    print(summary.toJson());
    return ok ? 0 : 1;
}
