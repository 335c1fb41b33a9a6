#pragma once

#include "vanta/math/vector.h"

#include <algorithm>

namespace vanta {

/// A rectangle from `min` (left, top) up to but excluding `max` (right, bottom).
template <class T>
struct Box {
    using Point = Vector2<T>;

    Point min, max;

    constexpr Box() = default;
    constexpr Box(Point topLeft, Point bottomRight) : min(topLeft), max(bottomRight) {}
    constexpr Box(T left, T top, T right, T bottom) : min{left, top}, max{right, bottom} {}

    static constexpr Box rectangle(T x, T y, T width, T height) { return {x, y, x + width, y + height}; }

    constexpr T width() const { return max.x - min.x; }
    constexpr T height() const { return max.y - min.y; }
    constexpr Point size() const { return max - min; }
    /// Also true of a box whose corners are the wrong way round.
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }

    constexpr bool contains(Point p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    constexpr bool contains(Box other) const {
        return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    constexpr bool intersects(Box other) const { return !intersection(other).empty(); }

    constexpr Box intersection(Box other) const {
        if (empty())
            return *this;
        if (other.empty())
            return other;
        const Point from{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        const Point to{std::min(max.x, other.max.x), std::min(max.y, other.max.y)};
        return {from, {std::max(from.x, to.x), std::max(from.y, to.y)}};
    }

    /// The smallest box around both; an empty box adds nothing.
    constexpr Box expand(Box other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::max(max.x, other.max.x),
                std::max(max.y, other.max.y)};
    }

    constexpr Box translate(Point offset) const { return {min + offset, max + offset}; }
    constexpr Box grow(T margin) const { return {min - Point{margin, margin}, max + Point{margin, margin}}; }

    friend constexpr bool operator==(Box, Box) = default;
};

using box2i = Box<int>;
using box2f = Box<float>;

} // namespace vanta
