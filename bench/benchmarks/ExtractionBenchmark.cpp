// Number extraction over a long recognised text with the whole catalogue.
#include "OcrController.h"
#include "common/BenchEnvironment.h"
#include "labels/LabelText.h"

#include <benchmark/benchmark.h>

namespace {

// An ingredients list of 2,000 characters broken into lines as the engine gives them.
QString recognisedText() {
    std::mt19937 random(7);
    const labels::LabelText label =
        labels::LabelText::compose(BenchEnvironment::catalogueNumbers(), 120, random);
    const QString text = (label.heading + QLatin1Char(' ') + label.body).left(2000);
    QString lines;
    for (qsizetype start = 0; start < text.size(); start += 60)
        lines += text.mid(start, 60) + QStringLiteral(" \n");
    return lines + QLatin1Char('\n');
}

void Extraction(benchmark::State& state) {
    const QString text = recognisedText();
    const OcrController controller;
    for (auto _ : state) {
        const QStringList found = controller.listIngredients(
            controller.findIngredientsInText(controller.cleanText(text)));
        benchmark::DoNotOptimize(found.size());
    }
    state.counters["characters"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(Extraction)->Unit(benchmark::kMillisecond);
