#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Driftwood {

inline constexpr float KPi = std::numbers::pi_v<float>;

/// A point or a size. y points up everywhere: in the world, on a canvas and on the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 All(float value) { return {value, value}; }
    /// The unit vector that many degrees counter-clockwise from the x axis.
    static Vec2 Direction(float degrees) { return {std::cos(degrees * KPi / 180), std::sin(degrees * KPi / 180)}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    float Degrees() const { return std::atan2(y, x) * 180 / KPi; }
    /// The zero vector stays zero.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
    /// Turned a quarter turn counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;
};

/// Authored data only. The scene is flat: it takes XY() for places and scales, and z for a rotation.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 XY() const { return {x, y}; }
    bool operator==(const Vec3&) const = default;
};

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr Vec2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    auto operator<=>(const Vec2Int&) const = default;
};

struct Vec3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    auto operator<=>(const Vec3Int&) const = default;
};

struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    constexpr Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
    constexpr bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(Min.x, p.x), std::min(Min.y, p.y)}, {std::max(Max.x, p.x), std::max(Max.y, p.y)}};
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A flat transform: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::Direction(degrees);
        return {right * scale.x, right.Perpendicular() * scale.y, position};
    }

    constexpr Vec2 Turn(Vec2 v) const { return XAxis * v.x + YAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Turn(point) + Origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Turn(inner.XAxis), Turn(inner.YAxis), (*this)(inner.Origin)};
    }
    constexpr float Determinant() const { return XAxis.x * YAxis.y - XAxis.y * YAxis.x; }
    Vec2 Scale() const { return {XAxis.Length(), YAxis.Length()}; }

    /// A space that is scaled to nothing maps everything to its origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{YAxis.y, -XAxis.y} / determinant, Vec2{-YAxis.x, XAxis.x} / determinant, {}};
        inverse.Origin = -inverse.Turn(Origin);
        return inverse;
    }

    constexpr Rect BoundsOf(const Rect& rect) const {
        const Vec2 corner = (*this)(rect.Min);
        return Rect{corner, corner}
            .Including((*this)(rect.Max))
            .Including((*this)({rect.Min.x, rect.Max.y}))
            .Including((*this)({rect.Max.x, rect.Min.y}));
    }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: eases that overshoot rely on that.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

} // namespace Driftwood
