#pragma once

#include "level/Level.h"

namespace qv {

// A direct hit is a blast or a prop on the cell itself; an indirect one is a fish cleared beside it.
enum class Hit { Direct, Indirect };

// The hits of one clear step.
struct Volley {
    std::set<int> affected;     // a cell is hit at most once
    std::set<int> fishInFlight; // cells to which a shell has just thrown a fish
};

// The rule book of hits: what one does to each kind of piece.
void clearingAffect(Level& level, int cell, Volley& volley, Hit hit);

// One direct hit outside a clear step.
void strike(Level& level, int cell);

// Whether a shell or a jellyfish may put something of its own into the cell during this volley: not where a new
// special is to appear, which would then be lost, nor where a shell's fish is on its way, which would be lost.
// A cell of the run being cleared is fair game: what lands there is cleared with the run.
bool isUnclaimed(const Level& level, const Volley& volley, int cell);

} // namespace qv
