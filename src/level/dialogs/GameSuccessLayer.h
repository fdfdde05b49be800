#pragma once

#include "level/Level.h"
#include "level/dialogs/ResultLayer.h"

namespace qv {

// Making it records the win and gives the life back. It shows the score, the stars and the level's best players.
class GameSuccessLayer final : public ResultLayer {
public:
    GameSuccessLayer(const Level& level, Menus& menus);

    void closeBtnTouchUpInside() override;

private:
    void addScore(int best);
    Action addRecordMark();
    void addStars(int stars, const Action& afterTheLast);
    void addButtons();
    void addRanking(bool newRecord);
    void shareBtnTouchUpInside();
    void nextBtnTouchUpInside();
    bool teachesNext() const;

    int score;
};

} // namespace qv
