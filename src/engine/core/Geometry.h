/*
 * Plain value types for places, sizes, rectangles and colours, compared field by field.
 */
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// Space is measured in points with y up; rotation is in degrees, clockwise.
namespace qv {

using Vec2 = glm::vec2;

// Anchor points and normalised positions.
namespace Anchor {
// Fractions of a width and height, counted from the bottom left corner.
inline const Vec2 bottomLeft{0, 0};
inline const Vec2 bottom{0.5f, 0};
inline const Vec2 bottomRight{1, 0};
inline const Vec2 left{0, 0.5f};
inline const Vec2 centre{0.5f, 0.5f};
inline const Vec2 right{1, 0.5f};
inline const Vec2 topLeft{0, 1};
inline const Vec2 top{0.5f, 1};
} // namespace Anchor

struct Size {
    float width = 0;
    float height = 0;

    Vec2 extent() const { return {width, height}; }
    Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

// The origin is the bottom left corner, since y points up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // A size of 4 by 2 around (10, 10) starts at (8, 9) and ends at (12, 11).
    static Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Size size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // All four edges count as inside, so a point on the border between two neighbours lies in
    // both.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    // Touching is enough: spans from 0 to 10 and from 10 to 20 overlap.
    bool overlaps(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    bool operator==(const Rect&) const = default;
};

// Opaque white unless told otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

enum class Blend { Normal, Additive };

} // namespace qv
