/*
 * Applies the chosen boosters in the order of boosterRules, whatever order they were chosen in.
 * payBoosters takes them off the player's stock at once, but their effects come only when the
 * returned action runs. Most rules are a treatment for a single cell that everywhere applies to
 * the whole board, so each treatment has to check for itself whether the cell concerns it.
 */
#include "level/rules/Boosters.h"

#include <algorithm>

#include "data/progress/AchievementInfo.h"
#include "data/props/PropsInfo.h"
#include "engine/actions/Actions.h"
#include "level/effects/BoosterShows.h"
#include "level/effects/Collecting.h"
#include "level/rules/Clearing.h"
#include "level/rules/Hits.h"
#include "level/rules/Scoring.h"

namespace qv {
namespace {

using enum ElementType;

constexpr int extraSteps = 5;
constexpr int sleepTurns = 4;
constexpr std::size_t psychedelicFish = 10;

// The steps that the boosters are made of. The settle waits for a puff of bubbles, and so for what follows it.
void puff(
    Level& level, const Block& block, Callback then = [] {}) {
    level.elementLayer->run(sequence(effects::puff(level, block.position), std::move(then)));
}

// The fish is cured at once, and the bubbles are only for show. The result tells whether there was
// anything to cure, which cheerUp needs for its count.
bool relieve(Level& level, const Block& block, int affliction) {
    if (!block.holdsFish(affliction)) return false;
    block.element->setElementStatus(FishStatus::Plain);
    puff(level, block);
    return true;
}

void knock(Level& level, const Block& block, ElementType type) {
    if (!block.holds(type)) return;
    // The puff uses only the block's position, so it works even if the strike has emptied the
    // cell.
    strike(level, block.index);
    puff(level, block);
}

// What each booster does to one cell.
void inflateHedgehog(Level&, Block& block) {
    // Grows by one stage and stops at the last, which relies on the stages being consecutive
    // numbers.
    if (!block.holds(Hedgehog) || block.holds(Hedgehog, HedgehogStatus::FullGrown)) return;
    block.element->setElementStatus(block.element->getElementStatus() + 1, true);
}

void discharge(Level& level, Block& block) {
    relieve(level, block, FishStatus::Electrified);
}

void cheerUp(Level& level, Block& block) {
    if (!relieve(level, block, FishStatus::Sad)) return;
    AchievementInfo::getInstance().realizeAchievement(AchievementType::CureSadFish, 1);
}

// Ice can lie as a layer over a cell or fill the cell as its piece. Both are looked for, each with
// its own way of taking damage.
void melt(Level& level, Block& block) {
    thinIceLayer(level, block.index);
    if (block.holds(IceBlock)) strike(level, block.index);
}

void knockCrab(Level& level, Block& block) {
    knock(level, block, HermitCrab);
}

void warmEgg(Level& level, Block& block) {
    knock(level, block, TortoiseEgg);
}

void weed(Level& level, Block& block) {
    // Takes a single layer from each cell, unlike subElementsClearAll, which takes them all.
    realizeTarget(level, block.takeLayer(SeaGrass));
}

void lull(Level& level, Block& block) {
    if (!block.holds(Shark) && !block.holds(Octopus)) return;
    // Sleep begins after the bubbles. The piece itself is captured, so the right animal falls
    // asleep, and its tag holds the number of turns.
    puff(level, block, [sleeper = block.element] {
        sleeper->setElementStatus(SleeperStatus::Asleep);
        sleeper->setTag(sleepTurns);
    });
}

void sprayJellyfish(Level& level, Block& block) {
    if (!block.element || !isJellyfishElement(block.element->getElementType())) return;
    // The strike comes after the bubbles and goes by the cell's index, so it hits what stands
    // there at that moment.
    puff(level, block, [&level, cell = block.index] { strike(level, cell); });
}

void suckVenom(Level& level, Block& block) {
    if (block.holds(Venom)) strike(level, block.index);
}

void feedSnail(Level& level, Block& block) {
    if (block.holds(Snail))
        puff(level, block, [snail = block.element] { snail->setElementStatus(SnailStatus::Super); });
}

// The treatment is a template argument, so each use is a plain function of the level and fits into
// the boosterRules table.
template <void (*treat)(Level&, Block&)>
void everywhere(Level& level) {
    for (Block& block : level.board.blocks) treat(level, block);
}

// Up to ten plain fish take the sixth colour.
void dazzleFish(Level& level) {
    Cells cells = level.board.cellsWhere([](const Block& block) { return block.holdsFish(FishStatus::Plain); });
    std::ranges::shuffle(cells, level.randomEngine);
    // Of 30 plain fish a random ten are taken; if there are only 6, all of them.
    cells.resize(std::min(cells.size(), psychedelicFish));
    for (const int cell : cells) {
        const Piece fresh = level.addPiece(FishWhite, cell);
        fresh->setVisible(false);
        // The board holds the new fish at once, so the rules see it from here on. On screen the
        // old fish stays until the bubbles have ended, and then the two change over.
        puff(level, level.board[cell], [fresh, old = level.board.replace(cell, fresh)] {
            old->remove();
            fresh->setVisible(true);
        });
    }
}

constexpr std::pair<PropsType, void (*)(Level&)> boosterRules[] = {
    {PropsType::AddStep, [](Level& level) { changeGameSteps(level, extraSteps); }},
    {PropsType::Double, [](Level& level) { level.doubleFactor = 2; }},
    {PropsType::Defibrillator, everywhere<inflateHedgehog>},
    {PropsType::Sonar, everywhere<discharge>},
    {PropsType::Depressant, everywhere<cheerUp>},
    {PropsType::Torch, everywhere<melt>},
    {PropsType::Hammer, everywhere<knockCrab>},
    {PropsType::Incubator, everywhere<warmEgg>},
    {PropsType::Shovel, everywhere<weed>},
    {PropsType::Somnifacient, everywhere<lull>},
    {PropsType::Spongia, everywhere<sprayJellyfish>},
    {PropsType::Psychedelic, dazzleFish},
    {PropsType::Sucker, everywhere<suckVenom>},
    {PropsType::Weeder, everywhere<feedSnail>},
};

} // namespace

Action payBoosters(Level& level, const std::vector<PropsType>& boosters) {
    Actions steps;
    for (const auto& [booster, rule] : boosterRules) {
        // The list is checked first, so that a booster not chosen is never paid for. One that is
        // listed twice is paid and applied once, and one that can't be paid is skipped.
        if (std::ranges::count(boosters, booster) == 0 || !PropsInfo::changeNumOfProps(booster, -1)) continue;
        steps.push_back(effects::showBooster(level, booster));
        steps.push_back([&level, apply = rule] { apply(level); });
    }
    return sequence(std::move(steps));
}

} // namespace qv
