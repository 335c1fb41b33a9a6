// What the editor costs: to open, to draw, and to leave open while audio plays. The argument is the scale in
// per cent. Times are on the clock; CPU is that of all threads together.

#include "tests/support/quorel_stage.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace testing_support;

double scaleOf(const benchmark::State& state) {
    return double(state.range(0)) / 100;
}

/// From a plug-in that has no editor yet.
void openToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Owned<Client> plugin = createClient<quorel::QuorelClient>();
        state.ResumeTiming();
        QuorelStage stage(std::move(plugin));
        stage.setScale(scaleOf(state));
        stage.frame();
    }
}

/// The same while another instance has an editor, whose decoded pictures it shares.
void openBesideAnother(benchmark::State& state) {
    const QuorelStage other;
    openToFirstPicture(state);
}

/// An editor that was open before, at the same size: closing has freed all that only the picture needs.
void reopenToFirstPicture(benchmark::State& state) {
    QuorelStage stage;
    stage.setScale(scaleOf(state));
    stage.frame();
    for (auto _ : state) {
        state.PauseTiming();
        stage.close();
        state.ResumeTiming();
        stage.open();
        stage.frame();
    }
}

/// Repeats `change` and a frame.
template <class Change>
void drawAfter(benchmark::State& state, QuorelStage& stage, Change change) {
    stage.setScale(scaleOf(state));
    stage.frame();
    for (int count = 0; auto _ : state) {
        change(count++);
        stage.frame();
    }
}

void fullFrame(benchmark::State& state) {
    QuorelStage stage;
    drawAfter(state, stage, [&](int) { stage.editor.setDirtyWhole(); });
}

void frameAfterPanning(benchmark::State& state) {
    QuorelStage stage;
    drawAfter(state, stage, [&](int count) { stage.automate(quorel::paramPan, count % 90); });
}

void frameAfterModeChange(benchmark::State& state) {
    QuorelStage stage;
    drawAfter(state, stage,
              [&](int count) { stage.automate(quorel::paramPanMode, count % quorel::numPanModes); });
}

void frameAfterMenuHover(benchmark::State& state) {
    QuorelStage stage;
    stage.click(stage.centerOf("modeDisplay"));
    const auto& menu = stage.widget<quorel::UIModeMenu>("modeMenu");
    drawAfter(state, stage,
              [&](int count) { stage.moveTo(menu.getTileRect(count % quorel::numPanModes).min); });
}

/// One second of ticks and frames, with the audio processing. The window system's copy is not part of it.
void secondWithMetersRunning(benchmark::State& state) {
    QuorelStage stage;
    stage.setScale(scaleOf(state));
    stage.frame();
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        for (int tick = 0; tick < 60; ++tick) {
            stage.processTick();
            stage.tick();
            stage.frame();
        }
    }
    const double cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["cores"] = cpuSeconds / double(state.iterations());
}

void atTwoScales(benchmark::internal::Benchmark* bench) {
    bench->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(openToFirstPicture)->Apply(atTwoScales);
BENCHMARK(openBesideAnother)->Apply(atTwoScales);
BENCHMARK(reopenToFirstPicture)->Apply(atTwoScales);
BENCHMARK(fullFrame)->Apply(atTwoScales);
BENCHMARK(frameAfterPanning)->Apply(atTwoScales);
BENCHMARK(frameAfterModeChange)->Apply(atTwoScales);
BENCHMARK(frameAfterMenuHover)->Apply(atTwoScales);
BENCHMARK(secondWithMetersRunning)->Apply(atTwoScales);

} // namespace
