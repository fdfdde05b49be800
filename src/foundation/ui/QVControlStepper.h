#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Control.h"

namespace qv {

// A number between two bounds, with a minus and a plus button that repeat while they are held.
class QVControlStepper final : public Control {
public:
    QVControlStepper(Ref<Sprite> minus, Ref<Sprite> plus, Ref<Label> label, Ref<Node> background, int decimals);

    double getValue() const { return value; }
    // These three clamp the value and send value-changed.
    void setValue(double newValue) { setValueWithSendingEvent(newValue, true); }
    void setMinimumValue(double minimum);
    void setMaximumValue(double maximum);
    void setValueWithSendingEvent(double newValue, bool send);

    void setStepValue(double step) { stepValue = step; }
    bool getAutorepeat() const { return autorepeat; }
    void setAutorepeat(bool on) { autorepeat = on; }

    const Ref<Sprite> minusSprite;
    const Ref<Sprite> plusSprite;
    const Ref<Label> valueLabel;
    const Ref<Node> backgroundNode;

private:
    enum class Part { Minus, Plus, None };

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    void updateLayoutUsingTouchLocation(Vec2 world);
    void press(Part part);
    void letGo();
    void step();
    void startAutorepeat();
    void autorepeatTick();
    void stopAutorepeat();

    double value = 0;
    double minimumValue = 0;
    double maximumValue = 100;
    double stepValue = 1;
    int decimals;
    bool autorepeat = true;
    int autorepeatCount = 0; // ticks since the press
    bool touchInsideFlag = false;
    Part touchedPart = Part::None;
};

} // namespace qv
