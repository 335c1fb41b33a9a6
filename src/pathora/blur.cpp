#include "pathora/blur.h"

#include <cmath>

namespace pathora {
namespace {

/// Keeps the radius an integer; no target is large enough to show such a blur.
constexpr float largestLevel = 1e6f;

} // namespace

GaussianBlur::GaussianBlur(float level) {
    const float sigma = 0.5f * std::min(level, largestLevel);
    const float variance = sigma * sigma;
    const float r = std::floor(0.5f * std::sqrt(4 * variance + 1) - 0.5f);
    const float alpha = (2 * r + 1) * (r * (r + 1) - variance) / (2 * variance - 6 * (r + 1) * (r + 1));
    const float divisor = 2 * (alpha + r) + 1;
    radius_ = int(r);
    outerWeight_ = alpha / divisor;
    innerWeight_ = (1 - alpha) / divisor;
}

void GaussianBlur::apply(std::span<float> picture, int width, int height, vanta::Vec<float>& scratch) const {
    for (int y = 0; y < height; ++y)
        blurLine(&picture[std::size_t(y) * width], width, 1, scratch);
    for (int x = 0; x < width; ++x)
        blurLine(&picture[x], height, width, scratch);
}

void GaussianBlur::blurLine(float* line, int length, int stride, vanta::Vec<float>& scratch) const {
    // Zeros on both sides let the sum run in from the left and out to the right without a test.
    const int padding = 2 * radius_ + 3;
    scratch.assign(length + 2 * padding, 0);
    float* const in = &scratch[padding];
    for (int pass = 0; pass < passes; ++pass) {
        for (int x = 0; x < length; ++x)
            in[x] = line[std::size_t(x) * stride];
        float running = 0;
        for (int x = -radius_ - 1; x < length; ++x) {
            running += innerWeight_ * (in[x + radius_] - in[x - radius_ - 1]) +
                       outerWeight_ * (in[x + radius_ + 1] - in[x - radius_ - 2]);
            if (x >= 0)
                line[std::size_t(x) * stride] = running;
        }
    }
}

} // namespace pathora
