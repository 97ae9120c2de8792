/*
 * Tests circles and boxes for overlap and gives their bounds. Overlap picks a test by the two
 * kinds: squared distances for circles and for a circle against a rectangle, and separating axes
 * for boxes and skewed boxes, where one axis with a gap proves the outlines apart.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {

namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

Vector2 Normal(Vector2 v) {
    return {-v.y, v.x};
}

// Half the width of the shape's projection onto the axis, and where its centre projects.
float HalfProjection(const Shape& shape, Vector2 axis) {
    if (shape.kind == Shape::Kind::Circle) {
        // The axes passed in need not be of unit length, so the radius is stretched by the axis
        // length to match the dot products.
        return shape.radius * axis.Magnitude();
    }
    return std::abs(Dot(shape.halfAxisU, axis)) + std::abs(Dot(shape.halfAxisV, axis));
}

bool SeparatedOn(const Shape& a, const Shape& b, Vector2 axis) {
    // A flattened box, or a circle centred inside a box, yields a zero axis, which can prove no
    // gap.
    if (axis.x == 0 && axis.y == 0) {
        return false;
    }
    const float distance = std::abs(Dot(b.center - a.center, axis));
    return distance > HalfProjection(a, axis) + HalfProjection(b, axis);
}

bool CirclesOverlap(const Shape& a, const Shape& b) {
    const float reach = a.radius + b.radius;
    const Vector2 d = b.center - a.center;
    return Dot(d, d) <= reach * reach;
}

// The point of the box nearest to p, walking the box's own axes.
Vector2 NearestOnBox(const Shape& box, Vector2 p) {
    Vector2 nearest = box.center;
    for (const Vector2 half : {box.halfAxisU, box.halfAxisV}) {
        const float lengthSquared = Dot(half, half);
        // A side of no length adds nothing and would divide by zero below.
        if (lengthSquared == 0) {
            continue;
        }
        // A half axis (2, 0) with p 3 to the right gives 6 / 4 = 1.5, clamped to 1: the box's
        // edge.
        const float t = std::clamp(Dot(p - box.center, half) / lengthSquared, -1.0f, 1.0f);
        nearest = nearest + half * t;
    }
    return nearest;
}

bool CircleBoxOverlap(const Shape& circle, const Shape& box) {
    // Exact for rectangles; a skewed box falls back to separating axes.
    if (std::abs(Dot(box.halfAxisU, box.halfAxisV)) > 1e-6f) {
        const Vector2 toCircle = circle.center - NearestOnBox(box, circle.center);
        return !SeparatedOn(circle, box, Normal(box.halfAxisU)) &&
               !SeparatedOn(circle, box, Normal(box.halfAxisV)) && !SeparatedOn(circle, box, toCircle);
    }
    const Vector2 d = circle.center - NearestOnBox(box, circle.center);
    return Dot(d, d) <= circle.radius * circle.radius;
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    // The edge normals of both boxes; parallel edges share one, so two a box are enough.
    const std::array<Vector2, 4> axes{Normal(a.halfAxisU), Normal(a.halfAxisV), Normal(b.halfAxisU),
                                      Normal(b.halfAxisV)};
    return std::none_of(axes.begin(), axes.end(), [&](Vector2 axis) { return SeparatedOn(a, b, axis); });
}

} // namespace

Bounds Shape::GetBounds() const {
    if (kind == Kind::Circle) {
        const Vector2 extent{radius, radius};
        return {center - extent, center + extent};
    }
    // Half axes (2, 1) and (-0.5, 1) give an extent of (2.5, 2).
    const Vector2 extent{std::abs(halfAxisU.x) + std::abs(halfAxisV.x),
                         std::abs(halfAxisU.y) + std::abs(halfAxisV.y)};
    return {center - extent, center + extent};
}

bool Shape::Overlap(const Shape& a, const Shape& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        return CirclesOverlap(a, b);
    }
    if (a.kind == Kind::Circle) {
        return CircleBoxOverlap(a, b);
    }
    if (b.kind == Kind::Circle) {
        return CircleBoxOverlap(b, a);
    }
    return BoxesOverlap(a, b);
}

} // namespace engine::physics
