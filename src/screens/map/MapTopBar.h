#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// The player's lives, diamonds and stars along the top of the map. Each opens its dialog over the running scene.
class MapTopBar final : public Node {
public:
    MapTopBar();

    float bottomEdge() const;

private:
    void addLives();
    void addDiamonds();
    void addStars();

    void livesBtnTouchUpInside();
    void coinsBtnTouchUpInside();
    void starsBtnTouchUpInside();

    float rowY;
};

} // namespace qv
