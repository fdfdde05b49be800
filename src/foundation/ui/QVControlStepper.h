#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Control.h"

namespace qv {

// A number between two bounds, with a minus and a plus button that repeat while they are held.
class QVControlStepper final : public Control {
public:
    // Null when a part is missing. The value shows with that many decimals.
    static Ref<QVControlStepper> create(Ref<Sprite> minus, Ref<Sprite> plus, Ref<Label> label, Ref<Node> background,
                                        int decimals);
    // Takes the parts and lays them out: the buttons at the ends of the background, the label in its middle.
    bool initWithMinusSpriteAndPlusSprite(Ref<Sprite> minus, Ref<Sprite> plus, Ref<Label> label, Ref<Node> background,
                                          int decimals);

    double getValue() const { return value; }
    // These three clamp the value and send value-changed.
    void setValue(double newValue) { setValueWithSendingEvent(newValue, true); }
    void setMinimumValue(double minimum);
    void setMaximumValue(double maximum);
    void setValueWithSendingEvent(double newValue, bool send);

    void setStepValue(double step) { stepValue = step; }
    bool getAutorepeat() const { return autorepeat; }
    void setAutorepeat(bool on) { autorepeat = on; }

    // A new part takes the place of the one before it.
    const Ref<Sprite>& getMinusSprite() const { return minusSprite; }
    void setMinusSprite(Ref<Sprite> sprite);
    const Ref<Sprite>& getPlusSprite() const { return plusSprite; }
    void setPlusSprite(Ref<Sprite> sprite);
    const Ref<Label>& getValueLabel() const { return valueLabel; }
    void setValueLabel(Ref<Label> label); // which shows the value at once
    const Ref<Node>& getBackgroundNode() const { return backgroundNode; }
    void setBackgroundNode(Ref<Node> node);

private:
    enum class Part { Minus, Plus, None };

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    template <class Kind>
    void replacePart(Ref<Kind>& part, Ref<Kind> given, int z = 0);
    void updateLayoutUsingTouchLocation(Vec2 world);
    void press(Part part);
    void letGo();
    void step();
    void startAutorepeat();
    void autorepeatTick();
    void stopAutorepeat();

    double value = 0;
    bool autorepeat = true;
    double minimumValue = 0;
    double maximumValue = 100;
    double stepValue = 1;
    bool touchInsideFlag = false;
    Part touchedPart = Part::None;
    int autorepeatCount = 0;            // ticks since the press
    std::string valueFormat = "{:.2f}"; // of the label
    Ref<Sprite> minusSprite;
    Ref<Sprite> plusSprite;
    Ref<Label> valueLabel;
    Ref<Node> backgroundNode;
};

} // namespace qv
