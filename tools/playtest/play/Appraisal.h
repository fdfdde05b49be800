#pragma once

#include "level/rules/Specials.h"

namespace qv::playtest {

// A player's glance at the board: which cells are worth clearing, and so roughly what a swap would bring.
// It is a rule of thumb and decides nothing; cascades and the refill lie beyond it.
class Appraisal final {
public:
    explicit Appraisal(const Level& level);

    float worthOf(Swap swap) const;

private:
    float need(ElementType type) const;
    float worthOfHitting(const Block& block) const;
    float worthOfFish(const GameElement& fish) const;
    void markLayers();
    void markSnailWays();
    void markBelow(int cell, float worth);
    float dangerOf(int butterfly) const;

    float worthOfRun(int from, int to) const;
    float worthOfPair(Swap swap) const;
    float worthOfShifting(int from, int to) const;
    float worthOfClearing(Cells cells) const;
    void addBlast(Cells& cells, int centre, int status, ElementType colour) const;

    const Level& level;
    const Board& board;
    std::vector<float> ground; // by cell: what a clear there is worth, whatever fish it takes
    std::vector<float> hit;    // by cell: what a hit on its piece is worth
};

} // namespace qv::playtest
