#pragma once

#include "engine/nodes/Layer.h"
#include "level/Level.h"

namespace qv {

// The board on screen: the grid, the level's three layers, the pearl collectors below and the butterfly keeper above.
class BoardView final : public Layer {
public:
    // It is centred between two heights of the window, and shrinks if it has to.
    BoardView(const Level& level, float bottom, float top);

private:
    void addGrid(const Board& board, Vec2 origin);
    void addKeeper(const Piece& keeper);
};

} // namespace qv
