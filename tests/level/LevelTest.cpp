/*
 * Turns a sketch into a running level and drives it by simulated touches. open() reads the sketch,
 * adds room for the spare move, builds the scene, and then changes the pieces that need it before
 * the scene is shown. start() also waits for the level to take touches and sends the introductions
 * away. Moves go through swipe() and then settle(), which waits for rest and checks that board and
 * element layer agree, so a test can compare the board right after a move.
 */
#include "level/LevelTest.h"

#include "data/props/PropsInfo.h"
#include "engine/ui/Button.h"

namespace qv::test {
namespace {

using enum ElementType;

// The upper pufferfish sits on the coin. Swapping the two puts three pufferfish side by side in
// the lower row, which is the move that passTurn() makes.
constexpr std::pair<At, ElementType> sparePieces[] = {
    {{0, 0}, Hedgehog}, {{1, 0}, Hedgehog}, {{2, 0}, Numismatics}, {{2, 1}, Hedgehog}};

// Each piece found on the board must hang in the element layer, so comparing the two counts
// catches strays: a piece in two cells makes the board's count larger, one in no cell makes the
// layer's larger.
void expectPiecesInPlace(const Level& level) {
    std::size_t pieces = 0;
    for (const Block& block : level.board.blocks) {
        if (!block.element) continue;
        ++pieces;
        const GameElement& piece = *block.element;
        EXPECT_EQ(piece.parent(), level.elementLayer.get()) << "cell " << block.index;
        EXPECT_EQ(piece.position(), block.position) << "cell " << block.index;
        EXPECT_TRUE(piece.is(FireStack) || (piece.visible() && piece.opacity() == 255 && piece.scale() == Vec2(1)))
            << "cell " << block.index;
    }
    EXPECT_EQ(level.elementLayer->children().size(), pieces) << "a piece is in two cells or in none";
}

} // namespace

void RecordingMenus::showMap(int level, Arrival arrival) {
    visits.push_back((arrival == Arrival::Select ? "select " : "map ") + std::to_string(level));
}

Ref<Node> RecordingMenus::levelStartDialog(int level, Callback) {
    visits.push_back("start " + std::to_string(level));
    return make<Node>();
}

Ref<Node> RecordingMenus::store() {
    visits.emplace_back("store");
    return make<Node>();
}

LevelTest::LevelTest() {
    // The goal of 99 snails is far out of reach, so a test that sets no targets is not won by
    // accident.
    file.properties = {.targets = {{Snail, 99}}, .steps = 20, .starScores = {1000, 2000, 3000}};
    engine().assets().addSheet("texturegame.plist");
    engine().assets().addSheet("texturedemo.plist");
    engine().assets().setSearchPaths({"sound", "data", "particles", "hd"});
}

LevelTest::~LevelTest() {
    EXPECT_THAT(device.log.badAssets, testing::IsEmpty());
}

void LevelTest::open(const Sketch& rows) {
    const auto pieces = readSketch(rows);
    // One column and one row stay free between the sketch and the spare pieces. A sketch of 3 x 2
    // puts the corner at column 4, row 3 and makes the board 7 x 5; without the spare move the -1
    // brings it back to 3 x 2.
    spareCorner = {columnsOf(rows) + 1, static_cast<int>(rows.size()) + 1};
    LevelFile whole = file;
    whole.columns = spareCorner.column + (spareMove ? 3 : -1);
    whole.rows = spareCorner.row + (spareMove ? 2 : -1);
    for (const auto& piece : pieces) whole.placements.push_back(piece.placed);

    game = make<GameScene>(levelIndex, whole, boosters, menus);
    for (const auto& [placed, emptied] : pieces) {
        const At cell{placed.column, placed.row};
        if (emptied) level().discard(cellAt(cell));
        if (isFishElement(placed.type) && placed.status != 0) block(cell).element->setElementStatus(placed.status);
    }
    if (spareMove) laySpareMove();
    engine().replaceScene(game);
}

void LevelTest::start(const Sketch& rows) {
    open(rows);
    device.waitUntil([&] {
        return !game->isBusy() || game->tutorial.isShowing() || game->outcome() != GameScene::Outcome::Playing;
    });
    if (game->isBusy() && game->tutorial.isShowing()) device.tap({1, 1}); // the introductions
    settle();
}

// passTurn() calls this again while the merged pufferfish still lies there, so a cell is cleared
// before its new piece is put in.
void LevelTest::laySpareMove() {
    for (const auto& [offset, type] : sparePieces) {
        const int cell = cellAt({spareCorner.column + offset.column, spareCorner.row + offset.row});
        level().board[cell].exists = true;
        level().discard(cell);
        level().board.replace(cell, level().addPiece(type, cell));
    }
}

void LevelTest::settle() {
    const auto atRest = [&] {
        return level().isStill() && (!game->isBusy() || game->outcome() != GameScene::Outcome::Playing);
    };
    // A failed ASSERT returns from this method only; the test that called it goes on.
    ASSERT_TRUE(device.waitUntil(atRest, 300)) << "the board never came to rest";
    if (game->outcome() != GameScene::Outcome::Lost) expectPiecesInPlace(level());
}

void LevelTest::swipe(At from, At to) {
    // A little beyond the cell, as the board may be drawn small.
    const Vec2 start = level().worldPosition(cellAt(from));
    device.swipe(start, start + Vec2(to.column - from.column, to.row - from.row) * cellSize);
}

void LevelTest::move(At from, At to) {
    swipe(from, to);
    settle();
}

void LevelTest::passTurn() {
    const At landing{spareCorner.column + 2, spareCorner.row};
    swipe({landing.column, landing.row + 1}, landing);
    ASSERT_TRUE(device.waitUntil([&] { return block(landing).holds(Hedgehog, HedgehogStatus::Medium); }));
    // The spare pieces are laid anew before the board comes to rest, so that it does not rest
    // without a move.
    laySpareMove();
    settle();
}

void LevelTest::tapCell(At cell) {
    device.tap(level().worldPosition(cellAt(cell)));
}

void LevelTest::pressProp(PropsType prop) {
    tapOn(device, game->propsBar->button(prop));
}

void LevelTest::useProp(PropsType prop, At cell) {
    PropsInfo::changeNumOfProps(prop, 1);
    pressProp(prop);
    tapCell(cell);
    settle();
}

void LevelTest::expectBoard(const Sketch& rows) const {
    // Just the area of the sketch is drawn and compared, so the spare corner does not count.
    // Tidying evens out the spaces that line up the columns in a test.
    EXPECT_EQ(drawSketch(level().board, columnsOf(rows), static_cast<int>(rows.size())), tidied(rows));
}

bool LevelTest::played(std::string_view sound) const {
    return std::ranges::count(device.audio.played, sound) > 0;
}

} // namespace qv::test
