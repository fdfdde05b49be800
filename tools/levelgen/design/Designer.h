#pragma once

#include "level/board/LevelFile.h"
#include "levelgen/plan/Plan.h"

namespace qv::levelgen {

// Composes and tunes boards for a recipe until one is sound and plays as the plan asks. The same plan and rules
// always give the same level.
Result<LevelFile> designLevel(const Pantry& pantry, const Recipe& recipe);

// New steps and star scores for a level as it stands.
Result<LevelFile> retuneLevel(LevelFile file, const Recipe& recipe);

} // namespace qv::levelgen
