/*
 * Answers which window sizes are valid, by scaling a default size or by clamping to bounds. The
 * factories set only the fields that their kind uses, and every query branches on that kind.
 * Scales are picked from a list by the lowest cost, and are turned into pixels in one place, so
 * that the same scale gives the same size in each query.
 */
#include "vanta/gui/size_constraints.h"

#include "vanta/core/fatal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vanta {

// Scales beyond `maxScales` are dropped without notice.
SizeConstraints::ScaleList::ScaleList(std::span<const float> scales)
    : count_(std::min(int(scales.size()), maxScales)) {
    std::copy_n(scales.begin(), count_, scales_.begin());
}

// A negative cost rules a scale out. Ties go to the earlier scale, and if all are ruled out the
// first one is returned, so the order of the list matters.
template <class Cost>
float SizeConstraints::ScaleList::cheapest(Cost costOf) const {
    float best = scales_[0];
    double leastCost = std::numeric_limits<double>::infinity();
    for (const float scale : std::span(scales_).first(std::size_t(count_))) {
        const double cost = costOf(scale);
        if (cost >= 0 && cost < leastCost) {
            best = scale;
            leastCost = cost;
        }
    }
    return best;
}

// In double precision, so that the differences stay distinct under the largest size a host can offer.
float SizeConstraints::ScaleList::nearest(float ratio) const {
    return cheapest([ratio](double scale) { return std::abs(scale - ratio); });
}

float SizeConstraints::ScaleList::largestUpTo(float ratio) const {
    // Scales above the ratio cost less than zero and drop out. Of 1, 1.5 and 2 under a ratio of
    // 1.8, the costs are 0.8, 0.3 and -0.2, so 1.5 wins.
    return cheapest([ratio](double scale) { return ratio - scale; });
}

SizeConstraints SizeConstraints::fixed(vec2i size) {
    return {SizeConstraintsType::discreteScales, size};
}

SizeConstraints SizeConstraints::continuousScale(vec2i defaultSize, float minScale, float maxScale) {
    SizeConstraints constraints(SizeConstraintsType::continuousScale, defaultSize);
    constraints.minScale_ = minScale;
    constraints.maxScale_ = maxScale;
    return constraints;
}

SizeConstraints SizeConstraints::discreteScales(vec2i defaultSize, std::span<const float> scales) {
    SizeConstraints constraints(SizeConstraintsType::discreteScales, defaultSize);
    constraints.scalesX_ = ScaleList(scales);
    return constraints;
}

SizeConstraints SizeConstraints::freeSize(vec2i defaultSize, vec2i minSize, vec2i maxSize) {
    SizeConstraints constraints(SizeConstraintsType::freeSize, defaultSize);
    constraints.minSize_ = minSize;
    constraints.maxSize_ = maxSize;
    return constraints;
}

SizeConstraints SizeConstraints::discreteScalesXY(vec2i defaultSize, std::span<const float> scalesX,
                                                  std::span<const float> scalesY) {
    SizeConstraints constraints(SizeConstraintsType::discreteScalesXY, defaultSize);
    constraints.scalesX_ = ScaleList(scalesX);
    constraints.scalesY_ = ScaleList(scalesY);
    return constraints;
}

vec2i SizeConstraints::getNearestValidSize(vec2i size) const {
    // Neither side of the default size may be zero. With a default of 800 x 600, a request for
    // 1200 x 600 has the ratios 1.5 and 1; their mean of 1.25 gives 1000 x 750 if the bounds allow
    // it.
    const float ratioX = float(size.x) / float(defaultSize_.x);
    const float ratioY = float(size.y) / float(defaultSize_.y);
    const float meanRatio = (ratioX + ratioY) * 0.5f;
    switch (type_) {
    case SizeConstraintsType::continuousScale: return scaledWithinBounds(meanRatio);
    case SizeConstraintsType::discreteScales: {
        const float scale = scalesX_.nearest(meanRatio);
        return scaled(scale, scale);
    }
    case SizeConstraintsType::freeSize: return clampedToBounds(size);
    case SizeConstraintsType::discreteScalesXY:
        return scaled(scalesX_.nearest(ratioX), scalesY_.nearest(ratioY));
    }
    fatalError("unknown kind of size constraints");
}

vec2i SizeConstraints::getMaxSmallerValidSize(vec2i size) const {
    const float width = float(size.x);
    const float height = float(size.y);
    switch (type_) {
    // The smaller ratio makes both sides fit: 1200 x 600 on a default of 800 x 600 gives a scale
    // of 1. The lower bound still wins, so a very small request gets a size larger than itself.
    case SizeConstraintsType::continuousScale:
        return scaledWithinBounds(std::min(width / float(defaultSize_.x), height / float(defaultSize_.y)));
    case SizeConstraintsType::discreteScales: {
        // Compares whole pixels after rounding, not ratios. For 1000 x 760 on a default of 800 x
        // 600, scale 1 leaves 200 + 160 pixels, 1.25 leaves 0 + 10 and 1.5 does not fit, so 1.25
        // wins. If none fits, the first scale is taken.
        const float scale = scalesX_.cheapest([&](float candidate) {
            const vec2i taken = scaled(candidate, candidate);
            const double spareX = double(size.x) - taken.x;
            const double spareY = double(size.y) - taken.y;
            return spareX < 0 || spareY < 0 ? -1 : spareX + spareY;
        });
        return scaled(scale, scale);
    }
    case SizeConstraintsType::freeSize: return clampedToBounds(size);
    // For example, 101 pixels at 1.25 round down to 126, and 126 / 101 is just below 1.25, while
    // 126.5 / 101 is just above it.
    case SizeConstraintsType::discreteScalesXY:
        // The half pixel lets a size that was rounded down find its own scale again.
        return scaled(scalesX_.largestUpTo((width + 0.5f) / float(defaultSize_.x)),
                      scalesY_.largestUpTo((height + 0.5f) / float(defaultSize_.y)));
    }
    fatalError("unknown kind of size constraints");
}

bool SizeConstraints::isResizable() const {
    const bool listed =
        type_ == SizeConstraintsType::discreteScales || type_ == SizeConstraintsType::discreteScalesXY;
    // The continuous and free kinds count as resizable without a look at their bounds.
    return !listed || scalesX_.offersChoice() || scalesY_.offersChoice();
}

bool SizeConstraints::isResizableHorizontally() const {
    if (type_ == SizeConstraintsType::freeSize)
        return minSize_.x != maxSize_.x;
    return type_ != SizeConstraintsType::discreteScalesXY || scalesX_.offersChoice();
}

bool SizeConstraints::isResizableVertically() const {
    if (type_ == SizeConstraintsType::freeSize)
        return minSize_.y != maxSize_.y;
    return type_ != SizeConstraintsType::discreteScalesXY || scalesY_.offersChoice();
}

// A list with a single scale answers no, as there is no resizing that could keep the ratio.
bool SizeConstraints::isAspectRatioPreserved() const {
    return type_ == SizeConstraintsType::continuousScale ||
           (type_ == SizeConstraintsType::discreteScales && scalesX_.offersChoice());
}

vec2i SizeConstraints::scaled(float scaleX, float scaleY) const {
    // Halves round up: 333 pixels at 1.5 are 499.5 and become 500. Each side rounds by itself, so
    // the aspect ratio can be off by a fraction of a pixel.
    const auto pixels = [](int length, float scale) { return int(std::floor(float(length) * scale + 0.5f)); };
    return {pixels(defaultSize_.x, scaleX), pixels(defaultSize_.y, scaleY)};
}

vec2i SizeConstraints::scaledWithinBounds(float scale) const {
    // `std::clamp` needs the lower bound to be no larger than the upper one, here and for each
    // axis in `clampedToBounds`.
    const float bounded = std::clamp(scale, minScale_, maxScale_);
    return scaled(bounded, bounded);
}

vec2i SizeConstraints::clampedToBounds(vec2i size) const {
    return {std::clamp(size.x, minSize_.x, maxSize_.x), std::clamp(size.y, minSize_.y, maxSize_.y)};
}

} // namespace vanta
