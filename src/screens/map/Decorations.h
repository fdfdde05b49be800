#pragma once

#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"

namespace qv {

// Gives a sky picture fresh clouds, and now and then a rainbow or a bird. The generator must outlast the picture.
void setBGCould(Node& picture, RandomEngine& random);

// Rises over the screen from time to time, once the map shows the sky.
class Balloon final : public Sprite {
public:
    explicit Balloon(RandomEngine& random);

    bool inTheSky = false;

private:
    void tick();
    void takeOff();

    RandomEngine& random;
};

} // namespace qv
