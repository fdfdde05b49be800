/*
 * Builds the bar at the top of a level and keeps its numbers up to date. The score panel has to
 * come first, because the gauge, the target strip and bottomEdge measure it, and moveGauge needs
 * both the gauge and the score label. showScore lights the stars and then calls moveGauge, which
 * leaves the stars alone. The stars and the gauge both go by gaugeShare, so the arc reaches a star
 * at the score that earns it.
 */
#include "level/hud/TopBar.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Button.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"
#include "level/Sounds.h"
#include "level/board/Digits.h"
#include "level/board/LevelNames.h"
#include "level/effects/Motions.h"
#include "level/hud/TargetRow.h"

namespace qv {
namespace {

constexpr float notchStrip = 22;
constexpr float iconScale = 0.8f;

// The gauge is an arc between these shares of a turn. Its end stands for the third star.
constexpr float gaugeStart = 0.439f;
constexpr float gaugeEnd = 0.78f;

Ref<Label> counter(int number, float fontSize) {
    auto digits = label(std::to_string(number), fontSize, Palette::highlight);
    digits->setBold(true);
    return digits;
}

} // namespace

TopBar::TopBar(Level& level, Callback onPause)
    : topInset(CommonUtils::designiPhoneX() ? CommonUtils::designMarginTop() - notchStrip : 0),
      starScores(level.starScores),
      bar(add(CommonUtils::createTopBarSprite())) {
    bar->setPosition({width() / 2, height() - bar->height() / 2});
    addScorePanel(level);
    addGauge();
    addScoreBox();

    // The touch area is much larger than the picture. Without an inset, a bar 150 high puts the
    // button's centre at 104 with 104 below it, so it reaches down to the bar's lower edge.
    const auto pause = make<Button>(Size{117, (bar->height() - 46) * 2}, std::move(onPause));
    bar->addAt(pause, {bar->width() - 39, bar->height() - 46 - topInset})->addCentred(sprite("play-pause.png"));
    addTargetBar(level.targets, *pause);

    if (CommonUtils::designiPhoneX()) {
        bar->addAt(nineSlice("game-top-fg.png", {384, 1, 10, 1}, {width(), notchStrip}),
                   {width() / 2, bar->height() - topInset});
    }
    moveGauge(level.score); // the stars light only as points come, even those that a level gives for nothing
}

void TopBar::addScorePanel(const Level& level) {
    scorePanel = bar->add(sprite("game-score-bg.png"));
    scorePanel->setPosition({scorePanel->width() / 2, bar->height() - scorePanel->height() / 2 - topInset});
    const auto number = label(localized("Level", level.index + 1), FontSize::tiny, Palette::highlight);
    constexpr Vec2 numberPlace{50, 145};
    // Centred there, it stays on the panel up to twice its distance from the panel's left edge.
    shrinkToFit(*scorePanel->addAt(number, numberPlace), 2 * numberPlace.x);
    stepsLabel = scorePanel->addAt(counter(level.steps, 64), {50, 95});
}

void TopBar::addGauge() {
    const auto track = sprite("game-score-pro.png");
    const Vec2 centre{scorePanel->width() - track->width() / 2, track->height() / 2};
    // The same picture is used twice at one centre: tinted as the empty track, and over it the
    // timer that fills with the score.
    scorePanel->addAt(track, centre)->setColor({21, 71, 59});
    scoreGauge = scorePanel->addAt(make<RadialTimer>("game-score-pro.png"), centre);

    const float radius = track->height() / 2 - 20;
    for (std::size_t star = 0; star < starMarks.size(); ++star) {
        // The angle starts at the top and turns to the left: a quarter turn points left, half a
        // turn down. The third star always sits at 0.78 of a turn, on the right and slightly above
        // the centre.
        const float angle = gaugeShare(starScores[star]) * 2 * std::numbers::pi_v<float>;
        starMarks[star] =
            scorePanel->addAt(sprite("common-star-1.png"), centre + radius * Vec2(-std::sin(angle), std::cos(angle)));
    }
}

void TopBar::addScoreBox() {
    const auto box = bar->addAt(nineSlice("common-box-bottom.png", {59, 23, 2, 1}, {280, 74}), {bar->width() / 2, -3});
    scoreLabel = box->addAt(counter(0, FontSize::normal), {box->width() / 2, 46});
    const auto sign = bar->addAt(sprite("game-double.png"), box->position() + Vec2(box->width() / 2 + 6, 6));
    doubleMark = sign->addCentred(sprite("game-double-mark.png"));
    doubleMark->setVisible(false);
}

void TopBar::addTargetBar(Targets& targets, const Node& pauseButton) {
    // The picture's edge counts here and not the button's, which is far wider and would push the
    // strip to the left.
    const float pauseLeft = pauseButton.x() - pictureSize("play-pause.png").width / 2;
    const auto strip = bar->addAt(nineSlice("play-target-bg.png", {46, 36, 1, 2}, {bar->width() * 512 / 768, 74}),
                                  {(scorePanel->width() + pauseLeft) / 2, pauseButton.y()}, 1);
    TargetRow row(strip->width(), cellSize * iconScale, targets.size());
    for (auto& [type, target] : targets) {
        // The nodes are stored in the level's own targets, where other parts of the level, such as
        // TargetLayer, find them.
        target.icon = strip->addAt(sprite(GameUtils::targetSpriteFrameName(type)), {row.nextX(), strip->height() / 2});
        target.icon->setScale(iconScale);
        target.doneMark = target.icon->addAtFraction(sprite("play-target-over.png"), {0.8f, 0.2f});
        target.doneMark->setVisible(false);
        target.countLabel = addCountDigits(*target.icon, type, target.target);
    }
}

// The panel hangs below the inset, so both are taken off the height, with 30 more as a margin.
float TopBar::bottomEdge() const {
    return height() - (topInset + scorePanel->height() + 30);
}

float TopBar::gaugeShare(int score) const {
    // With 10000 points for the third star, a score of 0 gives 0.439, 5000 about 0.61 and 10000
    // gives 0.78. The last star score is a divisor and must not be zero.
    return static_cast<float>(score) * (gaugeEnd - gaugeStart) / static_cast<float>(starScores.back()) + gaugeStart;
}

void TopBar::showScore(int score) {
    // The loop ends at the first star out of reach, so starScores must ascend. One large gain can
    // light several stars.
    for (std::size_t star = 0; star < starMarks.size() && score >= starScores[star]; ++star) {
        // Taking the mark out of its slot makes each star light only once; later calls find null
        // there and go on to the next star.
        const auto mark = std::exchange(starMarks[star], nullptr);
        if (!mark) continue;
        mark->setPicture("common-star-2.png");
        mark->run(flash(*mark, mark->centre(), playFrames("game-star", 7)));
        AudioEngine::playEffectOneByOne(Sound::getStar);
    }
    moveGauge(score);
}

void TopBar::moveGauge(int score) {
    scoreGauge->setPercentage(gaugeShare(score) * 100);
    scoreLabel->setText(std::to_string(score));
}

void TopBar::showSteps(int steps) {
    stepsLabel->setText(std::to_string(steps));
}

void TopBar::warnOfSteps(bool few) {
    // A running action on the label means that the warning is on. Repeated calls therefore neither
    // restart the pulse nor replay the sound, but any other action put on stepsLabel would be
    // taken for the warning.
    if (few == (stepsLabel->actionCount() > 0)) return;
    if (few) {
        AudioEngine::playEffect(Sound::fewSteps);
        stepsLabel->run(forever(pulse(1.2f, 1.f / 3)));
    } else {
        stepsLabel->stopActions();
        // The pulse may have been stopped halfway, at a size other than 1.
        stepsLabel->setScale(1);
    }
}

} // namespace qv
