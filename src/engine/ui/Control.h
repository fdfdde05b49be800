#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// Something that the player operates. It is placed by its centre, and while enabled it swallows the touches that begin
// inside it.
class Control : public Node {
public:
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    void onValueChanged(Callback listener) { valueChanged = std::move(listener); }
    void sendValueChanged() const;

protected:
    Control();

    virtual void touchBegan(const Touch&) {}
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    virtual void touchMissed() {} // one began outside, and nothing in front swallowed it

private:
    bool claim(const Touch& touch);

    Callback valueChanged;
    bool enabled_ = true;
};

} // namespace qv
