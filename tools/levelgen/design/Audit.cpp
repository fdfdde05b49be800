/*
 * Judges a level file without playing it: the game's set-up code builds the opening board, and a
 * table of promises is checked against it in order until one is broken. The text beside that
 * promise is the flaw returned, so a later check may lean on the earlier ones. The checks read
 * both the file as written and the board built from it. The campaign audit puts its levels through
 * one Auditor and also compares them with each other.
 */
#include "levelgen/design/Audit.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "level/rules/Setup.h"
#include "levelgen/design/Survey.h"
#include "playtest/play/Run.h"

namespace qv::levelgen {
namespace {

using enum ElementType;
using enum GEOrientation;

constexpr int longestSide = 9;
constexpr std::size_t mostTargets = 4;
constexpr std::size_t fewestOpeningMoves = 3;
constexpr int butterflyHeadroom = 4; // rows above it
constexpr double closestStars = 0.8; // of one star's score to the next

struct Opening {
    const LevelFile& file;
    const Level& level;
    const Board& board;

    bool spawns(ElementType type) const { return file.properties.weights.contains(type); }
    bool has(ElementType type) const { return countPlaced(file, type) > 0; }
    bool anyCell(auto condition) const { return std::ranges::any_of(board.blocks, condition); }
};

// What stays in its cell for good.
bool isRooted(const Block& block) {
    return block.holds(Shell) || block.holds(Octopus) || block.holds(SeaGrassStack);
}

int channelExit(const Board& board, const Block& block) {
    const GameElement* entrance = block.layer(Channel, ChannelType::In);
    return entrance ? board.channelEnd(*entrance, ChannelType::Out) : noCell;
}

// Floods an emptied board from the top row, the way that pieces fall.
bool canBeRefilled(const Opening& opening) {
    // The copy loses its loose pieces and its doors, so that isCanAutoMoveTo is asked about the
    // cells and not about what fills them now. The opening board keeps both, and is read below for
    // the doors.
    Board empty = opening.board;
    Cells fed;
    for (Block& block : empty.blocks) {
        if (!isRooted(block)) block.element = nullptr;
        block.takeLayer(Door);
        // Rows count upwards, so this is the top one. A channel's exit there is left out, as it
        // has to be fed from its entrance.
        if (block.exists && block.row == empty.rows() - 1 && !block.layer(Channel, ChannelType::Out))
            fed.push_back(block.index);
    }
    // The list grows while it is read, hence the index: push_back could invalidate an iterator. A
    // cell enters it once at most, so the loop ends.
    for (std::size_t i = 0; i < fed.size(); ++i) {
        const Block& block = opening.board[fed[i]];
        const auto feed = [&](int to, bool throughChannel) {
            if (to != noCell && !contains(fed, to) && empty.isCanAutoMoveTo(block.index, to, throughChannel))
                fed.push_back(to);
        };
        // A cell with a rooted piece or a door hands nothing on, so the cells beneath it need
        // another way in.
        if (isRooted(block) || block.layer(Door)) continue;
        feed(channelExit(empty, block), true);
        // What enters a channel comes out at its exit and does not also fall to the cell below.
        if (block.layer(Channel, ChannelType::In)) continue;
        for (const int across : {-1, 0, 1}) feed(empty.cellAt(block.col + across, block.row - 1), false);
    }
    return !opening.anyCell(
        [&](const Block& block) { return block.exists && !isRooted(block) && !contains(fed, block.index); });
}

// Each channel needs two ends, and the cell under its entrance must be off the board, a gap or an
// exit, since nothing falls into it from the entrance.
bool hasSoundChannels(const Opening& opening) {
    const Board& board = opening.board;
    const auto isWhole = [&](const auto& group) {
        if (group.second.size() != 2) return false;
        const int below = board.neighbour(group.second.at(ChannelType::In), Down);
        return below == noCell || !board[below].exists || board[below].layer(Channel, ChannelType::Out);
    };
    // A group has one place for each kind of end, so an end placed twice shows only in the count:
    // three pieces against 2 * 1 for a single channel.
    return countPlaced(opening.file, Channel) == 2 * std::ssize(board.channels) &&
           std::ranges::all_of(board.channels, isWhole);
}

// One cell that a pearl could not leave downwards fails the whole board, wherever the pearls
// start. A board with neither pearls nor columns that create them passes at once.
bool pearlsReachTheBottom(const Opening& opening) {
    const Board& board = opening.board;
    const auto isTrap = [&](const Block& block) {
        if (!block.exists || block.row == 0 || block.layer(Channel, ChannelType::In)) return false;
        const Block& below = board[board.neighbour(block.index, Down)];
        return !below.exists || isRooted(below) || below.layer(Channel, ChannelType::Out) ||
               !board.isCanSwap(block.index, below.index);
    };
    if (!opening.has(BlackPearl) && board.blackPearlCreatorColumns.empty()) return true;
    return !board.blackPearlCollectorColumns.empty() && !opening.anyCell(isTrap);
}

// Whether the paths take in every cell with the layer, and no cell touches any but the ones before and after it.
bool runApart(const Board& board, const std::vector<Cells>& paths, ElementType layer) {
    std::size_t length = 0;
    for (const Cells& path : paths) {
        length += path.size();
        for (const int cell : path) {
            // Neighbours count whichever path they belong to, so two paths side by side fail, as
            // does one that curls back. Four cells in a square fail at the first: it touches the
            // second and the fourth, and an end may touch only one.
            const auto touching =
                std::ranges::count_if(board.sides(cell), [&](int side) { return board[side].layer(layer); });
            if (path.size() < 2 || touching != (isOneOf(cell, path.front(), path.back()) ? 1 : 2)) return false;
        }
    }
    // Finds cells that have the layer but belong to no path.
    return length == board.cellsWhere([&](const Block& block) { return block.layer(layer); }).size();
}

bool hasSoundPaths(const Opening& opening) {
    const Board& board = opening.board;
    return runApart(board, board.snailWays, SnailWay) && runApart(board, board.conveyors, Conveyor) &&
           board.cellsHolding(Snail).size() == board.snailWays.size();
}

bool keepsThingsApart(const Opening& opening) {
    return !opening.anyCell([](const Block& block) {
        const bool house = block.layer(ElectricEelHouse);
        // The !! turns a layer pointer into 0 or 1, so the sum tells how many of the four share
        // the cell: a conveyor through an eel house makes 2.
        const int tracks = house + block.holds(FireStack) + !!block.layer(Conveyor) + !!block.layer(SnailWay);
        return tracks > 1 || ((house || block.layer(SeaGrass)) && !block.holdsFish());
    });
}

// Such a target may ask for more than the board holds. An octopus counts as a source of venom
// here, and boosterStillsNoSource later checks that the booster does not put it to sleep.
bool keepsComing(const Opening& opening, ElementType target) {
    return opening.spawns(target) || (target == Snail && !opening.board.snailWays.empty()) ||
           (target == BlackPearl && !opening.board.blackPearlCreatorColumns.empty()) ||
           (target == Venom && opening.has(Octopus));
}

bool hasEnoughForTargets(const Opening& opening) {
    return std::ranges::all_of(opening.file.properties.targets, [&](const auto& target) {
        // The count is taken as at least 1, so a target of 0 still needs one piece on the board.
        return keepsComing(opening, target.first) ||
               countPlaced(opening.file, target.first) >= std::max(target.second, 1);
    });
}

// A level without a booster passes. A booster that the table lacks fails, but for Psychedelic,
// which needs white fish among the targets.
bool boosterHasWork(const Opening& opening) {
    static const std::multimap<PropsType, ElementType> actsOn{
        {PropsType::Defibrillator, Hedgehog}, {PropsType::Sonar, ElectricEel},     {PropsType::Depressant, SadFish},
        {PropsType::Torch, IceBlock},         {PropsType::Hammer, HermitCrab},     {PropsType::Incubator, TortoiseEgg},
        {PropsType::Shovel, SeaGrass},        {PropsType::Somnifacient, Shark},    {PropsType::Somnifacient, Octopus},
        {PropsType::Spongia, Jellyfish},      {PropsType::Spongia, JellyfishPink}, {PropsType::Spongia, JellyfishColor},
        {PropsType::Sucker, Venom},           {PropsType::Weeder, Snail}};
    const auto booster = opening.file.properties.recommended;
    if (booster == PropsType::Psychedelic) return opening.level.targets.contains(FishWhite);
    return !booster || std::ranges::any_of(
                           actsOn, [&](const auto& use) { return use.first == booster && opening.has(use.second); });
}

// The pieces of a target that a booster collects before the first move: ice of one layer, what one more hit takes,
// and snails, which the feed sends to the end of their ways at once.
struct Harvest {
    PropsType booster;
    ElementType target;
    bool (*takes)(const Block&);
};

// A booster missing here, such as Sonar, counts as collecting nothing, so boosterLeavesATarget
// lets it pass.
const Harvest harvests[] = {
    {PropsType::Torch, IceBlock,
     [](const Block& block) {
         const GameElement* ice = block.layer(IceBlock);
         return ice && ice->getElementStatus() == IceStatus::Thinnest;
     }},
    {PropsType::Hammer, HermitCrab, [](const Block& block) { return block.holds(HermitCrab, CrabStatus::Out - 1); }},
    {PropsType::Incubator, TortoiseEgg,
     [](const Block& block) { return block.holds(TortoiseEgg, EggStatus::Cracked); }},
    {PropsType::Defibrillator, Hedgehog,
     [](const Block& block) { return block.holds(Hedgehog, HedgehogStatus::Medium); }},
    {PropsType::Spongia, Jellyfish, [](const Block& block) { return block.holds(Jellyfish); }},
    {PropsType::Sucker, Venom, [](const Block& block) { return block.holds(Venom); }},
    {PropsType::Weeder, Snail, [](const Block& block) { return block.holds(Snail); }},
};

// A piece that a booster stills makes nothing while it sleeps: an octopus put to sleep spreads no venom.
struct Stilling {
    PropsType booster;
    ElementType source;
    ElementType target;
};

const Stilling stillings[] = {{PropsType::Somnifacient, Octopus, Venom}};

int harvested(const Opening& opening, const Harvest& harvest) {
    int amount = 0;
    for (const Block& block : opening.board.blocks) {
        if (!harvest.takes(block)) continue;
        // Ice lies in a layer and the other targets are the cell's main piece; takes has already
        // shown that one of the two is there. A piece whose getMultiple is 2 counts as three.
        const GameElement* piece = block.holds(harvest.target) ? block.element.get() : block.layer(harvest.target);
        amount += piece->getMultiple() + 1;
    }
    return amount;
}

// Some target is still to be met once the booster has acted, so that the level is not won before a move.
bool boosterLeavesATarget(const Opening& opening) {
    // One unmet target is enough. A torch, six blocks of the thinnest ice and a target of six
    // fail, unless there is a second target that the torch does not collect. An empty target list
    // would fail too, but the promise on their number comes first.
    const auto booster = opening.file.properties.recommended;
    return std::ranges::any_of(opening.file.properties.targets, [&](const auto& target) {
        const auto harvest = std::ranges::find_if(
            harvests, [&](const Harvest& use) { return use.booster == booster && use.target == target.first; });
        return harvest == std::end(harvests) || harvested(opening, *harvest) < std::max(target.second, 1);
    });
}

// A target that needs more than the board holds and the refill brings needs its source awake.
bool boosterStillsNoSource(const Opening& opening) {
    // A target of 10 venom, with 4 placed, none spawning and an octopus that Somnifacient puts to
    // sleep, fails here, though hasEnoughForTargets let it pass for the sake of the octopus.
    const auto& targets = opening.file.properties.targets;
    return std::ranges::none_of(stillings, [&](const Stilling& stilling) {
        const auto target = targets.find(stilling.target);
        return stilling.booster == opening.file.properties.recommended && target != targets.end() &&
               opening.has(stilling.source) && !opening.spawns(stilling.target) &&
               countPlaced(opening.file, stilling.target) < target->second;
    });
}

struct Promise {
    bool (*isKept)(const Opening&);
    std::string_view otherwise;
};

// The order decides which flaw is reported when several promises are broken. Random fish have no
// colour yet, so the promises about runs and opening moves pass while any are on the board.
const Promise promises[] = {
    {[](const Opening& o) { return std::max(o.file.columns, o.file.rows) <= longestSide; },
     "the board is larger than 9 x 9"},
    {[](const Opening& o) { return !o.level.targets.empty() && o.level.targets.size() <= mostTargets; },
     "there are not 1 to 4 targets"},
    {[](const Opening& o) { return o.level.spawn.randomFishTypes.size() >= 4; }, "fewer than four colours spawn"},
    {[](const Opening& o) { return o.has(Random) || findGroups(o.board).empty(); },
     "a run stands on the opening board"},
    {hasSoundChannels, "a portal lacks an end, has one twice, or has a cell under its entrance"},
    {canBeRefilled, "a cell cannot be refilled"},
    {pearlsReachTheBottom, "a pearl can be trapped"},
    {hasSoundPaths, "a belt or a snail way is broken or touches another"},
    {keepsThingsApart, "things share a cell that must not"},
    {[](const Opening& o) {
         // With 9 rows, a butterfly in row 4 passes, as 4 + 4 is less than 9, and has rows 5 to 8
         // above it. One in row 5 does not.
         return !o.anyCell([&](const Block& block) {
             return block.holds(Butterfly) && block.row + butterflyHeadroom >= o.file.rows;
         });
     },
     "a butterfly starts too near the top"},
    {hasEnoughForTargets, "a target asks for more than there is"},
    {boosterHasWork, "the recommended booster has nothing to act on"},
    {boosterLeavesATarget, "the recommended booster meets every target before the first move"},
    {boosterStillsNoSource, "the recommended booster stills the only source of a target"},
    {[](const Opening& o) { return o.has(Random) || playtest::legalSwaps(o.board).size() >= fewestOpeningMoves; },
     "there are fewer than three opening moves"},
};

} // namespace

Auditor::Auditor() {
    playtest::loadCommonAssets(device.engine());
    device.engine().assets().addSheet("texturegame.plist");
}

std::optional<std::string> Auditor::findFlaw(const LevelFile& file) {
    // The current engine is shared state, so it is set anew on each call, before the game builds
    // the level.
    device.engine().makeCurrent();
    Level level(playtest::Trial::ordinaryIndex, file);
    setUpBoard(level, file);
    for (const auto& [isKept, otherwise] : promises) {
        if (!isKept({file, level, level.board})) return std::string(otherwise);
    }
    return std::nullopt;
}

std::optional<std::string> Auditor::findFlawWhenTuned(const LevelFile& file) {
    if (auto flaw = findFlaw(file)) return flaw;
    const auto [one, two, three] = file.properties.starScores;
    if (file.properties.steps < fewestSteps || file.properties.steps > mostSteps) return "there are not 12 to 40 steps";
    // With 1000 for two stars, one star may ask for 800 at most.
    if (one > closestStars * two || two > closestStars * three) return "the star scores lie too close together";
    return std::nullopt;
}

std::vector<std::string> auditCampaign(const std::vector<LevelFile>& levels) {
    Auditor auditor;
    std::vector<std::string> flaws;
    // Holds the first level with each layout. An entry that is there stays when emplace meets it
    // again, so a third copy is also reported as the board of the first.
    std::map<std::string, std::size_t> boards;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelFile& level = levels[i];
        const auto complain = [&](std::string_view flaw) { flaws.push_back(fmt::format("Level {}: {}", i + 1, flaw)); };
        if (const auto flaw = auditor.findFlawWhenTuned(level)) complain(*flaw);
        if (const auto [first, isNew] = boards.emplace(layoutOf(level), i); !isNew)
            complain(fmt::format("but for its fish, the board is that of level {}", first->second + 1));
        if (i == 0) continue;
        if (outlineOf(level) == outlineOf(levels[i - 1])) complain("the level before has the same outline");
        // The map keeps its keys sorted, and the counts are not compared: 10 snails after a level
        // with 20 are the same target.
        if (std::ranges::equal(std::views::keys(level.properties.targets),
                               std::views::keys(levels[i - 1].properties.targets)))
            complain("the level before has the same targets");
    }
    return flaws;
}

} // namespace qv::levelgen
