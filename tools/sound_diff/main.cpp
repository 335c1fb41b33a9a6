// quorel-sound-diff write FILE | compare FILE
//
// Plays a fixed set of scenes through the whole plug-in, in host blocks of 128 frames, and either keeps the
// output or measures how far it lies from output kept earlier. Built from an older commit, it keeps that
// commit's sound (scripts/sound-diff does both), so a change meant to leave the sound alone can prove it.
//
// A scene is one mode at one rate: settled, under automation of all its controls (one event per host block),
// after steps of the pan, or touring the modes while the pan moves.

#include "quorel/client.h"
#include "quorel/model/parameter_index.h"
#include "vanta/core/fp_guard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace quorel;

constexpr int hostBlockFrames = 128;
constexpr double sceneSeconds = 1.2;
constexpr int rates[] = {44100, 48000, 192000};
constexpr const char* kinds[] = {"settled", "automated", "steps", "switches"};
constexpr double thresholdDb = -100;

/// Normalised settings away from every control's default, for "Pan" and each parameter after it.
constexpr double firstSettings[] = {.72, .6, .45, .65, 0,  .2,  .9, .55, .4, .6, .62, .3,
                                    .8,  .7, .5,  .75, .4, .35, .6, .62, .5, .3, .8};

/// Noise and two tones, different in each channel, as a host would give.
float inputSample(int channel, long frame, int rate) {
    std::uint32_t seed = std::uint32_t(frame * 2 + channel) * 2654435761u;
    seed ^= seed >> 15;
    seed *= 2246822519u;
    seed ^= seed >> 13;
    const double noise = (seed >> 8) / 8388608.0 - 1;
    const double frequency = channel == 0 ? 220 : 3100;
    return float(0.3 * std::sin(2 * std::numbers::pi * frequency * double(frame) / rate) + 0.15 * noise);
}

void selectMode(vanta::Client& client, int mode) {
    client.param(paramEnabled).setFromHost(1);
    client.param(paramPanMode).setFromHost(mode / 16.0);
}

/// The output of one scene, left and right interleaved.
std::vector<float> play(int mode, int kind, int rate) {
    const vanta::FPGuard guard;
    const auto client = vanta::makeClient<QuorelClient>();
    client->resetFromHost(rate, hostBlockFrames, 2, 2);
    for (int index = paramPan; index < numParameters; ++index)
        if (index != paramPanLaw)
            client->param(index).setFromHost(firstSettings[index - paramPan]);
    selectMode(*client, mode);

    const long frames = long(sceneSeconds * rate);
    std::vector<float> output;
    output.reserve(std::size_t(2 * frames));
    std::vector<float> left(hostBlockFrames), right(hostBlockFrames);
    for (long start = 0; start < frames; start += hostBlockFrames) {
        const double seconds = double(start) / rate;
        if (kind == 1) {
            // Every control of every mode glides on a sine of its own, side to side within a second or two.
            for (int index = paramPan; index < numParameters; ++index) {
                if (index == paramPanLaw)
                    continue;
                const double hz = 0.4 + 0.07 * (index - paramPan);
                client->param(index).setFromHost(0.5 + 0.45 * std::sin(2 * std::numbers::pi * hz * seconds));
            }
        } else if (kind == 2) {
            const int step = int(seconds / 0.3);
            client->param(paramPan).setFromHost(step % 3 == 0 ? 0.1 : step % 3 == 1 ? 0.95 : 0.55);
        } else if (kind == 3) {
            static constexpr int tour[] = {1,  6,  1, 8,  6, 15, 8,  0,  2, 10, 0,
                                           16, 12, 3, 11, 7, 9,  13, 14, 4, 5,  7};
            selectMode(*client, (mode + tour[int(seconds / 0.07) % std::size(tour)]) % numPanModes);
            client->param(paramPan).setFromHost(0.5 + 0.45 * std::sin(2 * std::numbers::pi * 0.8 * seconds));
        }
        const int count = int(std::min<long>(hostBlockFrames, frames - start));
        for (int i = 0; i < count; ++i) {
            left[std::size_t(i)] = inputSample(0, start + i, rate);
            right[std::size_t(i)] = inputSample(1, start + i, rate);
        }
        const std::array inputs = {static_cast<const float*>(left.data()),
                                   static_cast<const float*>(right.data())};
        const std::array outputs = {left.data(), right.data()};
        client->processAudioFromHost(inputs, outputs, count, {});
        for (int i = 0; i < count; ++i) {
            output.push_back(left[std::size_t(i)]);
            output.push_back(right[std::size_t(i)]);
        }
    }
    return output;
}

template <class Visit>
void forEachScene(Visit visit) {
    for (const int rate : rates)
        for (int kind = 0; kind < int(std::size(kinds)); ++kind)
            for (int mode = 0; mode < numPanModes; ++mode)
                visit(mode, kind, rate);
}

double decibels(double ratio) {
    return ratio > 0 ? 20 * std::log10(ratio) : -999;
}

int write(std::FILE* file) {
    bool ok = true;
    forEachScene([&](int mode, int kind, int rate) {
        const std::vector<float> output = play(mode, kind, rate);
        ok = ok && std::fwrite(output.data(), sizeof(float), output.size(), file) == output.size();
    });
    return ok ? 0 : 1;
}

/// Prints, for each mode and kind of scene, the worst at any rate of two figures: the difference's RMS
/// against the kept output's, and its peak against the kept output's peak.
int compare(std::FILE* file) {
    std::array<std::array<double, std::size(kinds)>, numPanModes> worstOf;
    for (auto& row : worstOf)
        row.fill(-999);
    bool complete = true;
    forEachScene([&](int mode, int kind, int rate) {
        const std::vector<float> output = play(mode, kind, rate);
        std::vector<float> kept(output.size());
        if (std::fread(kept.data(), sizeof(float), kept.size(), file) != kept.size()) {
            complete = false;
            return;
        }
        double power = 0, errorPower = 0, peak = 0, errorPeak = 0;
        for (std::size_t i = 0; i < output.size(); ++i) {
            const double difference = double(output[i]) - kept[i];
            power += double(kept[i]) * kept[i];
            errorPower += difference * difference;
            peak = std::max(peak, std::abs(double(kept[i])));
            errorPeak = std::max(errorPeak, std::abs(difference));
        }
        double& worst = worstOf[std::size_t(mode)][std::size_t(kind)];
        worst = std::max({worst, decibels(std::sqrt(errorPower / power)), decibels(errorPeak / peak)});
    });
    if (!complete) {
        std::printf("the kept output is shorter than this one\n");
        return 1;
    }

    std::printf("difference in dB, the worst of RMS and peak at %d, %d and %d Hz (- for none)\n", rates[0],
                rates[1], rates[2]);
    std::printf("%-18s", "mode");
    for (const char* kind : kinds)
        std::printf("%11s", kind);
    std::printf("\n");
    double worst = -999;
    for (int mode = 0; mode < numPanModes; ++mode) {
        const std::string label(PAN_MODE_LABELS[mode]);
        // The label's bytes, padded as the characters that they spell.
        const auto characters =
            std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
        std::printf("%s%*s", label.c_str(), int(18 - characters), "");
        for (const double figure : worstOf[std::size_t(mode)]) {
            worst = std::max(worst, figure);
            if (figure <= -999)
                std::printf("%11s", "-");
            else
                std::printf("%11.1f", figure);
        }
        std::printf("\n");
    }
    std::printf("worst %.1f dB, against at most %.0f dB\n", worst, thresholdDb);
    return worst <= thresholdDb ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "compare") != 0)) {
        std::fprintf(stderr, "usage: quorel-sound-diff write|compare FILE\n");
        return 2;
    }
    const bool writing = std::strcmp(argv[1], "write") == 0;
    std::FILE* const file = std::fopen(argv[2], writing ? "wb" : "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot open %s\n", argv[2]);
        return 2;
    }
    const int result = writing ? write(file) : compare(file);
    std::fclose(file);
    return result;
}
