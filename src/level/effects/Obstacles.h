#pragma once

#include "level/Level.h"

// What obstacles do when they are hit.
namespace qv::effects {

// The pieces slide onto one cell and are gone.
Action gather(const Level& level, const std::vector<Piece>& pieces, int cell);

// The cell's new piece flies in, and the one that it replaces, if any, goes when it lands.
Action landOn(const Level& level, int cell, const Piece& replaced, float seconds);

void growCoral(Level& level, const Piece& coral);

Action crumble(Level& level, const GameElement& plate);
// Calls `throwFireballs` at its height.
void eruption(Level& level, Vec2 crater, Callback throwFireballs);
Action fireball(Level& level, Vec2 from, Vec2 to);

} // namespace qv::effects
