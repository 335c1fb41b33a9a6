// What the console costs at the editor's default size: closed, idle, answering a key and drawing everything.

#include "tests/corvex/os/console_stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace testing_support;

void construction(benchmark::State& state) {
    // The stage is built once, outside the loop, so only making the console is timed.
    ConsoleStage stage;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            mallocNew<corvex::UICorvexConsole>(stage.editor.context(), *stage.client, 8, 8));
}

void closedTick(benchmark::State& state) {
    // The menu is not opened here, unlike in the benchmarks below.
    ConsoleStage stage;
    for (auto _ : state)
        stage.editor.console.onAnimate(0, 0);
}

void idleTick(benchmark::State& state) {
    ConsoleStage stage;
    stage.openMenu();
    // Draws the opened menu once before the loop, which keeps that first frame out of the times.
    stage.frame();
    for (auto _ : state)
        stage.editor.console.onAnimate(0, 0);
}

void frameAfterKey(benchmark::State& state) {
    ConsoleStage stage;
    stage.openMenu();
    // Handling the key is timed together with the frame that follows it.
    for (auto _ : state) {
        stage.type(Key::downArrow);
        stage.frame();
    }
}

void frameOfEverything(benchmark::State& state) {
    ConsoleStage stage;
    stage.openMenu();
    for (auto _ : state) {
        // Flips the lowest bit, so the theme goes 0, 1, 0, 1 and differs from the last drawn one
        // in each pass.
        stage.editor.console.theme ^= 1;
        stage.tick(0);
        stage.frame();
    }
}

BENCHMARK(construction);
BENCHMARK(closedTick);
BENCHMARK(idleTick);
BENCHMARK(frameAfterKey);
BENCHMARK(frameOfEverything);

} // namespace
