#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/props/PropsType.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/dialogs/LayerFullScreen.h"
#include "screens/common/Lists.h"

namespace qv {

class TableView;

// A page that lists things to achieve, each with its reward and a button to claim it: tasks, achievements and
// invitations. A subclass says what the goals are, and calls `reload` once it can.
class GoalListLayer : public LayerFullScreen {
public:
    void closeBtnTouchUpInside() override;

    Callback closeCallback;

protected:
    struct Goal {
        enum class State { Claimable, Unreached, Taken, Startable }; // the last offers a way to reach it

        std::string icon;
        std::string intro;
        RewardBundle reward; // empty for a surprise
        State state;
        std::string progress;
        std::optional<int> stars; // the tiers taken, if it has tiers
    };

    GoalListLayer(std::string_view titleKey, bool showBottomBar, float listBottom = pageListMargin);

    virtual std::vector<Goal> loadData() = 0;
    virtual void getRewardTouchUpInside(int row) = 0;
    virtual void rewardLanded() {}

    void reload();
    // Credits the reward and flies it from the row. The page stays open until it has landed, and then reloads.
    void payOut(int row, const RewardBundle& reward);

    // Dims all but a button, under a tapping hand. A touch on the button ends the lesson and presses it.
    Ref<Node> pointAt(
        const Node& button, Callback onPress = [] {});
    void teachClaim(int row, CourseIdx course, std::string_view messageKey);

private:
    void buildRow(Node& row, int index);
    void addState(Node& row, int index);

    std::vector<Goal> goals;
    Ref<TableView> tableView;
    std::unordered_map<int, std::vector<Vec2>> rewardIconPositions; // by row, in the row's coordinates
};

} // namespace qv
