#pragma once

#include <istream>

#include "levelgen/plan/Plan.h"

namespace qv::levelgen {

// The difficulty curve as SVG, from the lines that `playtest --json` printed for a bot.
Result<std::string> plotDifficulty(const Plan& plan, std::istream& tallies);

} // namespace qv::levelgen
