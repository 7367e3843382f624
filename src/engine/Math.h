// Small value types shared by the scene graph and widgets.
#pragma once

#include <cmath>

namespace qf {

// A pair of floats whose operators work on each component separately: {2, 3} * {4, 5} is {8, 15},
// not a dot product.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    // Both components of o must be non-zero for a finite result.
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    float length() const { return std::sqrt(x * x + y * y); }
};

// t is not clamped: from 2 to 6, t = 1.5 gives 8. At t = 1 rounding can leave the result slightly
// off b.
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
};

inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

} // namespace qf
