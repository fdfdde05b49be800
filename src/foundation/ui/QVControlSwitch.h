#pragma once

#include <cstdint>

#include "engine/ui/Control.h"

namespace qv {

struct SwitchParts {
    Ref<Node> onNode; // the backgrounds of the two states
    Ref<Node> offNode;
    Ref<Node> thumb;
    Ref<Node> onLabel; // both labels are optional
    Ref<Node> offLabel;
};

// What a switch looks like with its thumb at some point of its way. Its origin is the switch's centre.
class QVControlSwitchNode final : public Node {
public:
    // Null without the two backgrounds and the thumb.
    static Ref<QVControlSwitchNode> create(SwitchParts parts);
    // Sizes the switch by its larger background and sets the thumb at the off end.
    bool initWithMaskNode(SwitchParts parts);

    float sliderXPosition() const { return parts.thumb->x(); }
    void setSliderXPosition(float x);
    float restingPosition(bool on) const { return on ? onPosition : offPosition; }

private:
    SwitchParts parts;
    float onPosition = 0;
    float offPosition = 0;
    float settledPosition = 0; // the end at which the thumb last rested
};

// An on/off switch that can be tapped or dragged. It starts on.
class QVControlSwitch final : public Control {
public:
    // Null without the two backgrounds and the thumb.
    static Ref<QVControlSwitch> create(SwitchParts parts);
    bool initWithMaskNode(SwitchParts parts);

    bool isOn() const { return on; }
    void setOn(bool state, bool animated = false); // always sends value-changed
    void setEnabled(bool enabled) override;

private:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    Vec2 locationFromTouch(const Touch& touch) const { return toLocal(touch.location); }

    Ref<QVControlSwitchNode> switchNode;
    bool on = true;
    bool moved = false;
    float initialTouchXPosition = 0; // from the thumb
    std::uint64_t touchedInFrame = 0;
};

} // namespace qv
