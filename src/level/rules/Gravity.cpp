#include "level/rules/Gravity.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/rules/Clearing.h"

namespace qv {
namespace {

using enum ElementType;
using enum GEOrientation;

constexpr float cellSeconds = 1.f / 12;

// One piece's way down.
struct Journey {
    Piece piece;
    Actions moveActions;
    Cells channelUsed; // the entrances it has passed; it passes each only once, or a ring would hold it for ever
};

// The board is swept from the top right to the bottom left, again and again, until a sweep changes nothing. A piece
// that moves down is met again further on in the same sweep, so it falls as far as it can before the next one starts.
class Fall final {
public:
    explicit Fall(Level& level)
        : level(level), board(level.board), journeyAt(board.blocks.size(), none), spawnCount(board.columns()) {}

    Action plan() {
        while (sweep()) {
        }
        Actions falls;
        for (auto& [piece, moveActions, channelUsed] : journeys) {
            if (piece->is(Butterfly)) level.move.skipTurnEnd.insert(piece);
            moveActions.push_back([] { AudioEngine::playEffectOneByOne(Sound::land); });
            falls.push_back(on(piece, sequence(std::move(moveActions))));
        }
        return together(std::move(falls));
    }

private:
    static constexpr int none = -1;

    bool sweep() {
        bool changed = false;
        for (auto block = board.blocks.rbegin(); block != board.blocks.rend(); ++block) {
            if (block->exists) changed |= block->element ? advance(*block) : spawn(*block);
        }
        return changed;
    }

    bool advance(const Block& block) {
        if (!block.isCanForFull()) return false;
        if (const GameElement* entrance = block.layer(Channel, ChannelType::In))
            return enterChannel(block.index, *entrance);
        const int to = block.row == 0 ? noCell : nextCell(block.index);
        if (to == noCell) return false;
        move(block.index, to, moveTo(cellSeconds, board[to].position));
        return true;
    }

    // Straight down, or else diagonally into a column that cannot be fed from above.
    int nextCell(int from) {
        const int below = board.neighbour(from, Down);
        if (board.isCanAutoMoveTo(from, below, false)) return below;

        const auto slide = [&](GEOrientation side) {
            const int to = board.neighbour(below, side);
            const bool open = to != noCell && board.isCanAutoMoveTo(from, to, false) &&
                              !board.isNearbyCanForFull(board.neighbour(from, side));
            return open ? to : noCell;
        };
        const int left = slide(Left);
        const int right = slide(Right);
        if (left == noCell || right == noCell) return std::max(left, right);
        return randomInt(level.randomEngine, 0, 1) ? left : right;
    }

    bool enterChannel(int from, const GameElement& entrance) {
        const int exit = board.channelEnd(entrance, ChannelType::Out);
        if (exit == noCell || !board.isCanAutoMoveTo(from, exit, true)) return false;
        Cells& used = journeyOf(from).channelUsed;
        if (contains(used, from)) return false;
        used.push_back(from);
        move(from, exit, sequence(hide(), moveTo(cellSeconds, board[exit].position), show()));
        return true;
    }

    void move(int from, int to, Action shown) {
        journeyOf(from).moveActions.push_back(std::move(shown));
        std::swap(journeyAt[from], journeyAt[to]);
        board.exchange(from, to);
    }

    Journey& journeyOf(int cell) {
        if (journeyAt[cell] == none) {
            journeyAt[cell] = static_cast<int>(journeys.size());
            journeys.push_back({board[cell].element});
        }
        return journeys[journeyAt[cell]];
    }

    bool spawn(const Block& block) {
        if (block.row != board.rows() - 1 || block.layer(Channel, ChannelType::Out)) return false;
        const Piece piece = isPearlDue(block.col) ? newPearl(block) : newPiece(block.index);
        if (!piece) return false;
        piece->setScale(0);
        board.replace(block.index, piece);
        journeyOf(block.index).moveActions = {delay(spawnCount[block.col]++ * cellSeconds), scaleTo(cellSeconds, 1)};
        return true;
    }

    // One pearl at a time, and never twice running from the same column while there is another.
    bool isPearlDue(int column) const {
        const auto& columns = board.blackPearlCreatorColumns;
        return contains(columns, column) && (column != level.lastPearlColumn || columns.size() == 1) &&
               board.blackPearlsOnBoard() == 0;
    }

    Piece newPearl(const Block& block) {
        level.lastPearlColumn = block.col;
        return level.addPiece(BlackPearl, block.index);
    }

    Piece newPiece(int cell) {
        const SpawnTable& table = level.spawn;
        if (table.genTypes.empty()) return nullptr;
        const ElementType type = table.genTypes[spawnDraw(level.randomEngine)];
        if (!isOneOf(type, SadFish, ColorfulFish)) return level.addPiece(type, cell);
        return level.addPiece(randomOneOf(level.randomEngine, table.randomFishTypes), cell,
                              type == SadFish ? FishStatus::Sad : FishStatus::Colourful);
    }

    Level& level;
    Board& board;
    std::vector<Journey> journeys;
    std::vector<int> journeyAt;  // by cell
    std::vector<int> spawnCount; // by column
    std::discrete_distribution<> spawnDraw{level.spawn.genProbabilities.begin(), level.spawn.genProbabilities.end()};
};

} // namespace

void collectGrownPieces(Level& level) {
    for (const Block& block : level.board.blocks) {
        if (block.holds(Hedgehog, HedgehogStatus::FullGrown) || block.holds(TortoiseEgg, EggStatus::Hatched) ||
            block.holds(HermitCrab, CrabStatus::Out)) {
            collect(level, block.index);
        }
    }
}

Action fallAndRefill(Level& level) {
    return Fall(level).plan();
}

} // namespace qv
