/*
 * Builds one fixed, crowded level and plays it with simulated touches. The drawing of the board is
 * gone through twice: place turns its marks into the level file's placements, and once the scene
 * exists, the digits are set as statuses on its elements. After that, playOn is meant to be called
 * again and again, and acts only when the scene can take a touch.
 */
#include "BusyLevel.h"

#include "engine/core/Engine.h"
#include "playtest/play/Bots.h"
#include "playtest/play/Session.h"
#include "screens/GameMenus.h"

namespace qv::probe {
namespace {

using enum ElementType;

constexpr int side = 9;
constexpr int plenty = 999;

// Top row first. A dot is any fish, a digit a special of that status, and the bottom three rows lie on ice.
// Crabs, pufferfish, coins and fish in sea grass are h, p, c and g.
constexpr std::string_view board[side] = {
    ".........", //
    "..1...2..", //
    ".p..4..p.", //
    "...c.c...", //
    "g.24.31.g", //
    ".........", //
    ".4..1..2.", //
    "..g...g..", //
    "h...h...h", //
};
// Counted from the bottom, where row 0 is.
constexpr int icedRows = 3;

void place(LevelFile& file, char mark, int column, int row) {
    const auto put = [&](ElementType type, int status = 0) {
        file.placements.push_back({.type = type, .status = status, .column = column, .row = row});
    };
    if (row < icedRows) put(IceBlock, IceStatus::ThickestLayer);
    // Dots, digits and g all come out as Random here; a digit's status follows in busyLevel.
    put(mark == 'h' ? HermitCrab : mark == 'p' ? Hedgehog : mark == 'c' ? Numismatics : Random);
    if (mark == 'g') put(SeaGrass);
}

void forEachMark(const auto& visit) {
    for (int row = 0; row < side; ++row) {
        // Rows count upwards but the text starts at the top, so row 0 reads board[8], "h...h...h".
        for (int column = 0; column < side; ++column) visit(board[side - 1 - row][column], column, row);
    }
}

void swipe(Vec2 from, Vec2 to) {
    engine().touches().begin(from);
    engine().touches().move(to);
    engine().touches().end(to);
}

} // namespace

Ref<GameScene> busyLevel() {
    LevelFile file{.columns = side, .rows = side};
    file.properties = {.targets = {{FishRed, plenty}, {FishBlue, plenty}, {IceBlock, plenty}},
                       .weights = {{FishRed, 0}, {FishGreen, 0}, {FishBlue, 0}, {FishYellow, 0}, {FishWhite, 0}},
                       .steps = 99,
                       .starScores = {5'000, 20'000, 50'000}};
    forEachMark([&](char mark, int column, int row) { place(file, mark, column, row); });

    auto scene = GameScene::create(playtest::Trial::ordinaryIndex, file, {}, GameMenus::getInstance());
    Board& cells = scene->level.board;
    forEachMark([&](char mark, int column, int row) {
        // This needs the element itself, which is there only after the scene has been created.
        // Subtracting '0' turns the mark '4' into status 4.
        if (std::isdigit(mark)) cells[cells.cellAt(column, row)].element->setElementStatus(mark - '0');
    });
    return scene;
}

bool playOn(GameScene& scene) {
    if (scene.tutorial.isShowing()) {
        // Beginning and ending at one point makes this a tap. It isn't a move, hence the false.
        swipe({1, 1}, {1, 1});
        return false;
    }
    if (scene.isBusy()) return false;
    Level& level = scene.level;
    const Swap move = playtest::greedyBot(level, level.randomEngine);
    swipe(level.worldPosition(move.from), level.worldPosition(move.to));
    return true;
}

} // namespace qv::probe
