#pragma once

#include "level/Level.h"

namespace qv {

// A direct hit is a blast or a prop on the cell itself; an indirect one is a fish cleared beside it.
enum class Hit { Direct, Indirect };

// The hits of one clear step.
struct Volley {
    std::set<int> affected; // a cell is hit at most once
};

// The rule book of hits: what one does to each kind of piece.
void clearingAffect(Level& level, int cell, Volley& volley, Hit hit);

// One direct hit outside a clear step.
void strike(Level& level, int cell);

} // namespace qv
