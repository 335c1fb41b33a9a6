/*
 * Small value types of two, three and four components with componentwise arithmetic, and the
 * length functions built on them. The operators are friends defined inside each template, so they
 * are found through their vector operand and a scalar operand converts to T. `normalized` calls
 * `length`, which in turn calls the `dot` that belongs to the vector's type.
 */
#pragma once

#include <cmath>

namespace vanta {

template <class T>
struct Vector2 {
    T x{}, y{};

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, T k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator*(T k, Vector2 a) { return a * k; }
    // With an integer T each quotient is cut towards zero, so (7, -7) / 2 gives (3, -3), and k
    // must not be 0.
    friend constexpr Vector2 operator/(Vector2 a, T k) { return {a.x / k, a.y / k}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    friend constexpr T dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

template <class T>
struct Vector3 {
    T x{}, y{}, z{};

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    // Component by component: (1, 2, 3) * (4, 5, 6) is (4, 10, 18), while `dot` of the two is 32.
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, T k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator*(T k, Vector3 a) { return a * k; }
    friend constexpr Vector3 operator/(Vector3 a, T k) { return {a.x / k, a.y / k, a.z / k}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    friend constexpr T dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

template <class T>
struct Vector4 {
    T x{}, y{}, z{}, w{};

    friend constexpr bool operator==(Vector4, Vector4) = default;
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return a + b * T(-1); }
    friend constexpr Vector4 operator*(Vector4 a, T k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
    friend constexpr Vector4 operator*(T k, Vector4 a) { return a * k; }
};

// `Vector4` has no `dot`, so the constraint shuts it out. For integer components the root is a
// double: vec2i (3, 4) gives 5.0.
template <class V>
    requires requires(V v) { dot(v, v); }
auto length(V v) {
    return std::sqrt(dot(v, v));
}

/// The zero vector stays zero.
template <class V>
V normalized(V v) {
    // Squares of tiny components can underflow to a length of 0, and a NaN length fails the
    // comparison too; either way v comes back undivided.
    const auto size = length(v);
    return size > 0 ? v / size : v;
}

using vec2i = Vector2<int>;
using vec2f = Vector2<float>;
using vec3f = Vector3<float>;
using vec4f = Vector4<float>;

} // namespace vanta
