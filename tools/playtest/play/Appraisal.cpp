/*
 * Rates a swap by adding up floats from two tables that the constructor fills by cell: `ground`
 * for clearing a fish there and `hit` for striking the piece there. The const methods only read
 * them, so one object can rate every swap of a board, but it refers to the level and is out of
 * date once the board changes. worthOf hands a pair of specials to worthOfPair, and any other swap
 * to worthOfRun and worthOfShifting in both directions. The first two gather cells, widen them
 * with addBlast and let worthOfClearing total them.
 */
#include "playtest/play/Appraisal.h"

#include <algorithm>

#include "level/rules/Hint.h"

namespace qv::playtest {
namespace {

using enum ElementType;
using enum GEOrientation;

// All in units of one wanted fish.
constexpr float anyFish = 0.15f;
constexpr float lowRow = 0.03f; // for each row from the top: a low match stirs up more
constexpr float obstacle = 0.8f;
constexpr float wantedHit = 4;
constexpr float wantedIce = 3;
constexpr float pearlStep = 3;
constexpr float snailStep = 4;
// The next three reward the shape of a run: four in a line, a run with a bend, and five or more in
// a line.
constexpr float lineFish = 3.5f;
constexpr float bombFish = 5;
constexpr float magicFish = 9;
constexpr float butterflyInTopRow = 40;

} // namespace

Appraisal::Appraisal(const Level& level)
    : level(level), board(level.board), ground(board.blocks.size()), hit(board.blocks.size()) {
    for (const Block& block : board.blocks) {
        if (block.element) hit[block.index] = worthOfHitting(block);
        // Clearing anything underneath lets the piece sink, so the whole column below it gains.
        if (block.holds(BlackPearl)) markBelow(block.index, pearlStep * need(BlackPearl));
        if (block.holds(Butterfly)) markBelow(block.index, dangerOf(block.index) / 2);
    }
    markLayers();
    markSnailWays();
}

// 0 for what is not wanted any more; otherwise the target that is furthest behind counts most.
float Appraisal::need(ElementType type) const {
    const auto found = level.targets.find(type);
    if (found == level.targets.end() || found->second.met()) return 0;
    // With a target of 10 this gives 1.3 at 0 realized, 1.0 at 5 and 0.76 at 9. The float factor
    // comes first, so the division is not an integer one.
    return 1.3f - 0.6f * found->second.realized / found->second.target;
}

float Appraisal::worthOfHitting(const Block& block) const {
    const GameElement& piece = *block.element;
    const ElementType type = piece.getElementType();
    // A frozen fish is worth a hit even if its kind is not wanted; a free one counts only as far
    // as it is needed.
    if (piece.isFish()) return piece.isFish(FishStatus::Frozen) ? anyFish : anyFish * need(type);
    if (isJellyfishElement(type)) return obstacle + wantedHit * need(Jellyfish);
    switch (type) {
    // Its hits count towards the IceBlock target, and a plate that is no longer visible is worth
    // nothing.
    case FireStack: return piece.visible() ? obstacle + wantedHit * need(IceBlock) : 0;
    case Shell: return obstacle * (1 + need(FishWhite));
    case Venom: return 2 * obstacle + wantedHit * need(type);
    case CoralSeed:
    case Shark:
    case IceBlock:
    case HermitCrab:
    case ElectricEel:
    case TortoiseEgg:
    // From 0.8 when the target is met or absent up to 6.0 when nothing of it is realized yet.
    case Numismatics: return obstacle + wantedHit * need(type);
    default: return 0;
    }
}

float Appraisal::worthOfFish(const GameElement& fish) const {
    // A multiple of 0 still counts as one fish. A sad fish keeps only the base worth, however much
    // its kind is needed.
    return anyFish + (fish.isFish(FishStatus::Sad) ? 0 : need(fish.getElementType()) * (fish.getMultiple() + 1));
}

void Appraisal::markLayers() {
    for (const Block& block : board.blocks) {
        ground[block.index] += lowRow * (board.rows() - block.row);
        if (block.layer(IceBlock)) ground[block.index] += wantedIce * need(IceBlock);
        if (block.layer(SeaGrass)) ground[block.index] += obstacle;
    }
}

// A snail only crawls on when the step right before it is lit.
void Appraisal::markSnailWays() {
    for (const Cells& way : board.snailWays) {
        const auto snail = std::ranges::find_if(way, [&](int cell) { return board[cell].holds(Snail); });
        // Without a snail on the way the search yields the end and nothing is marked. The step
        // next to the snail gets 8 times the need, each later one 1 times.
        for (auto step = snail; step != way.end(); ++step) {
            if (step != snail) ground[*step] += need(Snail) * (step == snail + 1 ? 2 * snailStep : snailStep / 4);
        }
    }
}

void Appraisal::markBelow(int cell, float worth) {
    // Starts at the neighbour, so the cell itself gains nothing.
    for (int below = board.neighbour(cell, Down); below != noCell; below = board.neighbour(below, Down))
        ground[below] += worth;
}

float Appraisal::dangerOf(int butterfly) const {
    const int rowsLeft = board.rows() - board[butterfly].row;
    // Grows steeply towards the top: 40 in the top row, 10 in the second, about 4.4 in the third.
    return butterflyInTopRow / (rowsLeft * rowsLeft);
}

float Appraisal::worthOf(Swap swap) const {
    const auto [a, b] = swap;
    // Both cells must hold a piece. A special pair needs no run, so the other terms do not apply
    // to it.
    if (isSpecialPair(*board[a].element, *board[b].element)) return worthOfPair(swap);
    return worthOfRun(a, b) + worthOfRun(b, a) + worthOfShifting(a, b) + worthOfShifting(b, a);
}

float Appraisal::worthOfRun(int from, int to) const {
    Cells cells = lineUp(board, from, to);
    if (cells.empty()) return 0;
    const GameElement& moved = *board[from].element;
    // Its status multiplies the gain: 4 times the need at status 0, 12 times at status 1.
    if (moved.is(Hedgehog)) return obstacle + wantedHit * need(Hedgehog) * (1 + 2 * moved.getElementStatus());

    const auto any = [&](auto condition) {
        return std::ranges::any_of(cells, [&](int cell) { return condition(*board[cell].element); });
    };
    // Must be tested before the last cell is replaced below. Until then the list names the moved
    // fish by its old cell; `to` still holds the other piece, because the board is never really
    // swapped.
    const bool spoilt = any([](auto& fish) { return fish.isFish(FishStatus::Sad); }) ||
                        any([](auto& fish) { return fish.isFish(FishStatus::Electrified); });
    const bool fires = any([](auto& fish) { return fish.isSpecialFish(); });
    float worth = 0;
    if (spoilt && !fires) {
        // Cancels what worthOfClearing will add for these fish, so that only the ground and the
        // neighbours struck still count.
        for (const int cell : cells) worth -= worthOfFish(*board[cell].element);
    }

    // The moved fish is cleared in the cell where it arrives.
    cells.back() = to;
    // worthOfClearing will find the displaced piece in `to`, so its worth is exchanged here for
    // that of the moved fish. With 1.45 for the moved fish and 0.15 for the other, this adds 1.3.
    worth += worthOfFish(moved) - (board[to].holdsFish() ? worthOfFish(*board[to].element) : hit[to]);
    const auto inRow = std::ranges::count_if(cells, [&](int cell) { return board[cell].row == board[to].row; });
    // `to` counts itself, so 1 means an upright line and the full size a level one. Five cells
    // with three in the row are bent and earn bombFish.
    const bool straight = inRow == 1 || inRow == std::ssize(cells);
    if (!spoilt && cells.size() > 3) worth += !straight ? bombFish : cells.size() > 4 ? magicFish : lineFish;

    if (moved.isSpecialFish()) addBlast(cells, to, moved.getElementStatus(), moved.getElementType());
    // Walks a copy because addBlast appends to `cells`. The copy includes the moved fish's blast,
    // so specials caught by that go off too, but those reached only by later blasts do not.
    for (const int cell : Cells(cells)) {
        const Piece& fish = board[cell].element;
        if (cell != to && board[cell].holdsSpecialFish())
            addBlast(cells, cell, fish->getElementStatus(), fish->getElementType());
    }
    return worth + worthOfClearing(std::move(cells));
}

float Appraisal::worthOfPair(Swap swap) const {
    const GameElement* one = board[swap.from].element.get();
    const GameElement* other = board[swap.to].element.get();
    // A magic fish must come first, since its blast takes the colour of the other one.
    if (other->isFish(FishStatus::Magic)) std::swap(one, other);

    Cells cells;
    addBlast(cells, swap.to, one->getElementStatus(), other->getElementType());
    if (!other->isSpecialFish()) return worthOfClearing(std::move(cells));
    addBlast(cells, swap.to, other->getElementStatus(), other->getElementType());
    return 2 * worthOfClearing(std::move(cells)); // two specials do more together than apart
}

// A swap can also carry a pearl towards its collector, or hold a butterfly back.
float Appraisal::worthOfShifting(int from, int to) const {
    const int drop = board[from].row - board[to].row;
    // One row down gives 0.75 of the danger, sideways 0.25, and one row up costs 0.25.
    if (board[from].holds(Butterfly)) return dangerOf(from) * (drop + 0.5f) / 2;
    if (!board[from].holds(BlackPearl)) return 0;
    const auto collects = [&](int cell) { return contains(board.blackPearlCollectorColumns, board[cell].col); };
    // Entering a collector's column is worth as much as two rows of drop, and leaving one costs
    // the same.
    return pearlStep * need(BlackPearl) * (drop + 2 * (collects(to) - collects(from)));
}

float Appraisal::worthOfClearing(Cells cells) const {
    // Blasts overlap and runs lie inside them; sorting brings equal cells together so that each is
    // counted once.
    std::ranges::sort(cells);
    cells.erase(std::ranges::unique(cells).begin(), cells.end());
    float worth = 0;
    Cells struck;
    for (const int cell : cells) {
        if (!board[cell].holdsFish()) {
            worth += hit[cell];
            continue;
        }
        worth += ground[cell] + worthOfFish(*board[cell].element);
        for (const auto direction : {Up, Right, Down, Left}) {
            const int side = board.neighbour(cell, direction);
            // A neighbour that is cleared itself is counted on its own turn, and one beside
            // several cleared fish is struck only once.
            if (side == noCell || contains(cells, side) || contains(struck, side)) continue;
            struck.push_back(side);
            if (!board[side].isBlockClosedDoor()) worth += hit[side];
        }
    }
    return worth;
}

void Appraisal::addBlast(Cells& cells, int centre, int status, ElementType colour) const {
    for (const Block& block : board.blocks) {
        const int across = std::abs(block.col - board[centre].col);
        const int up = std::abs(block.row - board[centre].row);
        // The bomb reaches a diamond, 13 cells where nothing cuts it off. Any other status takes
        // every cell of the colour, wherever the centre is.
        const bool reached = status == FishStatus::RowBlast      ? up == 0
                             : status == FishStatus::ColumnBlast ? across == 0
                             : status == FishStatus::Bomb        ? across + up <= 2
                                                                 : block.holds(colour);
        if (reached) cells.push_back(block.index);
    }
}

} // namespace qv::playtest
