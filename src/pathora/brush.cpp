#include "pathora/brush.h"

#include <optional>

namespace pathora {
namespace {

std::optional<float> linearPosition(xy point, const paint_brush& brush) {
    const xy line = brush.end - brush.start;
    if (dot(line, line) == 0)
        return std::nullopt;
    return dot(point - brush.start, line) / dot(line, line);
}

/// Of the circles that blend from the start's to the end's, one that passes through the point.
std::optional<float> radialPosition(xy point, const paint_brush& brush) {
    const xy relative = point - brush.start;
    const xy line = brush.end - brush.start;
    const float growth = brush.end_radius - brush.start_radius;
    const float a = dot(line, line) - growth * growth;
    const float b = -2 * (dot(relative, line) + brush.start_radius * growth);
    const float c = dot(relative, relative) - brush.start_radius * brush.start_radius;
    const float root = std::sqrt(b * b - 4 * a * c);

    // Circles that touch from the inside leave an equation of the first degree.
    for (const float t : {a == 0 ? -c / b : (root - b) / (2 * a), (-root - b) / (2 * a)})
        if (std::isfinite(t) && brush.start_radius + growth * t >= 0)
            return t;
    return std::nullopt;
}

rgba gradientColor(std::optional<float> position, const paint_brush& brush) {
    if (!position)
        return {};
    const auto& stops = brush.stops;
    const auto next = std::size_t(std::ranges::upper_bound(stops, *position) - stops.begin());
    if (next == 0)
        return premultiplied(brush.colors.front());
    if (next == stops.size())
        return premultiplied(brush.colors.back());
    const float mix = (*position - stops[next - 1]) / (stops[next] - stops[next - 1]);
    return premultiplied(brush.colors[next - 1] + (brush.colors[next] - brush.colors[next - 1]) * mix);
}

/// Keys' cubic convolution kernel, for distances from 0 to 2.
float cubicKernel(float t) {
    return t < 1 ? (1.5f * t - 2.5f) * t * t + 1 : ((-0.5f * t + 2.5f) * t - 4) * t + 2;
}

/// The texels along one axis that weigh on a position. The kernel widens when the pattern is shrunk.
struct FilterAxis {
    FilterAxis(float position, float texelsPerPixel, int texels, bool clamps)
        : centre(position - 0.5f), scale(std::max(1.0f, std::min(texelsPerPixel, 0.25f * float(texels)))),
          first(int(std::ceil(centre - 2 * scale))), end(int(std::ceil(centre + 2 * scale))), size(texels),
          clampsAtEdges(clamps) {}

    float weight(int i) const { return cubicKernel(std::abs((float(i) - centre) / scale)); }
    int texel(int i) const { return clampsAtEdges ? std::clamp(i, 0, size - 1) : (i % size + size) % size; }

    float centre, scale;
    int first, end, size;
    bool clampsAtEdges;
};

rgba patternColor(xy point, const paint_brush& brush, const affine_matrix& inverse) {
    const int width = brush.pattern_width;
    const int height = brush.pattern_height;
    if ((brush.repetition & paint_brush::noRepeatX && (point.x < 0 || point.x >= float(width))) ||
        (brush.repetition & paint_brush::noRepeatY && (point.y < 0 || point.y >= float(height))))
        return {};

    const FilterAxis columns(point.x, std::abs(inverse.a) + std::abs(inverse.c), width, brush.clampsAtEdges);
    const FilterAxis rows(point.y, std::abs(inverse.b) + std::abs(inverse.d), height, brush.clampsAtEdges);
    rgba total;
    float totalWeight = 0;
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            const float weight = columns.weight(x) * rows.weight(y);
            total = total + brush.colors[rows.texel(y) * width + columns.texel(x)] * weight;
            totalWeight += weight;
        }
    }
    return total * (1 / totalWeight);
}

} // namespace

rgba paint_pixel(xy point, const paint_brush& brush, const affine_matrix& inverse) {
    if (brush.colors.empty())
        return {};
    switch (brush.type) {
    case paint_brush::types::color: return brush.colors.front();
    case paint_brush::types::linear: return gradientColor(linearPosition(inverse * point, brush), brush);
    case paint_brush::types::radial: return gradientColor(radialPosition(inverse * point, brush), brush);
    case paint_brush::types::pattern: return patternColor(inverse * point, brush, inverse);
    }
    return {};
}

} // namespace pathora
