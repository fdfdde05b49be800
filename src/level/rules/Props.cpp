/*
 * Carries out the props that a player uses on one cell. canUseProp tells whether a prop fits the
 * cell, and the three actions rely on that, since they do not check it again. The anchor clears
 * the layers first and then deals with the piece, the net fires a magic clear from a fish, and the
 * enchantment turns a fish into a special.
 */
#include "level/rules/Props.h"

#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/rules/Clearing.h"
#include "level/rules/Hits.h"
#include "level/rules/Specials.h"

namespace qv {
namespace {

using enum ElementType;

// The anchor takes a piece to the stage before its last hit, or to the one in which the settle collects it.
constexpr std::pair<ElementType, int> lastStages[] = {
    {Hedgehog, HedgehogStatus::FullGrown},
    {Shark, SleeperStatus::Asleep},
    {HermitCrab, CrabStatus::Out},
    {Shell, ShellStatus::Ajar},
    {TortoiseEgg, EggStatus::Cracked},
    {JellyfishPink, JellyfishStatus::PinkLastHit},
    {JellyfishColor, JellyfishStatus::ColorLastHit},
};

bool canAnchor(const Block& block) {
    // A cell without a piece is worth an anchor only for a layer that the blow can break.
    if (!block.element) return block.layer(IceBlock) || block.layer(ElectricEelHouse) || block.layer(SeaGrass);
    if (block.holds(FireStack)) return block.element->visible();
    return !isOneOf(block.element->getElementType(), Snail, SeaGrassStack, Butterfly, Octopus);
}

void anchorFish(Level& level, int cell) {
    const Piece fish = level.board[cell].element;
    // A magic fish is given itself as the partner, where a swap would give the other piece.
    if (fish->isFish(FishStatus::Magic)) return specialWillClear(level, FishStatus::Magic, cell, fish);
    readyForFishClear(level, cell);
    checkWillClear(level, cell);
}

void anchorObstacle(Level& level, int cell, GameElement& piece) {
    if (piece.is(IceBlock)) AudioEngine::playEffectOneByOne(Sound::breakIceBlock);
    // Collected whole whatever its thickness, bypassing the strike that would take off one step;
    // that is why the ice sound is played here.
    if (piece.is(IceBlock) || piece.is(BlackPearl)) return collect(level, cell);
    for (const auto& [type, status] : lastStages) {
        if (piece.is(type)) piece.setElementStatus(status);
    }
    // The strike then acts on the stage just set: a shark set to Asleep is collected and a shell
    // set to Ajar opens. A full-grown pufferfish or a crab that is out ignores it and waits for
    // collectGrownPieces.
    strike(level, cell);
}

} // namespace

bool canUseProp(const Board& board, PropsType prop, int cell) {
    const Block& block = board[cell];
    if (block.isBlockClosedDoor()) return false;
    switch (prop) {
    case PropsType::Anchor: return canAnchor(block);
    case PropsType::Net: return block.holdsFish() && !block.holdsFish(FishStatus::Magic);
    case PropsType::Magic: return block.holdsFish() && !block.holdsSpecialFish() && board.isBlockIndexEnable(cell);
    default: return false;
    }
}

void anchorBlow(Level& level, int cell) {
    subElementsClearAll(level, cell, true);
    // Read only after the layers are cleared; a cell that held nothing else is finished here.
    const Piece piece = level.board[cell].element;
    if (!piece) return;
    if (piece->isFish()) return anchorFish(level, cell);
    anchorObstacle(level, cell, *piece);
}

void castNet(Level& level, int cell) {
    readyForFishClear(level, cell);
    specialWillClear(level, FishStatus::Magic, cell);
}

void enchant(Level& level, int cell) {
    GameElement& fish = *level.board[cell].element;
    // Needs the statuses from RowBlast to Bomb to be consecutive. The fish only changes here and
    // does not fire.
    fish.setElementStatus(randomInt(level.randomEngine, FishStatus::RowBlast, FishStatus::Bomb));
    fish.setMultiple(0);
}

} // namespace qv
