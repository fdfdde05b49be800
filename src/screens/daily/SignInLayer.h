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

    struct PendingSignInCell {
        Ref<Sprite> cell;
        Ref<Sprite> connector; // back to the day before
        int specialNo = 0;     // which chest stands on the day, from 1; 0 on a plain day
    };

    void addDay(int day);
    static void paint(const PendingSignInCell& day, DayState state);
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
    std::vector<PendingSignInCell> pendingCells; // the days that the next press signs, or the day after today
    Ref<Node> playerPhoto;
    Ref<Button> signInBtn;
    Ref<Button> fullSignInBtn;
    MaskedInt fullSignInCost;
    Ref<Node> courseTap;
};

} // namespace qv
