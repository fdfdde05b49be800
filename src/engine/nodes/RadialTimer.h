#pragma once

#include "engine/nodes/Sprite.h"

namespace qv {

// A picture of which only a sector shows, swept about its centre anticlockwise from the top.
class RadialTimer final : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

private:
    void draw(DrawList& list, const Paint& paint) override;

    float percentage_ = 0;
};

} // namespace qv
