/*
 * Builds the dialog that stands before a level: its targets, the boosters to choose, and the Start
 * and rank buttons. The constructor reads the level's file once and fills the panel from it;
 * lessons wait until the panel has come to rest. Taps on boosters flip three flags, which Start
 * copies into the loader together with the level number. A booster given here is remembered until
 * it is tapped, and that tap brings the next lesson.
 */
#include "screens/start/LevelSelectedLayer.h"

#include <utility>

#include "data/progress/LifeUtils.h"
#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/course/Shades.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/splash/LoadingScene.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Toast.h"
#include "level/GameScene.h"
#include "level/board/LevelNames.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "screens/GameMenus.h"
#include "screens/start/LivesPurchaseLayer.h"
#include "screens/start/RankListLayer.h"

namespace qv {
namespace {

// Levels count from 0, so the gifts begin at the level whose title says 4.
constexpr int firstLevelWithGifts = 3;
constexpr float targetIconSize = 85.5f;
constexpr float targetPitch = 125.5f;

void sayUnreadable() {
    CommonUtils::showMsg(localized("LevelUnreadable"));
}

void addCourseMessage(Node& page, std::string text, bool withContinue) {
    page.addAtFraction(CourseUtils::createCourseMsgNode(std::move(text), false, withContinue), {0.5f, 2.f / 3});
}

// The life has been taken already, and comes back if the level cannot be built.
Ref<Scene> loadLevel(int level, StartBoosters chosen) {
    const auto scene = GameScene::create(level, chosen, GameMenus::getInstance());
    if (!scene) {
        engine().platform().log.badAsset(levelFileName(level), scene.failure().reason);
        LifeUtils::renewOneLife();
        return nullptr;
    }
    // Ends the hint on the Start button, and only once the scene exists, so a failed load does not
    // use it up.
    if (level == 0) CourseUtils::setOver(CourseIdx::FirstLevel);
    return *scene;
}

} // namespace

LevelSelectedLayer::LevelSelectedLayer(int level) : MenuDialog(localized("Level", level + 1), 800), level(level) {
    const auto file = readLevel(level);
    playable = static_cast<bool>(file);
    if (playable) {
        addTargets(file->properties);
    } else {
        engine().platform().log.badAsset(levelFileName(level), file.failure().reason);
        after("LevelUnreadable", 0, sayUnreadable);
    }
    addBoosters(playable ? file->properties.recommended : std::nullopt);
    addButtons();
    when(
        "CourseWait", [this] { return panel->actionCount() == 0; }, [this] { teach(); });
}

void LevelSelectedLayer::addTargets(const LevelProperties& properties) {
    const auto steps = panel->addAt(bodyLabel(localized("TargetInSteps", properties.steps)),
                                    {Panel::width / 2, panel->height() - Panel::topMargin - 30});
    // Centres the row: three targets start at the middle less 125.5, which is half of two pitches.
    // Subtracting 1.f keeps the sum in floating point, so an empty list gives -1 and not a huge
    // unsigned number.
    Vec2 place{(Panel::width - (properties.targets.size() - 1.f) * targetPitch) / 2,
               steps->boundingBox().y - 30 - targetIconSize / 2};
    for (const auto& [type, count] : properties.targets) {
        panel->addAt(sprite(GameUtils::targetSpriteFrameName(type)), place);
        panel->addAt(bodyLabel(std::to_string(count), FontSize::medium), place - Vec2(0, targetIconSize / 2 + 5))
            ->setAnchor(Anchor::top);
        place.x += targetPitch;
    }
}

void LevelSelectedLayer::addBoosters(std::optional<PropsType> recommended) {
    boostersBox = panel->addAt(titledBox("RecommendProps"), {Panel::width / 2, 325});
    const float middle = boostersBox->width() / 2;
    const float pitch = recommended ? pictureSize("common-props-bg.png").width + 80 : 0.4f * boostersBox->width();
    // Three boosters stand at the middle and one pitch to either side of it. Two stand half a
    // pitch away, at 0.3 and 0.7 of the box's width.
    const float first = middle - (recommended ? pitch : pitch / 2);
    addBooster(PropsType::AddStep, first);
    addBooster(PropsType::Double, first + pitch);
    if (recommended) addBooster(*recommended, first + 2 * pitch);
}

void LevelSelectedLayer::addBooster(PropsType type, float x) {
    // Given before the button reads its count: a gift that cannot be written yet is held all the same, and tells
    // nobody of the new count.
    const bool isGift = level >= firstLevelWithGifts && CourseUtils::propsNeedCourseAndOver(static_cast<int>(type));
    if (isGift) PropsInfo::changeNumOfProps(type, 1);

    const auto button = propsButton(type, [this, type] { propsBtnTouchUpInside(type); });
    boostersBox->addAt(button, {x, underBoxTitle(button->height())});
    const auto tick = addBubble(*button);
    tick->addAtFraction(sprite("window-start-select.png"), {0.6f, 0.6f});
    tick->setVisible(false);
    boosters[type] = {button, tick};
    // Needs the button in its box already, as its place on the screen follows from its parents'.
    if (isGift) freePropPositions[type] = button->worldPosition();
}

void LevelSelectedLayer::addButtons() {
    const auto start = panel->addAt(greenButton("Start", [this] { starBtnTouchUpInside(); }), buttonRowCentre());
    constexpr std::string_view rankIcon = "window-start-rank.png";
    panel->addAt(pictureButton(rankIcon, [this] { rankBtnTouchUpInside(); }),
                 start->position() + Vec2((start->width() + pictureSize(rankIcon).width) / 2 + 60, -5));

    if (level == 0 && CourseUtils::isNeedCourse(CourseIdx::FirstLevel)) {
        panel->addAt(CourseUtils::createCourseTap(), start->position());
    }
}

bool LevelSelectedLayer::isBoostersCourseDue() const {
    return level == firstLevelWithGifts && CourseUtils::isNeedCourse(CourseIdx::Boosters);
}

void LevelSelectedLayer::teach() {
    if (isBoostersCourseDue()) return showBoostersCourse();
    showPropsCourse();
}

void LevelSelectedLayer::showBoostersCourse() {
    const auto page =
        add(Shades::withSquareHoles({Rect::around(boostersBox->worldPosition(), boostersBox->size())}), overlayZ);
    addCourseMessage(*page, localized("Course_23"), true);
    Shades::closeOnTap(*page, [this] {
        // Comes first, since showPropsCourse() shows nothing while this lesson is due.
        CourseUtils::setOver(CourseIdx::Boosters);
        showPropsCourse();
    });
}

void LevelSelectedLayer::showPropsCourse() {
    // A free booster tapped while the dialog pops in shows the next lesson early; the lesson that then follows the
    // pop-in takes its place instead of stacking a second shade that nothing could close.
    if (propsCourseLayer) std::exchange(propsCourseLayer, nullptr)->remove();
    // The boosters' lesson shows the first spotlight as it closes; one shown over it would take every touch from it.
    if (isBoostersCourseDue() || freePropPositions.empty()) return;

    // One spotlight at a time, in the order of PropsType. The binding copies the entry, so it does
    // not hang on the map, which the tap erases from.
    const auto [type, place] = *freePropPositions.begin();
    const Shades::Spot spot{place, pictureSize("common-props-bg.png").width};
    propsCourseLayer = add(Shades::withSpotlights({spot}), overlayZ);
    propsCourseLayer->addAt(CourseUtils::createCourseTap(), spot.centre);
    addCourseMessage(*propsCourseLayer, PropsInfo::getName(type) + " - " + PropsInfo::getIntro(type), false);
    // The tap must reach the booster's own button: propsBtnTouchUpInside() then drops the entry
    // and calls for the next spotlight.
    Shades::letThrough(*propsCourseLayer, {spot.square()});
}

void LevelSelectedLayer::propsBtnTouchUpInside(PropsType type) {
    CommonUtils::playClickSound();
    if (freePropPositions.erase(type)) showPropsCourse();

    const auto choose = [&tick = *boosters[type].tick, &chosen = selectionOf(type)](bool on) {
        chosen = on;
        tick.setVisible(on);
    };
    const auto isOwned = [type] { return PropsInfo::numOfProps(type) > 0; };
    // A chosen booster can be given up whatever the count; choosing one takes at least one in
    // hand.
    if (selectionOf(type) || isOwned()) return choose(!selectionOf(type));
    // With none in hand the purchase dialog comes up. If the count is above 0 when the callback
    // runs, the tap is played again and now takes the branch above, which chooses the booster; if
    // it is still 0, nothing happens, so the purchase dialog does not come straight back.
    stepAsideFor(make<PropsPurchaseLayer>(type, GameMenus::getInstance()), [this, type, isOwned] {
        if (isOwned()) propsBtnTouchUpInside(type);
    });
}

// Whatever is neither AddStep nor Double shares the third flag, which is enough because a level
// recommends at most one booster. The reference lets the caller both read the flag and flip it.
bool& LevelSelectedLayer::selectionOf(PropsType type) {
    return type == PropsType::AddStep  ? selectedAddStep
           : type == PropsType::Double ? selectedDouble
                                       : selectedRecommended;
}

void LevelSelectedLayer::starBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // Checked before a life is taken, so a level that could not be read costs nothing.
    if (!playable) return sayUnreadable();
    if (!LifeUtils::useOneLife()) return stepAsideFor(make<LivesPurchaseLayer>());

    const StartBoosters chosen{selectedAddStep, selectedDouble, selectedRecommended};
    // Captures copies and not `this`, so the loader needs nothing of the dialog when it runs.
    LoadingScene::goTo([level = level, chosen] { return loadLevel(level, chosen); });
}

void LevelSelectedLayer::rankBtnTouchUpInside() {
    CommonUtils::playClickSound();
    parent()->add(make<RankListLayer>(level));
}

} // namespace qv
