#pragma once

#include <map>
#include <optional>

#include "level/board/LevelFile.h"
#include "screens/common/MenuDialog.h"

namespace qv {

class Button;
struct LevelProperties;

// What a level asks for, the boosters to take into it, and the button that spends a life on it.
class LevelSelectedLayer final : public MenuDialog {
public:
    explicit LevelSelectedLayer(int level);

private:
    struct Booster {
        Ref<Button> button;
        Ref<Node> tick; // shows while the booster is chosen
    };

    void addTargets(const LevelProperties& properties);
    void addBoosters(std::optional<PropsType> recommended);
    void addBooster(PropsType type, float x);
    void addButtons();

    bool isBoostersCourseDue() const;
    void teach();
    void showBoostersCourse();
    void showPropsCourse();

    void propsBtnTouchUpInside(PropsType type);
    bool& selectionOf(PropsType type);
    void starBtnTouchUpInside();
    void rankBtnTouchUpInside();

    int level;
    bool playable = false; // the level's file could be read
    Ref<Node> boostersBox;
    std::map<PropsType, Booster> boosters;
    bool selectedAddStep = false;
    bool selectedDouble = false;
    bool selectedRecommended = false;
    // Given by this dialog, and yet to be explained: where their buttons stand on the screen once the dialog is open.
    std::map<PropsType, Vec2> freePropPositions;
    Ref<Node> propsCourseLayer;
};

} // namespace qv
