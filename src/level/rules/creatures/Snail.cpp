#include "level/rules/creatures/Snail.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Creatures.h"
#include "level/rules/Clearing.h"
#include "level/rules/Scoring.h"
#include "level/rules/creatures/Volcano.h"

namespace qv {
namespace {

using enum ElementType;

constexpr int trampledScore = 15;

struct Crawl {
    int from;
    Cells path;
    std::ptrdiff_t cellsToGo; // from where it starts to the end of its way
    int wayBegin;

    bool finishes() const { return std::ssize(path) == cellsToGo; }
};

std::optional<Crawl> planCrawl(const Board& board, int from) {
    const bool super = board[from].holds(Snail, SnailStatus::Super);
    const auto isOpen = [&](int cell) {
        const Block& block = board[cell];
        return !block.holds(Butterfly) &&
               (super || (block.layer(SnailWay, SnailWayStatus::Lit) && !block.isBlockClosedDoor()));
    };
    for (const Cells& way : board.snailWays) {
        auto next = std::ranges::find(way, from);
        if (next == way.end() || ++next == way.end() || !isOpen(*next)) continue;
        return Crawl{from, Cells(next, std::find_if_not(next, way.end(), isOpen)), way.end() - next, way.front()};
    }
    return std::nullopt;
}

// No snail stops on another, on a volcano, or where a new one is about to appear. Those in front choose first,
// so that the ones behind can close up.
void avoidCollisions(const Board& board, std::vector<Crawl>& crawls) {
    Cells occupied = board.cellsWhere([](const Block& block) { return block.holds(Snail) || block.holds(FireStack); });
    std::ranges::stable_sort(crawls, {}, &Crawl::cellsToGo);
    for (const Crawl& crawl : crawls) {
        if (!crawl.finishes()) continue;
        std::erase(occupied, crawl.from);
        occupied.push_back(crawl.wayBegin);
    }
    for (Crawl& crawl : crawls) {
        if (crawl.finishes()) continue;
        while (!crawl.path.empty() && contains(occupied, crawl.path.back())) crawl.path.pop_back();
        if (crawl.path.empty()) continue;
        occupied.erase(std::ranges::find(occupied, crawl.from));
        occupied.push_back(crawl.path.back());
    }
    std::erase_if(crawls, [](const Crawl& crawl) { return crawl.path.empty(); });
}

void passOver(Level& level, int cell) {
    subElementsClearAll(level, cell, false);
    if (level.board[cell].holds(FireStack)) return breakPlate(level, cell);
    if (!level.board[cell].holds(Snail)) realizeTarget(level, level.board.take(cell), trampledScore);
}

// A new snail takes the place of whatever stands at the way's beginning, another snail too, but never a quarter of
// a volcano, which would be torn apart.
void finishWay(Level& level, const Piece& snail, int begin) {
    realizeTarget(level, snail);
    if (level.board[begin].holds(FireStack)) return;
    level.discard(begin);
    level.board.replace(begin, level.addPiece(Snail, begin));
}

// The snail leaves its cell at once and takes the next only on arrival, so no other can run into it on the way.
void setOut(Level& level, const Crawl& crawl) {
    const Piece snail = level.board.take(crawl.from);
    const auto arrive = [&level, snail, crawl] {
        if (crawl.finishes()) return finishWay(level, snail, crawl.wayBegin);
        level.discard(crawl.path.back());
        level.board.replace(crawl.path.back(), snail);
    };
    level.elementLayer->run(
        sequence(effects::crawl(level, snail, crawl.path, [&level](int cell) { passOver(level, cell); }), arrive));
}

} // namespace

bool moveSnails(Level& level) {
    std::vector<Crawl> crawls;
    for (const int cell : level.board.cellsHolding(Snail)) {
        if (level.board[cell].isBlockClosedDoor()) continue;
        if (auto crawl = planCrawl(level.board, cell)) crawls.push_back(std::move(*crawl));
    }
    avoidCollisions(level.board, crawls);
    if (crawls.empty()) return false;

    for (const Crawl& crawl : crawls) setOut(level, crawl);
    AudioEngine::playEffect(Sound::snailMove, 0.5f);
    level.snailMoved = true;
    return true;
}

void putOutSnailWays(Board& board) {
    for (const Cells& way : board.snailWays) {
        for (const int cell : way) {
            // A mark brings a step of its own, so a cell can have two.
            while (auto* step = board[cell].layer(SnailWay, SnailWayStatus::Lit))
                step->setElementStatus(SnailWayStatus::Plain);
        }
    }
}

} // namespace qv
