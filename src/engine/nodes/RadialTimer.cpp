#include "engine/nodes/RadialTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace qv {
namespace {

using Polygon = std::vector<Vec2>;

// What is left of a convex polygon on the left-hand side of a line.
Polygon leftOf(const Polygon& polygon, Vec2 through, Vec2 direction) {
    const auto side = [&](Vec2 p) { return direction.x * (p.y - through.y) - direction.y * (p.x - through.x); };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (side(from) >= 0) kept.push_back(from);
        if ((side(from) < 0) != (side(to) < 0))
            kept.push_back(from + (to - from) * (side(from) / (side(from) - side(to))));
    }
    return kept;
}

Vec2 handAt(float percentage) {
    const float angle = percentage / 50 * std::numbers::pi_v<float>;
    return {-std::sin(angle), std::cos(angle)};
}

} // namespace

void RadialTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

// Half a turn at a time, because a sector of at most half a turn is convex and two straight cuts make it.
void RadialTimer::draw(DrawList& list, const Paint& paint) {
    if (!frame()) return;
    const Rect& box = frame()->opaquePart;
    const Polygon whole{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
    for (float from = 0; from < percentage_; from += 50) {
        const float to = std::min(from + 50, percentage_);
        list.polygon(*frame(), leftOf(leftOf(whole, centre(), handAt(from)), centre(), -handAt(to)), paint);
    }
}

} // namespace qv
