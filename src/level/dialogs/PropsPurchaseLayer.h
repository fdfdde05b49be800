#pragma once

#include "data/props/PropsType.h"
#include "foundation/dialogs/LayerWithTitle.h"
#include "level/Menus.h"

namespace qv {

class Button;
class Label;
class QVControlStepper;
class Sprite;
class Timeline;

// Sells any number of one prop for diamonds, and shows what it does. It stays open after a purchase.
class PropsPurchaseLayer final : public LayerWithTitle {
public:
    PropsPurchaseLayer(PropsType type, Menus& menus);

    void closeBtnTouchUpInside() override;

    Callback closeCallback;

private:
    void addOffer();
    void addDemonstration();
    void addPurchaseButton();
    void numStepperValueChanged();
    void playBtnTouchUpInside();
    void purchaseBtnTouchUpInside();
    void deliver();
    int quantity() const;
    int price() const;

    PropsType propsType;
    Menus& menus;
    Ref<Node> propsBg;
    Ref<QVControlStepper> numStepper;
    Ref<Button> purchaseButton;
    Ref<Sprite> priceIcon;
    Ref<Label> priceLabel;
    Ref<Timeline> demoTimeline;
    Ref<Node> demoCover;
};

} // namespace qv
