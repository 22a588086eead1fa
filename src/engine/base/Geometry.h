// Points, rectangles and transforms on the canvas: 1920 x 1080 pixels, the origin at its centre, y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace saltmarrow {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::sqrt(x * x + y * y); }
};

template <class T>
constexpr T mix(const T& from, const T& to, float amount) {
    return from * (1 - amount) + to * amount;
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    static constexpr Rect centred(Vec2 size) { return around({}, size); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool contains(const Rect& other) const { return contains(other.min) && contains(other.max); }
    constexpr bool overlaps(const Rect& other) const { return !clippedTo(other).empty(); }
    constexpr Rect grownBy(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr Rect clippedTo(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Transform of(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens has no inverse; its answer takes every point to the origin.
    constexpr Transform inverse() const {
        const float d = determinant();
        if (d == 0) return {{}, {}, {}};
        const Transform turn{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
        return {turn.xAxis, turn.yAxis, -turn.direction(origin)};
    }
    /// The smallest upright rectangle around the mapped one.
    constexpr Rect bounds(const Rect& r) const {
        const Vec2 first = (*this)(r.min);
        return Rect{first, first}
            .including((*this)(r.max))
            .including((*this)({r.min.x, r.max.y}))
            .including((*this)({r.max.x, r.min.y}));
    }
};

inline constexpr Vec2 canvasSize{1920, 1080};
inline constexpr Rect canvasRect = Rect::centred(canvasSize);
/// Canvas pixels in one world unit.
inline constexpr float worldUnit = 5;

/// The canvas position of a point measured as in a drawing: from the top left corner, y down.
constexpr Vec2 fromTopLeft(float x, float y) {
    return {x - canvasSize.x / 2, canvasSize.y / 2 - y};
}

} // namespace saltmarrow
