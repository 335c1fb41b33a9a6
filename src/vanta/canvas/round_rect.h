#pragma once

#include <algorithm>
#include <numbers>

namespace vanta {

/// Adds a rectangle with rounded corners to the path of a `Canvas`, or of anything with its `moveTo` and
/// `arc`. The radius is limited to half the shorter side.
template <class Path>
void roundRect(Path& path, float x, float y, float width, float height, float radius) {
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    const float r = std::min({radius, width / 2, height / 2});
    path.moveTo(x + r, y);
    path.arc(x + width - r, y + r, r, 3 * quarter, 4 * quarter);
    path.arc(x + width - r, y + height - r, r, 0, quarter);
    path.arc(x + r, y + height - r, r, quarter, 2 * quarter);
    path.arc(x + r, y + r, r, 2 * quarter, 3 * quarter);
}

} // namespace vanta
