#include "tools/baker/grain.h"

#include <cstdint>

namespace baker {
namespace {

/// Grain repeats along a row after this many units: too far apart for the eye, and near enough for the LZ4
/// stage of the height map, which would otherwise take most of the module's size.
constexpr int repeat = 96;

float latticeValue(int x, int y) {
    std::uint32_t bits = std::uint32_t(x) * 0x9E3779B1u + std::uint32_t(y) * 0x85EBCA77u + 0x27D4EB2Fu;
    for (const std::uint32_t odd : {0x2C1B3C6Du, 0x297A2D39u})
        bits = (bits ^ (bits >> 15)) * odd;
    return float(bits >> 8) / float(1 << 23) - 1;
}

/// Value noise with `columns` cells in a repeat, each `cellHeight` high.
float noise(Point p, int columns, float cellHeight) {
    const float x = (p.x - repeat * std::floor(p.x / repeat)) * float(columns) / repeat, y = p.y / cellHeight;
    const int column = int(x), row = int(std::floor(y));
    const auto along = [&](int r) {
        return std::lerp(latticeValue(column % columns, r), latticeValue((column + 1) % columns, r),
                         smoothstep(0, 1, x - float(column)));
    };
    return std::lerp(along(row), along(row + 1), smoothstep(0, 1, y - float(row)));
}

} // namespace

float beadBlasted(Point p) {
    return 0.55f * noise(p, 163, 0.83f) + 0.45f * noise(p + Point{17, 1000}, 113, 1.19f);
}

float brushed(Point p) {
    return 0.55f * noise(p, 1, 0.5f) + 0.3f * noise(p + Point{0, 1000}, 2, 0.5f) + 0.2f * noise(p, 24, 0.5f);
}

float spun(Point p) {
    return noise({0, length(p)}, 1, 0.7f);
}

} // namespace baker
