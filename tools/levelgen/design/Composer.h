#pragma once

#include "engine/core/Random.h"
#include "level/board/LevelFile.h"
#include "levelgen/plan/Plan.h"

namespace qv::levelgen {

// A level that has yet to be tuned.
struct Draft {
    LevelFile file;
    std::vector<ElementType> paced; // the targets whose counts are to come from the bot's pace
};

// The outlines that a level may have, in random order. Levels up to three apart have none in common.
std::vector<const Drawing*> outlinesFor(const Pantry& pantry, const Recipe& recipe, RandomEngine& random);

// Nothing when the motifs that were drawn find no room.
std::optional<Draft> compose(const Pantry& pantry, const Recipe& recipe, const Drawing& outline, RandomEngine& random);

} // namespace qv::levelgen
