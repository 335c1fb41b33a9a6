/*
 * Drives the plug-in with its editor open, in steps of one sixtieth of a second. Time passes in
 * ticks: processTick feeds one block of generated sound, and play follows each block with an
 * editor tick.
 */
#include "tests/support/quorel_stage.h"

#include "quorel/gui/layout.h"

#include <numbers>

namespace testing_support {
namespace {

constexpr int sampleRate = 48000;
constexpr int ticksPerSecond = 60;
// 48000 / 60 is exactly 800, so no fraction of a frame is lost per tick.
constexpr int framesPerTick = sampleRate / ticksPerSecond;

} // namespace

// QuorelParts is the first base, so the client and its editor exist before EditorHarness receives
// them.
QuorelStage::QuorelStage(Owned<Client> plugin)
    : QuorelParts{std::move(plugin)}, EditorHarness(editor, *client) {
    client->resetFromHost(sampleRate, framesPerTick, 2, 2);
}

void QuorelStage::automate(quorel::ParameterIndex index, double plainValue) {
    Parameter& parameter = client->param(index);
    parameter.setFromHost(parameter.toNormalized(plainValue));
    tick();
}

bool QuorelStage::setScale(double scale) {
    const auto [width, height] =
        editor.getNearestValidSize({int(quorel::designSize.x * scale), int(quorel::designSize.y * scale)});
    return resize(width, height);
}

void QuorelStage::processTick(float gain) {
    std::array<float, framesPerTick> left, right, outLeft, outRight;
    for (std::size_t frame = 0; frame < left.size(); ++frame) {
        // The running frame count carries the phase over from block to block, so the tones have no
        // jump at a tick's edge.
        const double radiansPerHz = 2 * std::numbers::pi * double(framesPlayed_++) / sampleRate;
        const auto tone = [&](double hz, double amplitude) {
            return float(amplitude * std::sin(hz * radiansPerHz));
        };
        const float mid = tone(440, 0.12) + tone(661, 0.05);
        const float side = tone(330.5, 0.09);
        // At gain 1 a channel stays within 0.12 + 0.05 + 0.09 = 0.26.
        left[frame] = gain * (mid + side);
        right[frame] = gain * (mid - side);
    }
    const float* const inputs[] = {left.data(), right.data()};
    float* const outputs[] = {outLeft.data(), outRight.data()};
    client->processAudioFromHost(inputs, outputs, framesPerTick, {});
}

void QuorelStage::play(double seconds, float gain) {
    // A started tick counts whole: 0.51 seconds gives 30.6, hence 31 ticks.
    for (int count = 0; count < seconds * ticksPerSecond; ++count) {
        processTick(gain);
        tick();
    }
}

} // namespace testing_support
