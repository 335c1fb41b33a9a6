/*
 * Turns linear channel readings into decibels and paints them as bars. sendValues converts and
 * stores the readings, and marks the element dirty if one has moved or the number of channels has
 * changed. onDrawRaw later paints from what was stored, so the two meet in channels_ and
 * numChannels_. drawBar paints one channel from back to front: peak, RMS, gain reduction, then the
 * threshold mark, whose value it reads from the parameter at each draw.
 */
#include "corvex/gui/level_meter.h"

#include "vanta/canvas/round_rect.h"

namespace corvex {

using namespace vanta;

namespace {

constexpr float smallestMovedB = 0.001f;
constexpr double smallestReductiondB = -0.01;
constexpr float innerMarkShare = 0.333f;

/// The canvas needs finite coordinates, and neither samples nor a threshold of minus infinity promise them.
float limited(float value, float lowest, float highest) {
    // NaN fails the comparison and so comes out as `lowest`; std::clamp would let it through.
    return value > lowest ? std::min(value, highest) : lowest;
}

float toDecibels(float amplitude) {
    // Keeps the logarithm finite: an amplitude of 0 gives -140 dB, which is also where `Decibels`
    // starts.
    constexpr double silence = 1e-7;
    constexpr float loudest = 1e7f;
    return float(20 * std::log10(limited(amplitude, 0, loudest) + silence));
}

} // namespace

UILevelMeter::UILevelMeter(UIContext& context, Parameter* threshold)
    : UIElement(context, UIElementFlags::drawsRaw) {
    if (threshold && !threshold->isDiscrete())
        threshold_.emplace(*threshold, *this);
}

void UILevelMeter::sendValues(std::span<const Levels> channels) {
    const std::size_t count = std::min(channels.size(), maxChannels);
    bool changed = std::exchange(numChannels_, count) != count;
    for (std::size_t index = 0; index < count; ++index) {
        const Levels& levels = channels[index];
        const Decibels next{toDecibels(levels.peak), toDecibels(levels.rms),
                            toDecibels(levels.gainReduction)};
        Decibels& shown = channels_[index];
        // Compared with the reading last accepted, not the one last sent, so a slow drift adds up
        // until it is large enough to show.
        if (std::max({std::abs(next.peak - shown.peak), std::abs(next.rms - shown.rms),
                      std::abs(next.gainReduction - shown.gainReduction)}) > smallestMovedB) {
            shown = next;
            changed = true;
        }
    }
    if (changed)
        setDirtyWhole();
}

void UILevelMeter::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const auto w = float(width());
    const auto h = float(height());
    const vec2f margin{marginHorz * w, marginVert * w};
    if (2 * margin.x > w || 2 * margin.y > h)
        return;
    for (const box2i& rect : dirtyRects) {
        canvas_.initialize(rawMap, rect);
        if (colorBackground.a != 0) {
            canvas_.fillStyle(colorBackground);
            roundRect(canvas_, 0, 0, w, h, borderRadius * w);
            canvas_.fill();
        }
        for (std::size_t index = 0; index < numChannels_; ++index) {
            const float barWidth = (w - 2 * margin.x) / float(numChannels_);
            drawBar(
                box2f::rectangle(margin.x + float(index) * barWidth, margin.y, barWidth, h - 2 * margin.y),
                channels_[index]);
        }
    }
}

void UILevelMeter::drawBar(const box2f& zone, const Decibels& levels) {
    const auto fillBand = [&](float from, float to, RGBA color) {
        canvas_.fillStyle(color);
        canvas_.beginPath();
        canvas_.rect(zone.min.x, from, zone.width(), to - from);
        canvas_.fill();
    };
    // `overshoot` is how far beyond the zone the result may lie, in heights of the zone.
    const auto yOf = [&zone](float dB, float lowest, float highest, float overshoot = 0) {
        // Y grows downwards, so `lowest` lies at the bottom. From -54 to 30 dB, a level of -12 dB
        // gives 42 / 84 = 0.5, the middle of the zone.
        return zone.max.y -
               zone.height() * limited((dB - lowest) / (highest - lowest), -overshoot, 1 + overshoot);
    };

    const float rmsY = yOf(levels.rms, mindB, maxdB);
    // The two bands meet at rmsY instead of overlapping, so a translucent colour of one does not
    // blend with the other.
    fillBand(yOf(levels.peak, mindB, maxdB), rmsY, colorPeak);
    fillBand(rmsY, zone.max.y, colorRMS);
    if (levels.gainReduction < smallestReductiondB)
        fillBand(zone.min.y, yOf(levels.gainReduction, GRmindB, GRmaxdB), colorGR);
    if (threshold_) {
        // Lets a threshold off the scale carry its mark out of the zone; without an overshoot it
        // would stick to the edge. Minus infinity ends 100 heights below.
        constexpr float outOfSight = 100;
        const float y = yOf(float(threshold_->parameter().getPlain()), mindB, maxdB, outOfSight);
        const float half = thrSize * float(height()) / 2;
        fillBand(y - half, y + half, colorThr);
        fillBand(y - half * innerMarkShare, y + half * innerMarkShare, colorThr2);
    }
}

} // namespace corvex
