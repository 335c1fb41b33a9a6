#include "pathora/blur.h"

#include <algorithm>
#include <cmath>

namespace pathora {
namespace {

using vanta::Float4;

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

void GaussianBlur::apply(std::span<float> picture, int width, int height, vanta::Vec<Float4>& scratch) const {
    const Axis rows{height, width};
    const Axis columns{width, 1};
    blurLines(picture.data(), rows, columns, scratch);
    blurLines(picture.data(), columns, rows, scratch);
}

/// Four lines at a time, one in each lane: a running sum has to wait for its own last step.
void GaussianBlur::blurLines(float* picture, Axis lines, Axis samples, vanta::Vec<Float4>& scratch) const {
    const int padding = 2 * radius_ + 3;
    scratch.assign(2 * std::size_t(samples.count) + 3 * std::size_t(padding), 0.0f);
    Float4* in = &scratch[padding];
    Float4* out = in + samples.count + padding;

    for (int first = 0; first < lines.count; first += 4) {
        // The last line fills the lanes that are left over.
        const auto line = [&](int lane) {
            return picture + std::min(first + lane, lines.count - 1) * lines.stride;
        };
        float* const lanes[] = {line(0), line(1), line(2), line(3)};
        Float4 largest = 0.0f;
        for (std::ptrdiff_t i = 0, at = 0; i < samples.count; ++i, at += samples.stride) {
            in[i] = {lanes[0][at], lanes[1][at], lanes[2][at], lanes[3][at]};
            largest = max(abs(in[i]), largest);
        }
        if (!any(largest > 0))
            continue;
        for (int pass = 0; pass < passes; ++pass) {
            boxFilter(in, out, samples.count);
            std::swap(in, out);
        }
        for (std::ptrdiff_t i = 0, at = 0; i < samples.count; ++i, at += samples.stride) {
            const Float4 blurred = in[i];
            lanes[0][at] = blurred[0];
            lanes[1][at] = blurred[1];
            lanes[2][at] = blurred[2];
            lanes[3][at] = blurred[3];
        }
    }
}

void GaussianBlur::boxFilter(const Float4* in, Float4* out, int length) const {
    const auto change = [in, r = radius_, inner = Float4(innerWeight_), outer = Float4(outerWeight_)](int x) {
        return inner * (in[x + r] - in[x - r - 1]) + outer * (in[x + r + 1] - in[x - r - 2]);
    };
    Float4 running = 0.0f;
    for (int x = -radius_ - 1; x < 0; ++x)
        running += change(x);
    for (int x = 0; x < length; ++x)
        out[x] = running += change(x);
}

} // namespace pathora
