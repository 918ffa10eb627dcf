// The checks of the application's copies against its package when both are sound: the
// catalogue's at every launch, the OCR data's before every scan.
#include "CatalogueCopy.h"
#include "OcrController.h"
#include "Platform/Folders.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void CatalogueCheck(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CatalogueCopy::ready().has_value());
}

void LanguageDataCheck(benchmark::State& state) {
    const OcrController controller;
    const QString copy =
        QDir(platform::Folders::documentsDirectory()).filePath(QStringLiteral("tessdata"));
    controller.copyMetaDataIfNotFound(copy); // the first scan makes the copy
    for (auto _ : state)
        benchmark::DoNotOptimize(controller.copyMetaDataIfNotFound(copy));
}

} // namespace

BENCHMARK(CatalogueCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(LanguageDataCheck)->Unit(benchmark::kMillisecond);
