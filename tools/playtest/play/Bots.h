#pragma once

#include "level/rules/Specials.h"

namespace qv::playtest {

// A bot picks a move on a board that is at rest and has one.
using Bot = Swap (*)(const Level& level, RandomEngine& random);

// Every swap that the rules accept, in one direction each.
std::vector<Swap> legalSwaps(const Board& board);

Swap randomBot(const Level& level, RandomEngine& random);

// An attentive casual player: it goes for the targets and for specials, and does not see the refill coming.
Swap greedyBot(const Level& level, RandomEngine& random);

} // namespace qv::playtest
