#pragma once

#include <string>

#include "engine/nodes/Layer.h"

namespace qv {

// The modal dialog: a titled panel over a dimmed screen. A subclass builds its content into `panel`.
class LayerWithTitle : public ColorLayer {
public:
    LayerWithTitle(std::string title, float panelHeight, bool closeButton = true);

    virtual void closeBtnTouchUpInside();

    bool animated = true;     // pops in and shrinks away; cleared by a creator who wants it there at once
    bool closeLocked = false; // closing does nothing, as while a reward flies
    const Ref<Node> panel;

protected:
    void onEnter() override;
};

} // namespace qv
