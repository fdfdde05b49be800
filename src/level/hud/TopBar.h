#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/RadialTimer.h"
#include "level/Level.h"

namespace qv {

// The top of a level's screen: its number, the steps, the score with its stars, the targets and the pause button.
class TopBar final : public Layer {
public:
    // Gives each of the level's targets its icon.
    TopBar(Level& level, Callback onPause);

    void showScore(int score);
    void showSteps(int steps);
    void warnOfSteps(bool few);

    // The y below which the board may begin.
    float bottomEdge() const;

    Ref<Label> stepsLabel;
    Ref<Label> scoreLabel;
    Ref<Node> doubleMark; // hidden until the booster has doubled the score

private:
    void addScorePanel(const Level& level);
    void addGauge();
    void addScoreBox();
    void addTargetBar(Targets& targets, const Node& pauseButton);
    float gaugeShare(int score) const;
    void moveGauge(int score);

    float topInset; // what a tall screen's notch takes
    std::array<int, 3> starScores;
    Ref<Node> bar;
    Ref<Node> scorePanel;
    Ref<RadialTimer> scoreGauge;
    std::array<Ref<Sprite>, 3> starMarks; // each is let go once it is lit
};

} // namespace qv
