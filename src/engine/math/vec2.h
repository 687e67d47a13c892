#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point, a direction or a size. In every space of the engine, y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Axis 0 is x and axis 1 is y, for code that treats rows and columns alike.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr float SqrLength() const { return Dot(*this); }
    float Length() const { return std::sqrt(SqrLength()); }

    /// The direction alone; zero for a vector too short to have one.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0.00001f ? *this / length : Vec2{};
    }

    /// Degrees anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }
};

constexpr Vec2 operator*(float k, Vec2 v) {
    return v * k;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped, so eases may overshoot.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
