/*
 * Routes the node's raw touch callbacks to virtual methods, so that a subclass overrides just the
 * stages it needs, while claim decides at the start of a touch whether the control takes it.
 */
#include "engine/ui/Control.h"

namespace qv {

Control::Control() {
    setAnchor(Anchor::centre);
    onTouch({.began = [this](const Touch& touch) { return claim(touch); },
             .moved = [this](const Touch& touch) { touchMoved(touch); },
             .ended = [this](const Touch& touch) { touchEnded(touch); },
             .cancelled = [this](const Touch& touch) { touchCancelled(touch); },
             .wheel = [](float) { return false; }});
}

bool Control::claim(const Touch& touch) {
    // A disabled control reports a miss even for a touch inside its bounds.
    if (!enabled_ || !contains(touch.location)) {
        touchMissed();
        return false;
    }
    touchBegan(touch);
    return true;
}

void Control::sendValueChanged() const {
    if (valueChanged) valueChanged();
}

} // namespace qv
