// The scan benchmark: reads photos (or the rendered label set) with the recognition run
// and prints one JSON line per photo and a summary line. See bench/README.md.
#include "ImageHelper.h"
#include "OcrController.h"
#include "Platform/PhotoFile.h"
#include "common/BenchEnvironment.h"
#include "labels/LabelFixtureSet.h"
#include "scan/ScanOptions.h"
#include "scan/ScanSummary.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>

namespace {

void print(const QJsonObject& json) {
    std::printf("%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// Reads `delivered` (a photo as the camera delivers it) as the application does: the camera
// screen first redraws every photo from its stored pixels.
ScanRecord read(const platform::Image& delivered, const QString& name, const ScanOptions& options) {
    const platform::Image photo = ImageHelper::rotateImage(delivered, 0);
    ScanRecord record;
    record.name = name;
    record.size = photo.pixels().size();
    TesseractEngine engine(options.tuning);
    const OcrController controller(&engine, &record.timings);
    const platform::Rect whole(platform::Point(), photo.size());
    record.found =
        controller.convertImageToTextLocal(photo, options.rect.value_or(whole), &record.error);
    if (options.compareWithCli) {
        QString error;
        record.cli = CliComparison::measure(photo, options.tuning, &error);
        if (!record.cli)
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
    }
    return record;
}

bool readLabels(const ScanOptions& options, ScanSummary& summary) {
    labels::LabelSetOptions set;
    set.labelsPerSize = options.labelsPerSize;
    set.seed = options.seed;
    QString error;
    bool allRead = true;
    const auto fixtures =
        labels::LabelFixtureSet::makeAll(BenchEnvironment::catalogueNumbers(), set, &error);
    if (fixtures.empty()) {
        std::fprintf(stderr, "The labels could not be rendered: %s\n", qPrintable(error));
        return false;
    }
    for (const labels::LabelFixture& fixture : fixtures) {
        ScanRecord record = read(platform::Image(fixture.picture), fixture.name, options);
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
        ScanRecord record = read(photo, QFileInfo(path).fileName(), options);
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
    ScanSummary summary;
    bool ok = true;
    if (options->labels)
        ok = readLabels(*options, summary);
    ok = readFiles(*options, summary) && ok;
    print(summary.toJson());
    return ok ? 0 : 1;
}
