/*
 * Turns two runs of stereo samples into points and draws them as one trace over a pair of axes.
 * setLRContent replaces the points and records the largest squared distance from the centre.
 * Drawing divides by that peak, so the trace fills the same extent whether the sound is loud or
 * quiet, and leaves it out when the peak is too small.
 */
#include "quorel/gui/phase_display.h"

#include "vanta/canvas/round_rect.h"

namespace quorel {

using namespace vanta;

namespace {

/// -50 dB; scaled up to the display, anything quieter would only show noise.
constexpr float smallestSquaredPeak = 1e-5f;
/// Its square still fits a float.
constexpr float largestSample = 1e15f;
/// The part of its width that the trace keeps as it passes through the centre.
constexpr float widthAtCenter = 0.05f;

// A NaN or an infinity becomes 0, so that one bad sample cannot spoil the peak, which scales the
// whole trace.
float usable(float sample) {
    return std::isfinite(sample) ? std::clamp(sample, -largestSample, largestSample) : 0;
}

} // namespace

void UIQuorelPhaseDisplay::setLRContent(Samples left1, Samples right1, Samples left2, Samples right2) {
    // Read before the points are cleared: when a trace gives way to silence, one more redraw is
    // needed to erase it.
    const bool hadTrace = hasTrace();
    points_.clear();
    squaredPeak_ = 0;
    appendPoints(left1, right1);
    appendPoints(left2, right2);
    if (hadTrace || hasTrace())
        setDirtyWhole();
}

void UIQuorelPhaseDisplay::appendPoints(Samples left, Samples right) {
    constexpr float cos45 = std::numbers::sqrt2_v<float> / 2;
    // The left length rules, so right must hold at least as many samples.
    for (std::size_t index = 0; index < left.size(); ++index) {
        const float l = usable(left[index]);
        const float r = usable(right[index]);
        // A turn by 45 degrees puts equal channels on the vertical axis: 0.5 in both gives (0,
        // 0.707). The squared length stays l² + r², here 0.5.
        const vec2f point = points_.pushBack(vec2f{l - r, l + r} * cos45);
        squaredPeak_ = std::max(squaredPeak_, dot(point, point));
    }
}

bool UIQuorelPhaseDisplay::hasTrace() const {
    return squaredPeak_ > smallestSquaredPeak;
}

void UIQuorelPhaseDisplay::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    for (const box2i& rect : dirtyRects) {
        canvas_.initialize(rawMap, rect);
        drawGraticule();
        if (hasTrace())
            drawTrace();
    }
}

void UIQuorelPhaseDisplay::drawGraticule() {
    const auto w = float(width());
    const auto h = float(height());
    if (backgroundColor.a != 0) {
        canvas_.fillStyle(backgroundColor);
        roundRect(canvas_, 0, 0, w, h, borderRadius * w);
        canvas_.fill();
    }
    const float thickness = axisWidth * w;
    const vec2i middle = position().size() / 2;
    canvas_.fillStyle(axisColor);
    for (const box2f& axis : {box2f::rectangle(0, float(middle.y) - thickness / 2, w, thickness),
                              box2f::rectangle(float(middle.x) - thickness / 2, 0, thickness, h)}) {
        canvas_.beginPath();
        canvas_.rect(axis.min.x, axis.min.y, axis.width(), axis.height());
        canvas_.fill();
    }
}

/// A chain of quads, which widen with their level and from the oldest to the newest.
void UIQuorelPhaseDisplay::drawTrace() {
    const auto w = float(width());
    // Puts the farthest point extentAmount widths from the centre. onDrawRaw calls this only when
    // hasTrace holds, so the root is above zero.
    const float scale = extentAmount * w / std::sqrt(squaredPeak_);
    const vec2f center{w / 2, float(height()) / 2};

    canvas_.setCompositeOperation(CompositeOperation(compositeOp));
    canvas_.fillStyle(lineColor);
    canvas_.beginPath();
    for (std::size_t index = 0; index + 1 < points_.size(); ++index) {
        const vec2f from = points_[index] * scale + center;
        const vec2f to = points_[index + 1] * scale + center;
        // Drops segments shorter than a pixel, which also keeps a zero length away from
        // normalized.
        if (dot(to - from, to - from) < 1)
            continue;
        const vec2f middle = (points_[index] + points_[index + 1]) / 2;
        // Runs from 0 towards 2, so age stops thinning the loudest parts halfway along. With 101
        // points, index 25 gives 0.5 and index 50 gives 1.
        const float recency = 2 * float(index) / float(points_.size() - 1);
        // Uses the unscaled points, as squaredPeak_ is unscaled too. The result goes from 0.05 at
        // the centre to 1 at the peak.
        const float level = dot(middle, middle) / squaredPeak_ * (1 - widthAtCenter) + widthAtCenter;
        const vec2f along = normalized(to - from);
        // Half the width to either side of the segment. The cap applies to the product, so a
        // recent quiet part can still gain width.
        const vec2f side = vec2f{-along.y, along.x} * (std::min(1.0f, recency * level) * lineWidth * w / 2);
        canvas_.moveTo(from.x + side.x, from.y + side.y);
        for (const vec2f corner : {to + side, to - side, from - side})
            canvas_.lineTo(corner.x, corner.y);
    }
    canvas_.fill();
}

} // namespace quorel
