/*
 * Turns a level file into the state of one level in play and answers the questions that the scene
 * asks between steps. Pieces and layers are created here on the nodes that show them. The scene
 * polls isStill before it settles the board, and targetsMet and the steps left then decide how the
 * move ends.
 */
#include "level/Level.h"

#include <algorithm>

#include "engine/nodes/Layer.h"

namespace qv {
namespace {

using enum ElementType;

// Positive weights are percentages, and types with zero or less share what is left of 100. Weights
// 40, 30, 0 and 0 become 40, 30, 15 and 15. If the positive ones exceed 100, the sharers get 0.
SpawnTable makeSpawnTable(const std::map<ElementType, double>& weights) {
    double rest = 100;
    int sharers = 0;
    for (const auto& [type, weight] : weights) {
        rest -= std::max(weight, 0.0);
        sharers += weight <= 0;
    }

    SpawnTable table;
    for (const auto& [type, weight] : weights) {
        table.genTypes.push_back(type);
        table.genProbabilities.push_back(weight > 0 ? weight : std::max(rest, 0.0) / sharers);
        if (isFishElement(type)) table.randomFishTypes.push_back(type);
    }
    // Sad and colourful fish need a colour even where no plain fish spawns.
    if (table.randomFishTypes.empty()) {
        table.randomFishTypes = {FishRed, FishGreen, FishBlue, FishYellow, FishPurple, FishWhite};
    }
    return table;
}

// Lower values lie further back among the nodes of the same parent.
int depthUnderPieces(ElementType type) {
    switch (type) {
    case ElectricEelHouse:
    case SnailWay:
    case Conveyor: return -2;
    case Coral: return -1;
    case IceBlock: return 1;
    case SnailWayMark: return 2;
    default: return 0;
    }
}

} // namespace

Level::Level(int index, const LevelFile& file)
    : index(index),
      board(file.columns, file.rows),
      spawn(makeSpawnTable(file.properties.weights)),
      starScores(file.properties.starScores),
      steps(file.properties.steps),
      boardLayer(make<Layer>(board.size())),
      elementLayer(make<Layer>(board.size())),
      effectLayer(make<Layer>(board.size())),
      screenLayer(make<Layer>()) {
    for (const auto& [type, count] : file.properties.targets) targets[type].target = count;
}

Piece Level::addPiece(ElementType type, int cell, int status) {
    return elementLayer->addAt(make<GameElement>(type, status), board[cell].position);
}

Piece Level::addLayer(ElementType type, int cell, int status) {
    Node& parent = isOneOf(type, SeaGrass, ConveyorEnd, Channel, Door, Line) ? *effectLayer : *boardLayer;
    // Unlike a new piece, a layer is entered into its cell at once.
    return board[cell].subElements.emplace_back(
        parent.addAt(make<GameElement>(type, status), board[cell].position, depthUnderPieces(type)));
}

void Level::discard(int cell) {
    if (const auto piece = board.take(cell)) piece->remove();
}

void Level::resetForClear(bool keepMoveRecord) {
    order = {};
    if (!keepMoveRecord) move = {};
}

bool Level::isStill() const {
    // Looks at the layer's own actions and at those of each piece in a cell; a piece already taken
    // out of its cell does not hold up the settle.
    return elementLayer->actionCount() == 0 && std::ranges::none_of(board.blocks, [](const Block& block) {
               return block.element && block.element->actionCount() > 0;
           });
}

bool Level::targetsMet() const {
    // True as well for a level without targets.
    return std::ranges::all_of(targets, [](const auto& entry) { return entry.second.met(); });
}

int Level::stars() const {
    // Counts down from the top and relies on rising scores: with 1000, 2000 and 3000, a score of
    // 2500 fails the third and earns 2. Reaching a score exactly is enough.
    int earned = static_cast<int>(starScores.size());
    while (earned > 0 && score < starScores[earned - 1]) --earned;
    return earned;
}

} // namespace qv
