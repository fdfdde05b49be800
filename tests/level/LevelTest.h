#pragma once

#include "level/GameScene.h"
#include "level/Sketch.h"
#include "support/InterfaceTest.h"

namespace qv::test {

// Column and row, from the bottom-left corner.
struct At {
    int column;
    int row;
};

class RecordingMenus final : public Menus {
public:
    void showMap(int level, Arrival arrival) override;
    Ref<Node> levelStartDialog(int level, Callback closeCallback) override;
    Ref<Node> store() override;

    std::vector<std::string> visits;
};

// Plays a sketched board through real touches.
//
// Nothing spawns unless the test says so. So that a small board is not reshuffled for want of a move, a spare one
// is kept in a corner of its own, above and to the right of the sketch: three pufferfish and a coin, which no blast
// reaches and which score nothing.
class LevelTest : public InterfaceTest {
protected:
    LevelTest();
    ~LevelTest() override;

    // Builds the level as the members below say, and shows it.
    void open(const Sketch& rows);
    // The same, and waits until it takes touches.
    void start(const Sketch& rows);

    void swipe(At from, At to);
    void move(At from, At to); // a swipe, and all that follows it
    void passTurn();           // makes the spare move
    void tapCell(At cell);
    void pressProp(PropsType prop);
    void useProp(PropsType prop, At cell); // one that the player has just been given
    // Until the board is idle or the level over. The board is then checked: every piece stands, visible, on its cell.
    void settle();

    void expectBoard(const Sketch& rows) const;
    Block& block(At cell) const { return level().board[cellAt(cell)]; }
    int cellAt(At cell) const { return level().board.cellAt(cell.column, cell.row); }
    int count(ElementType type) const { return static_cast<int>(level().board.cellsHolding(type).size()); }
    int realized(ElementType type) const { return level().targets.at(type).realized; }
    Level& level() const { return game->level; }
    bool played(std::string_view sound) const;

    LevelFile file;
    int levelIndex = 40;
    bool spareMove = true;
    StartBoosters boosters;
    RecordingMenus menus;
    Ref<GameScene> game;

private:
    void laySpareMove();

    At spareCorner{};
};

} // namespace qv::test
