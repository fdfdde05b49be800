#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// The ways out of a level. The screens implement it.
class Menus {
public:
    enum class Arrival { Look, Select }; // Select also opens the level's dialog

    virtual ~Menus() = default;

    // Goes through the splash to the world map, centred on a level.
    virtual void showMap(int level, Arrival arrival = Arrival::Look) = 0;
    // The level-start dialog, without its pop-in. `closeCallback` may be empty.
    virtual Ref<Node> levelStartDialog(int level, Callback closeCallback) = 0;
    virtual Ref<Node> store() = 0;
};

} // namespace qv
