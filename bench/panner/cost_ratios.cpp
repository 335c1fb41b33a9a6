// The plug-in's cost per mode as a host sees it: host blocks of 128 frames at 48 kHz, through the client.
// Every figure is in nanoseconds per stereo frame, and every ratio compares figures of this one run.
//
//   settled     the controls stand still
//   automated   the mode's main control moves from side to side once a second, by one event per host block
//   mixer       the pan-mode mixer alone, settled, on the same settings
//   outside     settled minus mixer: parameters, packing, dither, meters and feedback
//   spike       the dearest block of each 1024 frames, in its median over the run, against the median block

#include "quorel/client.h"
#include "quorel/model/parameter_index.h"
#include "vanta/core/fp_guard.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace quorel;

constexpr int sampleRate = 48000;
constexpr int hostBlockFrames = 128;
constexpr int blocksPerSecond = sampleRate / hostBlockFrames;
constexpr int blocksPerSpikeWindow = 1024 / hostBlockFrames;
/// Long enough for the slowest glide to come to rest.
constexpr int settlingSeconds = 5;
/// Rounds of one second each, taken in turn from each way of running a mode; a figure is its cheapest round.
constexpr int rounds = 15;
/// With a mode named on the command line, for a profiler to see more.
constexpr int roundsOfOneMode = 1000;

/// The pan that the settled runs stand at, as a normalised value: 40 degrees to the right.
constexpr double settledPan = (1 + 40.0 / 90) / 2;

/// A clock that costs little to read, unlike this thread's CPU time. The cheapest of several rounds, and the
/// medians, keep out what other programs take.
double nanoseconds() {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

/// The control that moves a mode, where it has no "Pan".
ParameterIndex mainControl(PanMode mode) {
    switch (mode) {
    case PanMode::dualPanner: return paramDualL;
    case PanMode::stereoRotate: return paramRotateL;
    case PanMode::haasDelay:
    case PanMode::haasMS: return paramHaasDelay;
    default: return paramPan;
    }
}

template <class Sample>
std::vector<Sample> noise(std::size_t count) {
    std::minstd_rand random;
    std::vector<Sample> samples(count);
    for (Sample& sample : samples)
        sample = Sample(std::uniform_real_distribution<float>(-0.5f, 0.5f)(random));
    return samples;
}

/// Something that processes one host block at a time, and the times of the blocks it has done.
class Runner {
public:
    virtual ~Runner() = default;
    virtual void processBlock(int block) = 0;

    void settle() {
        for (int i = 0; i < settlingSeconds * blocksPerSecond; ++i)
            processBlock(next_++);
    }

    /// One second of blocks; returns their mean cost per frame.
    double round() {
        double total = 0;
        for (int i = 0; i < blocksPerSecond; ++i) {
            const double start = nanoseconds();
            processBlock(next_++);
            const double spent = nanoseconds() - start;
            blockTimes_.push_back(spent);
            total += spent;
        }
        const double perFrame = total / (blocksPerSecond * hostBlockFrames);
        best_ = std::min(best_, perFrame);
        return perFrame;
    }

    double best() const { return best_; }

    /// The median over the run of each window's dearest block, against the median block.
    double spikeRatio() const {
        std::vector<double> peaks;
        for (std::size_t i = 0; i + blocksPerSpikeWindow <= blockTimes_.size(); i += blocksPerSpikeWindow)
            peaks.push_back(*std::max_element(blockTimes_.begin() + long(i),
                                              blockTimes_.begin() + long(i + blocksPerSpikeWindow)));
        std::vector<double> blocks = blockTimes_;
        return median(peaks) / median(blocks);
    }

private:
    static double median(std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
        return values[values.size() / 2];
    }

    int next_ = 0;
    double best_ = 1e300;
    std::vector<double> blockTimes_;
};

class PlugInRunner : public Runner {
public:
    PlugInRunner(PanMode mode, bool automated) : mode_(mode), automated_(automated) {
        client_->resetFromHost(sampleRate, hostBlockFrames, 2, 2);
        client_->param(paramEnabled).setFromHost(1);
        client_->param(paramPanMode).setFromHost(int(mode) / 16.0);
        client_->param(mainControl(mode)).setFromHost(settledPan);
    }

    void processBlock(int block) override {
        if (automated_) {
            const double phase = 2 * std::numbers::pi * block / blocksPerSecond;
            client_->param(mainControl(mode_)).setFromHost(0.5 + 0.45 * std::sin(phase));
        }
        const std::array inputs = {static_cast<const float*>(input_.data()),
                                   static_cast<const float*>(input_.data() + hostBlockFrames)};
        const std::array outputs = {left_.data(), right_.data()};
        client_->processAudioFromHost(inputs, outputs, hostBlockFrames, {});
    }

private:
    PanMode mode_;
    bool automated_;
    vanta::Owned<QuorelClient> client_ = vanta::makeClient<QuorelClient>();
    std::vector<float> input_ = noise<float>(2 * hostBlockFrames);
    std::array<float, hostBlockFrames> left_, right_;
};

/// The mixer as the client drives it, with the client's own settings for the mode.
class MixerRunner : public Runner {
public:
    explicit MixerRunner(PanMode mode) {
        mixer_->initialize(sampleRate);
        params_.mode = mode;
        const double position = 2 * settledPan - 1;
        params_.pan = params_.dualL = position;
        params_.rotateL = 90 * position;
        params_.haasDelay = 0.2 * position;
    }

    void processBlock(int /*block*/) override {
        for (int start = 0; start < hostBlockFrames; start += maxBlockFrames) {
            std::copy_n(input_.begin() + start, maxBlockFrames, block_.begin());
            mixer_->nextBuffer(block_, params_);
        }
    }

private:
    vanta::Owned<PanMixer> mixer_ = vanta::mallocNew<PanMixer>();
    PanMixerParams params_;
    std::vector<Stereo> input_ = noise<Stereo>(hostBlockFrames);
    std::array<Stereo, maxBlockFrames> block_;
};

struct Row {
    double settled, automated, mixer, spikeSettled, spikeAutomated;
};

Row measure(PanMode mode, int rounds) {
    PlugInRunner settled(mode, false), automated(mode, true);
    MixerRunner mixer(mode);
    Runner* const runners[] = {&settled, &automated, &mixer};
    for (Runner* runner : runners)
        runner->settle();
    for (int round = 0; round < rounds; ++round)
        for (Runner* runner : runners)
            runner->round();
    return {settled.best(), automated.best(), mixer.best(), settled.spikeRatio(), automated.spikeRatio()};
}

} // namespace

int main(int argc, char** argv) {
    // A mode's label limits the run to that mode, for a profiler.
    const std::string only = argc > 1 ? argv[1] : "";
    const vanta::FPGuard guard;
    std::printf("ns a stereo frame at %d Hz, host blocks of %d frames; ratios within this run\n\n",
                sampleRate, hostBlockFrames);
    std::printf("%-18s %9s %9s %9s %9s | %10s %10s %10s %10s\n", "mode", "settled", "automated", "mixer",
                "outside", "auto/set", "spike set", "spike auto", "whole/mixer");
    double balanceRatio = 0, worstAutomated = 0, worstSpike = 0;
    for (int index = 0; index < numPanModes; ++index) {
        const auto mode = PanMode(index);
        const std::string label(PAN_MODE_LABELS[std::size_t(index)]);
        if (!only.empty() && label != only)
            continue;
        const Row row = measure(mode, only.empty() ? rounds : roundsOfOneMode);
        const auto characters =
            std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
        const double automatedRatio = row.automated / row.settled;
        std::printf("%s%*s %9.1f %9.1f %9.1f %9.1f | %10.2f %10.2f %10.2f %10.2f\n", label.c_str(),
                    int(19 - characters), "", row.settled, row.automated, row.mixer, row.settled - row.mixer,
                    automatedRatio, row.spikeSettled, row.spikeAutomated, row.settled / row.mixer);
        worstAutomated = std::max(worstAutomated, automatedRatio);
        worstSpike = std::max({worstSpike, row.spikeSettled, row.spikeAutomated});
        if (mode == PanMode::balance)
            balanceRatio = row.settled / row.mixer;
    }
    if (!only.empty())
        return 0;
    std::printf("\nautomated against settled, the dearest mode: %.2f (at most 1.5)\n", worstAutomated);
    std::printf("spike against the median block, the dearest mode: %.2f (at most 2)\n", worstSpike);
    std::printf("whole plug-in against the mixer alone, in Balance: %.2f (at most 1.5)\n", balanceRatio);
}
