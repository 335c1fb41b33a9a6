#pragma once

#include "vanta/core/vec.h"
#include "vanta/math/simd.h"

namespace pathora {

/// A Gaussian blur as three passes of an extended box filter: a running sum, whose cost does not depend on
/// the radius, with a fractional weight on the outermost pair of samples.
class GaussianBlur {
public:
    /// `level` is twice the standard deviation, in pixels.
    explicit GaussianBlur(float level);

    /// How far the blur reaches, in pixels.
    int margin() const { return passes * (radius_ + 1); }

    /// Blurs a picture in place, counting all beyond its edges as 0.
    void apply(std::span<float> picture, int width, int height, vanta::Vec<vanta::Float4>& scratch) const;

private:
    static constexpr int passes = 3;

    /// A picture's rows, or its columns.
    struct Axis {
        int count;
        std::ptrdiff_t stride;
    };

    void blurLines(float* picture, Axis lines, Axis samples, vanta::Vec<vanta::Float4>& scratch) const;
    /// `in` has zeros on both sides, which let the sum run in and out without a test.
    void boxFilter(const vanta::Float4* in, vanta::Float4* out, int length) const;

    int radius_;
    float outerWeight_;
    float innerWeight_;
};

} // namespace pathora
