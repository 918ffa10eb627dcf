// A launch of the whole application (offscreen) with its copies already in place, as every
// launch after the first one is: interface files, window, catalogue, settings, start-up
// screen.
#include "Platform/Application.h"
#include "Platform/RunLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

namespace {

void launchAndQuit() {
    platform::Application::launch();
    platform::Application::terminate();
    platform::RunLoop::cancelAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Launch(benchmark::State& state) {
    launchAndQuit(); // the first launch makes the copies
    for (auto _ : state)
        launchAndQuit();
}

} // namespace

BENCHMARK(Launch)->Unit(benchmark::kMillisecond);
