#pragma once

#include <array>
#include <set>

#include "level/board/Board.h"
#include "level/board/LevelFile.h"

namespace qv {

class CharMapLabel;
class TopBar;

inline constexpr int ordinaryScore = 20; // what a piece is worth unless its group says otherwise

struct TargetAndRealized {
    int target = 0;
    int realized = 0; // may grow past the target
    Ref<Node> icon;   // these three are on the target bar
    Ref<CharMapLabel> countLabel;
    Ref<Node> doneMark;

    bool met() const { return realized >= target; }
};

using Targets = std::map<ElementType, TargetAndRealized>;

// What the top row is refilled with.
struct SpawnTable {
    std::vector<ElementType> genTypes;
    std::vector<double> genProbabilities;
    std::vector<ElementType> randomFishTypes; // never empty
};

// What the next clear step is to do. Matches and blasts only write it down.
struct ClearOrder {
    struct NewSpecial {
        ElementType fish;
        int status;
    };

    std::set<int> willClear;
    std::map<int, int> clearScore;
    std::set<int> clearNoCount;
    std::map<int, NewSpecial> specialsToCreate;
    std::set<ElementType> magicTypesDone;
};

// What has happened since the player's move began.
struct MoveRecord {
    int combo = 0; // the rounds of matches so far
    bool venomCleared = false;
    std::set<Piece> multipliedThisTurn;
    std::set<Piece> skipTurnEnd;
};

// One level in play: all that the rules read and change, and the layers on which they show it.
struct Level {
    Level(int index, const LevelFile& file);

    // A new piece on screen at the cell's centre. It is up to the caller to put it into a cell.
    Piece addPiece(ElementType type, int cell, int status = 0);
    // A new layer of the cell, on screen where its kind belongs.
    Piece addLayer(ElementType type, int cell, int status = 0);
    // Takes the cell's piece, if any, off the board without counting it.
    void discard(int cell);

    void resetForClear(bool keepMoveRecord);
    // Whether no piece is on the move and nothing that the settle waits for is playing.
    bool isStill() const;
    bool targetsMet() const;
    bool hasBlackPearlTarget() const { return targets.contains(ElementType::BlackPearl); }
    int stars() const;
    Vec2 worldPosition(int cell) const { return elementLayer->toWorld(board[cell].position); }
    Vec2 worldCentre() const { return elementLayer->toWorld(board.boardCentre()); }

    int index; // from 0
    RandomEngine randomEngine = seededRandomEngine();
    Board board;
    SpawnTable spawn;
    Targets targets;
    std::array<int, 3> starScores;
    int steps;
    int stepsAtStart = 0;
    int score = 0;
    int doubleFactor = 1;
    bool levelEnded = false; // bonus time has begun, and nothing counts towards targets any more

    ClearOrder order;
    MoveRecord move;
    Cells eelCells; // the houses that eels have entered during this move
    bool snailMoved = false;
    int lastPearlColumn = -1;

    // From back to front. The first three lie on the board, the last over the whole screen.
    Ref<Node> boardLayer;   // what lies under the pieces
    Ref<Node> elementLayer; // the pieces; the settle waits for the actions that this node runs
    Ref<Node> effectLayer;  // what lies over them; the clear step waits for the actions that this node runs
    Ref<Node> screenLayer;
    Ref<TopBar> topBar;
};

} // namespace qv
