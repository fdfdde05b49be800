#pragma once

#include <vector>

#include "engine/nodes/Layer.h"
#include "screens/map/MapPlan.h"

namespace qv {

class LevelButton;
class ScrollView;
struct MapPlan;

// The world map: a road of level buttons under a top bar and the side buttons that open the menus.
// MenuScene.cpp is the road, SideButtons.cpp the buttons with their badges and tutorial hands.
class MenuScene final : public Scene {
public:
    // Null, with the reason in the log, when the map file is of no use.
    static Ref<MenuScene> create();

    explicit MenuScene(const MapPlan& plan);

    void selectLevel(int level);
    // Points at the first side button that has something new to teach.
    void showCourse();

    void signInBtnTouchUpInside();
    void lotteryBtnTouchUpInside();
    void taskBtnTouchUpInside();
    void ahBtnTouchUpInside();
    void inviteAwardsBtnTouchUpInside();
    void shopBtnTouchUpInside();
    void settingBtnTouchUpInside();
    void bagBtnTouchUpInside();

    int currentLevelIndex; // the level on which the map opens

private:
    template <class Dialog>
    void openDialog();
    template <class Dialog>
    void openAndTeachOn();

    void addRoad(const MapPlan& plan);
    Ref<Node> buildLevelButtons(const MapPlan& plan);
    void offerUnlock(int level);
    void addSideButtons(float top);

    void onEnter() override;
    void onExitStart() override;
    void onExit() override;

    Ref<ScrollView> mapScroll;
    std::vector<Ref<LevelButton>> levelButtons;
    std::vector<float> levelsY; // of each level's button on the map
    Ref<Node> controls;         // what stays in place, under the dialogs
    std::vector<Vec2> sideButtonPositions;
    Ref<Node> courseTap;
};

} // namespace qv
