#pragma once

#include <cmath>
#include <cstddef>
#include <utility>

namespace qv {

// Hands out the places of a centred row of target icons, spaced as five of them would be across the whole width.
class TargetRow final {
public:
    TargetRow(float width, float iconWidth, std::size_t icons)
        : pitch(iconWidth + std::ceil((width - 5 * iconWidth) / 6)), x((width - pitch * (icons - 1.f)) / 2) {}

    float nextX() { return std::exchange(x, x + pitch); }

private:
    float pitch;
    float x;
};

} // namespace qv
