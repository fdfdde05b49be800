#pragma once

#include "foundation/dialogs/LayerWithTitle.h"
#include "level/Menus.h"

namespace qv {

// What the success and the failure dialog share: the level's title, a titled box, the advertisements, and the ways out.
class ResultLayer : public LayerWithTitle {
protected:
    struct Style {
        std::string_view boxTitleKey;
        std::string_view sound;
        std::string_view adSlot;
        float lift; // the panel stands this much higher, to leave room for the advertisement
    };

    ResultLayer(int level, Menus& menus, const Style& style);

    void goMenuScene(int toLevel, Menus::Arrival arrival = Menus::Arrival::Look);
    // Gives way to a level's start dialog, which leads to the map if it is closed.
    void offerLevel(int toLevel);

    const int levelIndex;
    const Ref<Node> box;

private:
    Menus& menus;
};

} // namespace qv
