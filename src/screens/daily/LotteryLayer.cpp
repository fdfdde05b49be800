/*
 * Runs the prize wheel from payment to prize. A tap pays and starts the spin, which draws the
 * prize first and then turns the wheel to it; the end of each animation leads on to the next step,
 * through `reveal` and `deliver` to `showNext`. The dialog is never reset: a new one takes its
 * place after a spin or when the countdown ends.
 */
#include "screens/daily/LotteryLayer.h"

#include <cmath>
#include <cstdint>

#include "data/online/Player.h"
#include "data/props/PropsInfo.h"
#include "data/props/PropsPackage.h"
#include "data/rewards/Rewards.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "screens/daily/Days.h"

namespace qv {
namespace {

constexpr int spinPrice = 40;
constexpr int diamondPrize = 20;
constexpr float fullTurn = 360;
constexpr int turnsPerSpin = 11;
constexpr float degreesPerSecond = 720;
constexpr std::string_view hubPicture = "window-turn-btn.png";

// The countdown keeps a reference to this, so it has to outlast each single dialog.
std::int64_t lotteryRemainSeconds = 0; // to the next free spin, shared by every wheel

// The days run on from the first free spin, whenever in its day each later one is taken.
std::int64_t startOfToday() {
    const auto latest = Player::getLotteryLatestTime();
    const auto now = Player::getServerTime();
    // With a latest spin at 1000 and the time at 174300, two days and 500 seconds later, this
    // gives 173800, which is 1000 plus two whole days. The result is always before now and at most
    // a day back, so storing it leaves no second free spin due at once. The 1 puts the exact end
    // of a day in the day before, as `isFreeSpinDue` does with its strict comparison.
    return latest == 0 ? now : now - 1 - (now - 1 - latest) % secondsPerDay;
}

} // namespace

LotteryLayer::LotteryLayer(float startRotation) : DailyDialog("Lottery") {
    background = putAtTop(sprite("window-turn-bg.png"));
    lightSprite = background->addCentred(sprite("window-turn-light.png"));
    wheelSprite = background->addCentred(sprite("window-turn-mg.png"));
    wheelSprite->setRotation(startRotation);
    addSpinButton();

    if (!serverTimeKnown || isFreeSpinDue()) return;
    const auto time = background->addAt(bodyLabel("", FontSize::medium), {background->width() / 2, -15});
    time->setAnchor(Anchor::top);
    countDown(*time, "LotteryFreeTime", Player::getLotteryLatestTime() + secondsPerDay, lotteryRemainSeconds);
    freeTimeLabel = time;
}

void LotteryLayer::addSpinButton() {
    spinButton = background->addCentred(make<Button>(hubPicture, [this] { lotteryBtnTouchUpInside(); }));
    spinButton->setZoomOnTouch(false);
    // The word moves up to leave room for the terms below it, and stays in the middle when there
    // are none.
    spinButton->addAtFraction(label(localized("Start"), 40), {0.5f, serverTimeKnown ? 0.57f : 0.5f});
    if (!serverTimeKnown) return;

    constexpr float termsHeight = 0.43f;
    if (isFreeSpinDue()) {
        spinButton->addAtFraction(label(localized("Free"), FontSize::medium), {0.5f, termsHeight});
    } else {
        spinButton->addAt(rowOf({{sprite(PriceStyle().icon)}, {label(std::to_string(spinPrice)), 5}}),
                          {spinButton->width() / 2 - 1, termsHeight * spinButton->height()});
    }
    if (CourseUtils::isNeedCourse(CourseIdx::Lottery)) spinButton->addCentred(CourseUtils::createCourseTap());
}

void LotteryLayer::lotteryBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // The server is checked before anything is paid, and the tutorial counts as done only once a
    // spin has been paid for.
    if (!hasServerOrSaysSo() || !payForSpin()) return;
    CourseUtils::setOver(CourseIdx::Lottery);
    spin();
}

bool LotteryLayer::payForSpin() {
    // Stores the start of the current day, not the moment of the tap, so a late spin does not push
    // back the next one. If the time cannot be stored, there is no spin.
    if (isFreeSpinDue()) return Player::setLotteryLatestTime(startOfToday());
    // With 39 diamonds the store opens and nothing is taken; the player has to tap again after
    // buying.
    return affordsOrOpensStore(spinPrice) && PropsInfo::changeNumOfProps(PropsType::Diamonds, -spinPrice);
}

void LotteryLayer::spin() {
    // Nothing here unlocks it again, since the dialog is replaced once the prize has been
    // delivered.
    closeLocked = true;
    if (freeTimeLabel) freeTimeLabel->remove(); // and with it the countdown, which must not cut the spin short
    // A plain sprite with the same picture takes the button's place, so a second tap cannot start
    // another spin.
    spinButton->remove();
    const auto hub = background->addCentred(sprite(hubPicture));
    const auto picture = hub->addCentred(sprite("window-turn-unknown.png"));
    // The light steps round and wraps from a full turn to its first step.
    lightSprite->run(forever(sequence(delay(1.f / 24), [this] {
        // A step is 22.5 degrees, so at 24 steps a second the light goes round in two thirds of a
        // second. Multiples of 22.5 are exact in a float, which lets the comparison with a full
        // turn work.
        constexpr float step = fullTurn / 16;
        const float angle = lightSprite->rotation();
        lightSprite->setRotation(angle == fullTurn ? step : angle + step);
    })));
    AudioEngine::playEffect(spinSound);

    const auto prizes = Rewards::lotteryRewards();
    auto random = seededRandomEngine();
    const int slot = randomInt(random, 0, static_cast<int>(prizes.size()) - 1);
    const float slotCentre = (slot + 0.5f) * fullTurn / prizes.size();
    // Taking off the present rotation makes the wheel stop at the same place for a slot, wherever
    // it started. If there were 8 prizes, slot 2 would have its centre at 112.5 degrees: from 0
    // the wheel turns by 3960 - 112.5 = 3847.5, and from 247.5 by 3600, and both end at 3847.5.
    const float angle = turnsPerSpin * fullTurn - slotCentre - wheelSprite->rotation();
    // The time follows from the angle, so 720 degrees a second is the average and the easing only
    // spreads it. The prize is copied into the callback, because the list ends with this function.
    wheelSprite->run(sequence(rotateBy(angle / degreesPerSecond, angle, Ease::CircInOut),
                              [this, hub, picture, prize = prizes[slot]] { reveal(*hub, picture, prize); }));
}

void LotteryLayer::reveal(Node& hub, const Ref<Sprite>& picture, PropsType prize) {
    constexpr float beat = 1.f / 6;
    constexpr float faint = 77;
    const auto flash = hub.addCentred(sprite("window-turn-result.png"));
    flash->setScale(0.3f);
    flash->setOpacity(faint);
    // The picture changes from unknown to the prize when the flash is at its brightest. Then the
    // flash grows on and fades while the prize swells, and the prize shrinks back before it is
    // delivered.
    flash->run(sequence(together(scaleTo(beat, 2), fadeIn(beat)),
                        on(picture, showPicture(PropsInfo::getSpriteName(prize, PropsSize::Medium))),
                        together(scaleTo(beat, 3), fadeTo(beat, faint), on(picture, scaleTo(beat, 2))), hide(),
                        on(picture, sequence(delay(beat), scaleTo(beat, 1), hide())),
                        [this, picture, prize] { deliver(*picture, prize); }));
}

void LotteryLayer::deliver(Node& picture, PropsType prize) {
    // Only `showNext` is bound to the life of the dialog. The prize is credited outside that
    // guard, so it does not depend on the dialog still being there.
    PropsPackage::getInstance().putIntoPackage(
        {{prize, PropsSize::Medium, picture.worldPosition()}}, [prize, next = whileAlive([this] { showNext(); })] {
            PropsInfo::changeNumOfProps(prize, prize == PropsType::Diamonds ? diamondPrize : 1);
            next();
        });
}

// After a spin the wheel stands where it stopped.
void LotteryLayer::showNext() {
    // A rotation of 3847.5 is passed on as 247.5. Unreduced, it would be taken off the next spin's
    // angle, and the same slot again would leave the wheel no way to turn.
    replaceWith(make<LotteryLayer>(std::fmod(wheelSprite->rotation(), fullTurn)));
}

// When the countdown ends, the wheel starts again from the top.
void LotteryLayer::refresh() {
    replaceWith(make<LotteryLayer>());
}

} // namespace qv
