#pragma once

#include "engine/nodes/Layer.h"
#include "level/Menus.h"

namespace qv {

class Scene;

// The ways between the levels and everything around them.
class GameMenus final : public Menus {
public:
    static GameMenus& getInstance();

    // The world map at the next level to play; null when it cannot be built.
    static Ref<Scene> home();

    void showMap(int level, Arrival arrival) override;
    Ref<Node> levelStartDialog(int level, Callback closeCallback) override;
    Ref<Node> store() override;
};

} // namespace qv
