/*
 * Builds the scrolling road of level buttons and answers taps on it. create reads the plan and
 * loads pictures and sounds before the constructor lays out road, top bar and side buttons;
 * onExitStart and onExit let most of that go again. A tap goes through selectLevel, which either
 * opens the level's dialog or offers to unlock its group. courseTap holds the one tutorial hand on
 * show and is shared with the side buttons.
 */
#include "screens/map/MenuScene.h"

#include <algorithm>

#include "data/online/Player.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "engine/core/Assets.h"
#include "engine/ui/ScrollView.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/host/Ads.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "level/GameScene.h"
#include "screens/GameMenus.h"
#include "screens/common/Taps.h"
#include "screens/daily/LotteryLayer.h"
#include "screens/map/LevelButton.h"
#include "screens/map/MapScenery.h"
#include "screens/map/MapTopBar.h"
#include "screens/start/LevelLockedLayer.h"
#include "screens/start/LevelSelectedLayer.h"

namespace qv {
namespace {

constexpr std::string_view menuSheet = "texturemenu.plist";
constexpr std::string_view ownTextures[] = {"map-bg-1.pvr.ccz", "map-bg-2.pvr.ccz", "map-bg-3.pvr.ccz",
                                            "map-level.pvr.ccz"};
constexpr std::string_view music = "bgm_menu";
constexpr int levelCount = LevelGroup::getMaxLevel();

int passedLevels() {
    return PassInfo::getInstance().getPassedNum();
}

constexpr float bankOpaqueShare = 0.7f; // the picture is plain white above its scalloped lower edge

// A bank of cloud closes the map above the last button.
Ref<Sprite> addMapTop(Node& content, float lastButtonY) {
    const auto bank = content.add(sprite("map-soon-bg.png"));
    bank->setScale(content.width() / std::max(bank->width(), 1.f));
    bank->setPosition({content.width() / 2, lastButtonY + bank->height()});
    // Ends the scrollable content at the top edge of the bank, so the size is known only once the
    // bank is scaled and placed.
    content.setSize({content.width(), bank->boundingBox().top()});
    if (passedLevels() >= levelCount)
        content.addAt(sprite(LocalLanguage::isChinese() ? "map-soon-cn.png" : "map-soon-en.png"), bank->position());
    return bank;
}

} // namespace

Ref<MenuScene> MenuScene::create() {
    // The plan is read before anything is loaded, so a failure leaves nothing to undo.
    const auto plan = MapPlan::read(engine().windowSize().width);
    if (!plan) {
        engine().platform().log.badAsset(MapPlan::fileName, plan.failure().reason);
        return nullptr;
    }

    GameScene::clearCache();
    engine().assets().addSheet(menuSheet);
    for (const auto texture : ownTextures) engine().assets().texture(texture);
    AudioEngine::preloadBackgroundMusic(music);
    AudioEngine::preloadEffect(LotteryLayer::spinSound);
    return make<MenuScene>(*plan);
}

// The count of passed levels is also the index of the next one: 0 passed gives 0, and with all
// passed the last level is taken.
MenuScene::MenuScene(const MapPlan& plan) : currentLevelIndex(std::min(passedLevels(), levelCount - 1)) {
    addRoad(plan);
    controls = add(make<Layer>());
    // The top bar comes first because its lower edge is where the side buttons start.
    addSideButtons(controls->add(make<MapTopBar>())->bottomEdge());
    AdUtils::bannerLoad();

    if (passedLevels() == 0 && CourseUtils::isNeedCourse(CourseIdx::FirstLevel)) {
        courseTap = levelButtons.front()->addCentred(CourseUtils::createCourseTap(false));
    }
}

void MenuScene::addRoad(const MapPlan& plan) {
    const auto content = make<Node>(size());
    const auto scenery = content->add(make<MapScenery>(plan.pageHeight));
    content->add(buildLevelButtons(plan), 1);
    // Needs levelsY, which buildLevelButtons has just filled. The highest button counts here,
    // whether or not it is the last level.
    scenery->hideBehind(*addMapTop(*content, std::ranges::max(levelsY)), bankOpaqueShare);

    mapScroll = add(make<ScrollView>(size(), content));
    mapScroll->onScroll([scenery] { scenery->follow(); });
    for (const auto& button : levelButtons) {
        // Levels open in order, so the first closed button ends the wiring and later ones take no
        // taps.
        if (!button->isOpen()) break;
        const auto select = [this, level = button->tag()] {
            CommonUtils::playClickSound();
            selectLevel(level);
        };
        onTap(*button, select, mapScroll.get());
    }
}

Ref<Node> MenuScene::buildLevelButtons(const MapPlan& plan) {
    auto layer = make<Node>();
    for (int level = 0; level < levelCount; ++level) {
        // The falling order lets a lower level's button overlap the next one up.
        levelButtons.push_back(layer->addAt(make<LevelButton>(level, plan.scale), plan.placeOf(level), -level));
        levelsY.push_back(levelButtons.back()->y());
    }
    for (const auto& person : Player::getGameCenterFriends()) {
        // A friend's level is used as an index, so values outside the map are skipped, levelCount
        // itself included.
        if (person.level >= 0 && person.level < levelCount) levelButtons[person.level]->addFriend(person);
    }
    return layer;
}

void MenuScene::selectLevel(int level) {
    if (LevelGroup::getInstance().isLocked(LevelGroup::getGroupIndex(level))) return offerUnlock(level);

    const auto dialog = add(make<LevelSelectedLayer>(level));
    if (!courseTap) return;
    courseTap->setVisible(false);
    // The callback holds its own reference to the hand, which therefore outlives any change to
    // courseTap while the dialog is open.
    dialog->closeCallback = [hand = courseTap] { hand->setVisible(true); };
}

void MenuScene::offerUnlock(int level) {
    add(make<LevelLockedLayer>(level))->unlockedCallback = [this, level] {
        // Runs while the locked dialog is still on the scene. Just the first button showing a lock
        // loses it, then the level's start dialog opens directly.
        const auto firstLock = std::ranges::find_if(levelButtons, &LevelButton::isLocked);
        if (firstLock != levelButtons.end()) (*firstLock)->removeLock();
        add(GameMenus::getInstance().levelStartDialog(level, {}));
    };
}

void MenuScene::onEnter() {
    // Brings the level's button to mid-screen: with a height of 1000 and a button at 1600 the
    // offset is -1100. The index is public, hence the clamp.
    mapScroll->setOffset(height() / 2 - levelsY[std::clamp(currentLevelIndex, 0, levelCount - 1)]);
    showCourse();
    AudioEngine::playBackgroundMusic(music, 0.5f);
}

void MenuScene::onExitStart() {
    AudioEngine::stopBackgroundMusic(true);
    AudioEngine::unloadEffect(LotteryLayer::spinSound);
}

void MenuScene::onExit() {
    for (const auto texture : ownTextures) engine().assets().removeTexture(texture);
    engine().assets().removeSheet(menuSheet);
}

} // namespace qv
