/*
 * Two plain float vectors, passed and returned by value, with component-wise sums and differences,
 * scaling, length and distance. Equality is the defaulted member-wise float comparison, so it is
 * exact: there is no tolerance, 0 equals -0, and a vector holding a NaN doesn't equal itself.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // The factor goes on the right: v * 2 compiles, 2 * v does not.
    friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;

    // Along an axis, the common case, without the call: exactly what hypot gives there.
    float Magnitude() const { return y == 0 ? std::abs(x) : x == 0 ? std::abs(y) : std::hypot(x, y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    // All three components take part, so points that differ only in z are unequal.
    friend bool operator==(Vector3 a, Vector3 b) = default;

    // Component-wise product (scaling).
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

} // namespace engine
