#include "level/rules/TurnEnd.h"

#include "data/progress/AchievementInfo.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/rules/Scoring.h"
#include "level/rules/creatures/Butterfly.h"
#include "level/rules/creatures/ColourfulFish.h"
#include "level/rules/creatures/Door.h"
#include "level/rules/creatures/Jellyfish.h"
#include "level/rules/creatures/SeaGrassStack.h"
#include "level/rules/creatures/Shark.h"
#include "level/rules/creatures/Venom.h"

namespace qv {
namespace {

using enum ElementType;

// Who takes part in a turn end, as the board stood when it began. Whatever is behind a closed door sits it out.
struct Cast {
    Cells colourfulFish;
    Cells butterflies;
    Cells sharks;
    Cells jellyfish;
    Cells venomSources;
    Cells stacks;

    explicit Cast(const Board& board) {
        for (const Block& block : board.blocks) {
            if (!block.element || block.isBlockClosedDoor()) continue;
            if (Cells* role = roleOf(*block.element)) role->push_back(block.index);
        }
    }

    Cells* roleOf(const GameElement& piece) {
        if (piece.isFish(FishStatus::Colourful)) return &colourfulFish;
        if (piece.is(Butterfly)) return &butterflies;
        if (piece.is(Shark)) return &sharks;
        if (isJellyfishElement(piece.getElementType())) return &jellyfish;
        if (piece.is(Venom) || piece.is(Octopus)) return &venomSources;
        return piece.is(SeaGrassStack) ? &stacks : nullptr;
    }
};

void applyCoral(GameElement& fish, int statusBefore) {
    if (statusBefore == FishStatus::Sad) {
        fish.setElementStatus(FishStatus::Plain, true);
        AchievementInfo::getInstance().realizeAchievement(AchievementType::CureSadFish, 1);
    } else if (fish.getMultiple() < 1) {
        fish.setMultiple(1);
    }
}

} // namespace

// The doors swing last, so that everything in the turn end sees them as they stood when it began. A door's switch is
// its own action, which would start only in the next frame, and a piece behind a door that was closed sits the turn
// end out even when its door opens in it. Switched at once but last, the doors give that same turn end.
TurnEnd endTurn(Level& level) {
    const Cast cast(level.board);
    TurnEnd result{.caughtButterfly = findCaughtButterfly(level, cast.butterflies)};
    result.moved |= recolourFish(level, cast.colourfulFish);
    result.moved |= climbButterflies(level, cast.butterflies);
    result.moved |= moveSharks(level, cast.sharks);
    result.moved |= moveJellyfish(level, cast.jellyfish);
    spreadVenom(level, cast.venomSources);
    result.moved |= runSeaGrassStacks(level, cast.stacks);
    result.moved |= swingDoors(level.board);
    return result;
}

void applySnowAndCoral(Level& level) {
    for (const Block& block : level.board.blocks) {
        if (!block.holdsFish() || block.isBlockClosedDoor()) continue;
        GameElement& fish = *block.element;
        const int status = fish.getElementStatus();
        if (block.layer(SnowBlock) && status != FishStatus::Frozen) {
            fish.setElementStatus(FishStatus::Frozen, true);
            fish.setMultiple(0);
        }
        if (block.layer(Coral)) {
            applyCoral(fish, status);
        } else if (!level.move.multipliedThisTurn.contains(block.element)) {
            fish.setMultiple(0);
        }
    }
}

bool dropPearls(Level& level) {
    Board& board = level.board;
    bool dropped = false;
    for (int cell = 0; cell < board.columns(); ++cell) {
        if (!board[cell].holds(BlackPearl)) continue;
        if (contains(board.blackPearlCollectorColumns, board[cell].col)) {
            AudioEngine::playEffectOneByOne(Sound::blackPearl);
            realizeTarget(level, board.take(cell));
        } else if (!board[cell].layer(Channel, ChannelType::In)) {
            level.discard(cell);
        }
        dropped |= !board[cell].element;
    }
    return dropped;
}

} // namespace qv
