#pragma once

#include <vector>

#include "data/MaskedInt.h"
#include "screens/daily/DailyDialog.h"
#include "screens/daily/SignInCycle.h"

namespace qv {

class Button;
class Sprite;

// The daily sign-in: a winding path of days along which the player's photo walks, one day and one gift at a time.
class SignInLayer final : public DailyDialog {
public:
    SignInLayer();

    void closeBtnTouchUpInside() override;

private:
    enum class DayState { Signed, Pending, Future };

    struct Cell {
        Ref<Sprite> mark;
        Ref<Sprite> connector; // back to the day before
    };

    void addDay(int day);
    void paintDay(int day, DayState state);
    void showGift(int day);
    void addButtons();
    void addCountdown();

    void signInBtnTouchUpInside();
    void fullSignInBtnTouchUpInside();
    void startOver();
    void collect(float secondsPerStep);
    void finishCourse();
    void refresh() override;

    const SignInCycle cycle = SignInCycle::load();
    std::vector<Cell> cells; // by day
    Ref<Node> playerPhoto;
    Ref<Button> signInBtn;
    Ref<Button> fullSignInBtn;
    MaskedInt fullSignInCost;
    Ref<Node> courseTap;
};

} // namespace qv
