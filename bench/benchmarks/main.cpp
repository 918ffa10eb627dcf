// Google Benchmarks of the image preparation and of number extraction. See bench/README.md.
#include "common/BenchEnvironment.h"

#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char* argv[]) {
    BenchEnvironment environment(argc, argv);
    if (!environment.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(environment.error()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
