#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Geometry.h"

namespace qv {

using Transform = glm::mat3;

inline Vec2 apply(const Transform& transform, Vec2 point) {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}

// The upright box around a transformed rectangle.
Rect boundsOf(const Transform& transform, const Rect& rect);

// How something is to be drawn.
struct Paint {
    Transform transform{1};
    float opacity = 1;
    Color tint;
    Blend blend = Blend::Normal;
};

} // namespace qv
