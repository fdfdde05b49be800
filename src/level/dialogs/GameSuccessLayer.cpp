/*
 * Stores a won level's result and then builds the dialog around it. The constructor calls
 * recordWin first, because the former best score it returns decides the score's position, the
 * record mark and the change to the cached ranking. The star animations run one after another, and
 * the record mark follows the last earned star. The ways out lead to the map or to the next
 * level's start dialog, depending on how far the player has got.
 */
#include "level/dialogs/GameSuccessLayer.h"

#include "data/progress/AchievementInfo.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/LifeUtils.h"
#include "data/progress/PassInfo.h"
#include "data/progress/TaskInfo.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Particles.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/host/Ads.h"
#include "foundation/host/Device.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Labels.h"
#include "level/Sounds.h"
#include "level/dialogs/Podium.h"

namespace qv {
namespace {

constexpr int allStars = 3;
constexpr Color starGold{251, 229, 128};

const ParticleConfig starBurst{.picture = "game-star.png",
                               .blend = Blend::Additive,
                               .count = 36,
                               .duration = 0.4f,
                               .life = {0.4f, 0.1f},
                               .startSize = {44, 16},
                               .endSize = {20, 8},
                               .spin = {0, 300},
                               .startColor = starGold,
                               .endColor = {starGold.r, starGold.g, starGold.b, 0},
                               .speed = {360, 90}};

const ParticleConfig starGlow{.picture = "game-light.png",
                              .blend = Blend::Additive,
                              .count = 15,
                              .life = {1.4f, 0.4f},
                              .startSize = {6, 4},
                              .endSize = {40, 12},
                              .startColor = starGold,
                              .positionVariance = {55, 50},
                              .speed = {14, 8}};

// Returns the best score before this one, which is 0 for a first win.
int recordWin(const Level& level) {
    auto& results = PassInfo::getInstance();
    auto& tasks = TaskInfo::getInstance();
    auto& achievements = AchievementInfo::getInstance();
    // Has to be read before results.pass stores the new stars. The index is checked first because
    // levels from the passed count on have no entry: with 5 passed levels, index 4 is looked up
    // and index 5 counts as 0 stars.
    const int starsBefore = level.index < results.getPassedNum() ? results.getPassed()[level.index].stars.value() : 0;

    LifeUtils::renewOneLife();
    const int best = results.pass(level.index, level.stars(), level.score);
    // A former best of 0 stands for a first win, so replays add nothing to the task for new
    // levels.
    if (best == 0) tasks.realizeDailyTask(DailyTaskType::WinNewLevels, 1);
    // Counts only the step up to three stars: 2 before and 3 now counts, 3 before and 3 now does
    // not.
    if (level.stars() == allStars && starsBefore < allStars) {
        tasks.realizeDailyTask(DailyTaskType::ThreeStars, 1);
        achievements.realizeAchievement(AchievementType::ThreeStars, 1);
    }
    if (level.board.butterflyKeeper) achievements.realizeAchievement(AchievementType::Butterfly, 1);
    return best;
}

// Wraps the call so that the effect plays when a sequence reaches it, not while the sequence is
// being built. Only a view of the name is kept, so its characters must outlive the action.
Action sound(std::string_view name) {
    return [name] { AudioEngine::playEffect(name); };
}

// The star slams down onto its slot, bursts, and keeps glowing.
Action lightStar(Node& panel, const Node& slot, int number) {
    // The slot's own scale is the final size, so the star starts four times as large and lands
    // covering the slot, also on the smaller outer ones.
    const float scale = slot.scale().x;
    const auto star = panel.addAt(sprite("window-success-star2.png"), slot.position(), 1);
    star->setRotation(slot.rotation());
    star->setScale(4 * scale);
    star->setVisible(false);
    // The action refers to the config instead of copying it. That works because both configs
    // passed here are constants of the file; one made on the spot would be gone when the action
    // runs.
    const auto emit = [&star = *star](const ParticleConfig& config) {
        return Action([&star, &config] { star.addCentred(make<Particles>(config)); });
    };
    // One star takes 1/3 + 1/12 + 1/3 = 0.75 seconds, the last third being the delay beside the
    // burst. The starting delay is a multiple of the same 0.75, so star 1 appears just as star 0
    // has finished, and star 2 after 1.5 seconds. Changing one of these times means changing the
    // other.
    return on(star, sequence(delay(0.75f * number), show(), sound(Sound::stars[number]), scaleTo(1.f / 3, scale),
                             scaleTo(1.f / 12, 0.9f * scale),
                             together(scaleTo(1.f / 24, scale), emit(starBurst), delay(1.f / 3)), emit(starGlow)));
}

} // namespace

GameSuccessLayer::GameSuccessLayer(const Level& level, Menus& menus)
    : ResultLayer(level.index, menus, {.boxTitleKey = "NowScore", .sound = Sound::win, .adSlot = "1", .lift = 150}),
      score(level.score) {
    // Everything below depends on this value, and it can't be fetched later, since the new result
    // is stored by then.
    const int best = recordWin(level);
    addScore(best);
    // An equal score is no record. addRecordMark is called only for a record, as it already puts
    // the hidden mark on the panel before it returns the action that shows it.
    addStars(level.stars(), score > best ? addRecordMark() : delay(0));
    addButtons();
    addRanking(score > best);
}

void GameSuccessLayer::addScore(int best) {
    // Without a former best the score stands alone near the middle of the box; otherwise it moves
    // up to make room for the line below it.
    box->addAtFraction(make<CharMapLabel>(std::to_string(score), "digit-game-ss.png", Size{57, 75}),
                       {0.5f, best == 0 ? 0.45f : 0.6f});
    if (best != 0) box->addAtFraction(label(localized("HistoryScore", best)), {0.5f, 0.25f});
}

// Returns what stamps it onto the box's corner.
Action GameSuccessLayer::addRecordMark() {
    const auto mark = sprite("window-success-new.png");
    mark->addCentred(label(localized("New"), FontSize::tiny));
    const Rect bounds = box->boundingBox();
    panel->addAt(mark, {bounds.x + mark->width() / 4, bounds.top() - mark->height() / 4}, 2);
    mark->setScale(4);
    // Stays hidden until the returned action runs, which is after the last earned star.
    mark->setVisible(false);
    return on(mark, sequence(sound(Sound::highScore), show(), scaleTo(1.f / 3, 1), sound(Sound::cheer)));
}

void GameSuccessLayer::addStars(int stars, const Action& afterTheLast) {
    for (int number = 0; number < allStars; ++number) {
        // Runs through -1, 0 and 1 for left, middle and right. The outer slots are 40 lower, a
        // tenth smaller and tilted by 20 degrees to their own side, while the middle one stays
        // upright.
        const float side = number - 1.f;
        const auto slot = panel->add(sprite("window-success-star1.png"));
        slot->setPosition({Panel::width / 2 + side * (slot->width() + 10), panel->height() - (side == 0 ? 228 : 268)});
        slot->setScale(side == 0 ? 1 : 0.9f);
        slot->setRotation(20 * side);
        // Each earned star gets its own sequence, and the delay within lightStar puts them in
        // order. Only the last one carries the extra action: with 2 stars that is number 1.
        if (number < stars)
            run(sequence(lightStar(*panel, *slot, number), number == stars - 1 ? afterTheLast : delay(0)));
    }
}

void GameSuccessLayer::addButtons() {
    panel->addAt(blueButton("Flaunt", [this] { shareBtnTouchUpInside(); }), buttonRowLeft());
    const auto next = panel->addAt(greenButton("Next", [this] { nextBtnTouchUpInside(); }), buttonRowRight());
    if (teachesNext()) next->addCentred(CourseUtils::createCourseTap(), 1);
}

void GameSuccessLayer::addRanking(bool newRecord) {
    auto& rankings = RankInfo::getInstance();
    if (const auto cached = rankings.ranks.find(levelIndex);
        cached != rankings.ranks.end() && !cached->second.empty()) {
        // Edits the cached list in place, so the podium built below already shows the player's new
        // row. The stored place counts from 1.
        if (const auto place = newRecord ? enterOwnScore(cached->second, score) : std::nullopt)
            rankings.myRanks[levelIndex] = *place;
        const auto bar = podium(cached->second);
        addAt(bar, {width() / 2, CommonUtils::designMarginBottom() + AdUtils::bannerHeight() + bar->height() / 2});
        // The panel moves up by half the bar's height to make room for the strip at the bottom.
        panel->setPosition(panel->position() + Vec2(0, bar->height() / 2));
    }
    // Comes last because the podium above is still built from this level's cached ranking.
    if (newRecord) rankings.clearRank(levelIndex);
}

// Asked twice: when the button is made, to add the tap hint, and when it is pressed, to mark the
// lesson as done.
bool GameSuccessLayer::teachesNext() const {
    return levelIndex == 0 && CourseUtils::isNeedCourse(CourseIdx::NextLevel);
}

void GameSuccessLayer::shareBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // The daily task is credited in the callback handed to share, not by the tap itself. Levels
    // count from 0 in the code, so the text gets the index plus 1.
    CommonUtils::share(localized("PassedShareWord", localized("AppName"), levelIndex + 1, score),
                       [] { TaskInfo::getInstance().realizeDailyTask(DailyTaskType::Share, 1); });
}

void GameSuccessLayer::nextBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (teachesNext()) CourseUtils::setOver(CourseIdx::NextLevel);

    const int next = levelIndex + 1;
    // Only the first level not yet passed is offered directly. With 5 levels passed, winning index
    // 4 gives next = 5 and goes on, while replaying index 2 gives 3 and returns to the map. Beyond
    // the last level there is nothing to offer either.
    if (next != PassInfo::getInstance().getPassedNum() || next >= LevelGroup::getMaxLevel()) {
        goMenuScene(levelIndex);
    } else if (LevelGroup::getInstance().isLocked(LevelGroup::getGroupIndex(next))) {
        // A level in a locked group can't be started from here, so the map opens at it instead of
        // its start dialog.
        goMenuScene(next, Menus::Arrival::Select);
    } else {
        offerLevel(next);
    }
}

void GameSuccessLayer::closeBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // After the last level this index is one too high; goMenuScene clamps it back into range.
    goMenuScene(levelIndex + 1);
}

} // namespace qv
