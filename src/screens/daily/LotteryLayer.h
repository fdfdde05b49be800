#pragma once

#include "data/props/PropsType.h"
#include "screens/daily/DailyDialog.h"

namespace qv {

class Button;
class Sprite;

// The prize wheel: one free spin a day, and any number for diamonds.
class LotteryLayer final : public DailyDialog {
public:
    static constexpr std::string_view spinSound = "lottery";

    explicit LotteryLayer(float startRotation = 0);

private:
    void addSpinButton();
    void lotteryBtnTouchUpInside();
    bool payForSpin();
    void spin();
    void reveal(Node& hub, const Ref<Sprite>& picture, PropsType prize);
    void deliver(Node& picture, PropsType prize);
    void showNext();
    void refresh() override;

    Ref<Node> background;
    Ref<Node> lightSprite;
    Ref<Node> wheelSprite;
    Ref<Node> freeTimeLabel;
    Ref<Button> spinButton;
};

} // namespace qv
