#pragma once

#include "vanta/core/vec.h"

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
    void apply(std::span<float> picture, int width, int height, vanta::Vec<float>& scratch) const;

private:
    static constexpr int passes = 3;

    void blurLine(float* line, int length, int stride, vanta::Vec<float>& scratch) const;

    int radius_;
    float outerWeight_;
    float innerWeight_;
};

} // namespace pathora
