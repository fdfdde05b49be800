#pragma once

#include "level/Level.h"

// Bonus time: once the targets are met, the specials left fire and the steps left become new ones.
namespace qv {

bool hasBonusLeft(const Level& level);

// Marks every special fish. False when there is none.
bool fireAllSpecials(Level& level);

// Turns each step left into a special fish, and into score where the fish run out. Nothing changes until it is run.
Action spendSteps(Level& level);

} // namespace qv
