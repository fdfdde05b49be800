/*
 * Decides what a hit does to the piece in a cell. clearingAffect lets each cell through once per
 * volley, sends fish to hitFish and picks the effect on other pieces by type. Pieces that take
 * several hits keep count in their element status through wearDown. The same volley is handed on
 * to the eel and jellyfish code, while strike starts a fresh one for a single hit.
 */
#include "level/rules/Hits.h"

#include <algorithm>

#include "data/progress/AchievementInfo.h"
#include "engine/actions/Actions.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Obstacles.h"
#include "level/rules/Clearing.h"
#include "level/rules/creatures/Eel.h"
#include "level/rules/creatures/Jellyfish.h"
#include "level/rules/creatures/Volcano.h"

namespace qv {
namespace {

using enum ElementType;

constexpr std::size_t fishFromAShell = 5;

// Counts one more hit in the status. False once that has reached `last`.
bool wearDown(GameElement& piece, int last) {
    // At `last` the piece is left unchanged, and the caller reads false as the finishing hit. The
    // hit that brings a pink jellyfish to PinkLastHit still returns true; the next one returns
    // false and splits it.
    if (piece.getElementStatus() >= last) return false;
    piece.setElementStatus(piece.getElementStatus() + 1, true);
    return true;
}

void hitFish(Level& level, const Piece& fish) {
    // Thawing uses up the hit, so the multiple does not rise until the next one.
    if (fish->isFish(FishStatus::Frozen)) return fish->setElementStatus(FishStatus::Plain, true);
    if (!fish->isFish(FishStatus::Plain) && !fish->isFish(FishStatus::Colourful)) return;
    fish->setMultiple(fish->getMultiple() + 1);
    level.move.multipliedThisTurn.insert(fish);
}

// The thinnest block sinks under the cell, and becomes the thickest layer.
void hitIceBlock(Level& level, int cell) {
    Piece ice = level.board[cell].element;
    const int thickness = ice->getElementStatus();
    // The new layer starts at the block's own thickness, and `ice` now points to it, so the shared
    // step below lowers the layer and not the discarded piece.
    if (thickness == IceStatus::ThinnestBlock) {
        level.discard(cell);
        ice = level.addLayer(IceBlock, cell, thickness);
    }
    ice->setElementStatus(thickness - 1, true);
    AudioEngine::playEffectOneByOne(Sound::breakIceBlock);
}

void hitEgg(GameElement& egg) {
    if (!wearDown(egg, EggStatus::Hatched)) return;
    AudioEngine::playEffectOneByOne(egg.getElementStatus() == EggStatus::Cracked ? Sound::crackEgg : Sound::hatchEgg);
}

// An open shell throws up to five fish of the sixth colour onto plain fish, and shuts again.
void openShell(Level& level, int cell) {
    Cells spots = level.board.cellsWhere([&](const Block& block) {
        return block.holdsFish(FishStatus::Plain) && !contains(level.eelCells, block.index);
    });
    // With no fish to replace, the shell stays ajar and the next hit tries again.
    if (spots.empty()) return;
    std::ranges::shuffle(spots, level.randomEngine);
    // The minimum keeps resize from growing the list: 3 spots stay 3, while 12 shuffled ones
    // become a random 5.
    spots.resize(std::min(spots.size(), fishFromAShell));

    Actions flights;
    for (const int spot : spots) {
        // The board holds the new fish at its spot straight away; only the flight from the shell
        // is shown later, so the replaced piece is passed on to the effect.
        const Piece replaced = level.board.replace(spot, level.addPiece(FishWhite, cell));
        flights.push_back(effects::landOn(level, spot, replaced, 0.25f));
    }
    const Piece shell = level.board[cell].element;
    shell->setElementStatus(ShellStatus::Open);
    level.elementLayer->run(sequence(together(flights), [shell] { shell->setElementStatus(ShellStatus::Shut); }));
    AudioEngine::playEffectOneByOne(Sound::shellOpen);
}

void plantCoral(Level& level, int cell) {
    level.discard(cell);
    // The seed is used up either way, but coral grows and counts towards the achievement only
    // where there is none yet.
    if (level.board[cell].layer(Coral)) return;
    effects::growCoral(level, level.addLayer(Coral, cell));
    AchievementInfo::getInstance().realizeAchievement(AchievementType::Coral, 1);
}

} // namespace

void clearingAffect(Level& level, int cell, Volley& volley, Hit hit) {
    const Piece piece = level.board[cell].element;
    // The cell is recorded before the other checks, so an empty or closed cell has also had its
    // hit for this volley.
    if (!volley.affected.insert(cell).second || !piece) return;
    if (hit == Hit::Indirect && level.board[cell].isBlockClosedDoor()) return;
    if (piece->isFish()) return hitFish(level, piece);

    switch (piece->getElementType()) {
    case Shark:
        if (!wearDown(*piece, SleeperStatus::Asleep)) return collect(level, cell);
        level.move.skipTurnEnd.insert(piece);
        return;
    case IceBlock: return hitIceBlock(level, cell);
    case HermitCrab: wearDown(*piece, CrabStatus::Out); return;
    case ElectricEel: return chaseEel(level, cell, volley);
    case Shell:
        if (piece->is(Shell, ShellStatus::Ajar)) return openShell(level, cell);
        wearDown(*piece, ShellStatus::Ajar);
        return;
    case CoralSeed: return plantCoral(level, cell);
    case TortoiseEgg: return hitEgg(*piece);
    case FireStack: return breakPlate(level, cell);
    case Venom: level.move.venomCleared = true; [[fallthrough]];
    case Numismatics:
    case Jellyfish: return collect(level, cell);
    case JellyfishPink:
        if (!wearDown(*piece, JellyfishStatus::PinkLastHit)) splitJellyfish(level, cell, volley);
        return;
    case JellyfishColor:
        if (!wearDown(*piece, JellyfishStatus::ColorLastHit)) collect(level, cell);
        return;
    default: return;
    }
}

void strike(Level& level, int cell) {
    Volley volley;
    clearingAffect(level, cell, volley, Hit::Direct);
}

} // namespace qv
