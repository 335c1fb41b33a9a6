#pragma once

#include "vanta/math/vector.h"

#include <array>
#include <span>

namespace vanta {

enum class SizeConstraintsType {
    continuousScale,  ///< Any scale of the default size between two bounds.
    discreteScales,   ///< One of the listed scales of the default size.
    freeSize,         ///< Any width and height within bounds.
    discreteScalesXY, ///< Width and height each from a list of scales of their own.
};

/// The sizes that an editor may take, in pixels: x is the width, y the height.
class SizeConstraints {
public:
    /// Scales beyond this many are left out of a list.
    static constexpr int maxScales = 24;

    static SizeConstraints fixed(vec2i size);
    static SizeConstraints continuousScale(vec2i defaultSize, float minScale, float maxScale);
    /// The first scale is the one taken when none fits, so the smallest comes first.
    static SizeConstraints discreteScales(vec2i defaultSize, std::span<const float> scales);
    static SizeConstraints freeSize(vec2i defaultSize, vec2i minSize, vec2i maxSize);
    static SizeConstraints discreteScalesXY(vec2i defaultSize, std::span<const float> scalesX,
                                            std::span<const float> scalesY);

    SizeConstraintsType type() const { return type_; }
    /// Also the aspect ratio, where that is preserved.
    vec2i defaultSize() const { return defaultSize_; }

    vec2i getNearestValidSize(vec2i size) const;
    /// The largest valid size that fits inside `size`, or the smallest one when none does.
    vec2i getMaxSmallerValidSize(vec2i size) const;

    bool isResizable() const;
    bool isResizableHorizontally() const;
    bool isResizableVertically() const;
    bool isAspectRatioPreserved() const;

private:
    class ScaleList {
    public:
        ScaleList() = default;
        explicit ScaleList(std::span<const float> scales);

        bool offersChoice() const { return count_ >= 2; }
        float nearest(float ratio) const;
        float largestUpTo(float ratio) const;
        /// The scale of least cost, the earliest among equals. A negative cost rules a scale out; the first
        /// scale is taken when all are ruled out.
        template <class Cost>
        float cheapest(Cost costOf) const;

    private:
        std::array<float, maxScales> scales_{1};
        int count_ = 1;
    };

    SizeConstraints(SizeConstraintsType type, vec2i defaultSize) : type_(type), defaultSize_(defaultSize) {}

    vec2i scaled(float scaleX, float scaleY) const;
    vec2i scaledWithinBounds(float scale) const;
    vec2i clampedToBounds(vec2i size) const;

    SizeConstraintsType type_;
    vec2i defaultSize_;
    ScaleList scalesX_; ///< The common list of `discreteScales`.
    ScaleList scalesY_;
    float minScale_ = 1;
    float maxScale_ = 1;
    vec2i minSize_{};
    vec2i maxSize_{};
};

} // namespace vanta
