#pragma once

#include "engine/core/Touch.h"
#include "level/board/Board.h"
#include "level/board/GameElement.h"

namespace qv {

class GameScene;

// Turns touches on the board into selections, swaps and uses of the armed prop.
class BoardInput final {
public:
    // A swipe that passes this many world points from where it began starts a swap, however small the board is drawn.
    static constexpr float swipeDistance = cellSize / 2;

    explicit BoardInput(GameScene& scene);

    int selectedIndex() const { return selected; }
    void dropSelection();

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded() const;
    void tap(int cell);
    void select(int cell);
    bool isEnabled(int cell) const;

    GameScene& scene;
    const Board& board;
    int selected = noCell;
    Ref<Node> selectedMark;
};

} // namespace qv
