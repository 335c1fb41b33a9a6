// One iteration is one stereo frame at 48 kHz, so the times are in nanoseconds per frame.
//
//   mode/...    the mixer with one mode, settled at 40 degrees or with the pan moving in every block
//   plain/...   the tap-by-tap baselines of the binaural modes, without the mixer
//   plugIn/...  all that the client does for a host, in the default mode
//   adapter/... the same through the audio driver of the VST3, AAX and FL Studio adapters, and bypassed there

#include "bench/panner/plain_binaural.h"
#include "quorel/client.h"
#include "quorel/model/parameter_index.h"
#include "vanta/client/audio_driver.h"
#include "vanta/core/fp_guard.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

using namespace quorel;

constexpr float sampleRate = 48000;
constexpr int blocksPerSecond = int(sampleRate) / maxBlockFrames;

/// Long enough for the slowest glide to come to rest.
constexpr int settlingSeconds = 5;

template <class Sample>
std::array<Sample, maxBlockFrames> noise() {
    std::minstd_rand random;
    std::array<Sample, maxBlockFrames> samples;
    for (Sample& sample : samples)
        sample = std::uniform_real_distribution<float>(-0.5f, 0.5f)(random);
    return samples;
}

/// Times `processBlock(pan)`. A moving pan goes from side to side and back once a second.
template <class Process>
void measure(benchmark::State& state, bool moving, Process processBlock) {
    const vanta::FPGuard guard;
    std::array<double, blocksPerSecond> pans;
    for (std::size_t i = 0; i < pans.size(); ++i)
        pans[i] = moving ? 0.9 * std::sin(2 * std::numbers::pi * double(i) / blocksPerSecond) : 40.0 / 90;

    std::size_t block = 0;
    while (block < settlingSeconds * pans.size())
        processBlock(pans[block++ % pans.size()]);
    while (state.KeepRunningBatch(maxBlockFrames))
        processBlock(pans[block++ % pans.size()]);
}

/// The same for `process(block, pan)`, which gets noise to work on.
template <class Process>
void measureInPlace(benchmark::State& state, bool moving, Process process) {
    const auto input = noise<Stereo>();
    measure(state, moving, [&](double pan) {
        auto block = input;
        process(StereoBlock(block), pan);
        benchmark::DoNotOptimize(block);
    });
}

void mixer(benchmark::State& state, bool moving, PanMode mode) {
    const auto panner = vanta::mallocNew<PanMixer>();
    panner->initialize(sampleRate);
    PanMixerParams params = {.mode = mode};
    measureInPlace(state, moving, [&](StereoBlock block, double pan) {
        // The modes without a "Pan" move the control that stands in for it.
        params.pan = params.dualL = pan;
        params.rotateL = 90 * pan;
        params.haasDelay = 0.02 * pan;
        panner->nextBuffer(block, params);
    });
}

void plainQuorel1(benchmark::State& state, bool moving) {
    plain::Quorel panner;
    panner.initialize(sampleRate);
    measureInPlace(state, moving,
                   [&](StereoBlock block, double pan) { panner.nextBuffer(block, pan, 1, 1); });
}

void plainQuorel2(benchmark::State& state, bool moving) {
    plain::Quorel2 panner;
    panner.initialize(sampleRate);
    measureInPlace(state, moving,
                   [&](StereoBlock block, double pan) { panner.nextBuffer(block, pan, 1, 1, 1); });
}

void plainTwoBand(benchmark::State& state, bool moving) {
    BasicTwoBandPan<plain::Quorel2> panner;
    panner.initialize(sampleRate);
    measureInPlace(state, moving,
                   [&](StereoBlock block, double pan) { panner.nextBuffer(block, pan, 1, 1, 0, 0); });
}

/// A host's block: noise in both inputs, and two outputs.
struct HostBlock {
    std::array<float, maxBlockFrames> input = noise<float>();
    std::array<float, maxBlockFrames> left, right;
    std::array<const float*, 2> inputs = {input.data(), input.data()};
    std::array<float*, 2> outputs = {left.data(), right.data()};
};

void plugIn(benchmark::State& state, bool moving) {
    const auto client = vanta::makeClient<QuorelClient>();
    client->resetFromHost(sampleRate, maxBlockFrames, 2, 2);
    HostBlock block;
    measure(state, moving, [&](double pan) {
        client->param(paramPan).setFromHost((pan + 1) / 2);
        client->processAudioFromHost(block.inputs, block.outputs, maxBlockFrames, {});
    });
}

void adapter(benchmark::State& state, bool moving, vanta::RenderMode mode) {
    const auto client = vanta::makeClient<QuorelClient>();
    vanta::AudioDriver driver(*client);
    driver.configure(sampleRate, maxBlockFrames, {2, 2});
    HostBlock block;
    measure(state, moving, [&](double pan) {
        client->param(paramPan).setFromHost((pan + 1) / 2);
        driver.process<float>({block.inputs.data(), 2}, {block.outputs.data(), 2}, maxBlockFrames, {}, mode);
    });
}

template <class Function, class... Arguments>
void add(const std::string& name, Function function, Arguments... arguments) {
    for (const bool moving : {false, true}) {
        const std::string fullName = name + (moving ? "/moving" : "/settled");
        benchmark::RegisterBenchmark(fullName.c_str(), function, moving, arguments...);
    }
}

} // namespace

int main(int argc, char** argv) {
    add("plain/Qor-1", plainQuorel1);
    add("plain/Qor-2", plainQuorel2);
    add("plain/2-Band binaural", plainTwoBand);
    for (int mode = 0; mode < numPanModes; ++mode)
        add("mode/" + std::string(PAN_MODE_LABELS[mode]), mixer, PanMode(mode));
    add("plugIn", plugIn);
    add("adapter", adapter, vanta::RenderMode::replace);
    add("adapter/bypassed", adapter, vanta::RenderMode::bypass);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
