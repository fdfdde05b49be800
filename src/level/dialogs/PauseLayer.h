#pragma once

#include "foundation/dialogs/LayerWithTitle.h"
#include "level/Menus.h"

namespace qv {

// The sound switches, and the two ways to leave a level unfinished.
class PauseLayer final : public LayerWithTitle {
public:
    PauseLayer(int level, Menus& menus);

private:
    void quitBtnTouchUpInside() { warn(true); }
    void retryBtnTouchUpInside() { warn(false); }
    void warn(bool isQuit);

    int level;
    Menus& menus;
};

// Reminds the player that leaving costs the life spent on the level.
class WarningLayer final : public ColorLayer {
public:
    WarningLayer(int level, Menus& menus, bool isQuit);

private:
    void cancelBtnTouchUpInside();
    void confirmBtnTouchUpInside();

    int level;
    Menus& menus;
    bool isQuit;
};

} // namespace qv
