#pragma once

#include <string>

#include "engine/nodes/Layer.h"

namespace qv {

// The full-screen page: a tall panel that hangs on two ropes from the top bar. A subclass builds into `panel`.
class LayerFullScreen : public Layer {
public:
    LayerFullScreen(std::string title, bool showBottomBar);

    virtual void closeBtnTouchUpInside();

    bool closeLocked = false; // closing does nothing, as while a reward flies
    Ref<Node> panel;
    Ref<Node> bottomBar; // a strip under the panel

private:
    void addPanel(bool showBottomBar);
    void addTopBar(std::string title);
    void addCorners();
};

} // namespace qv
