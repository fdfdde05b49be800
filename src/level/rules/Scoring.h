#pragma once

#include "level/Level.h"

namespace qv {

// Every piece that leaves the board as a success goes through here, once the caller has taken it out of its cell.
// It is scored, counted towards targets, tasks and achievements unless `noCount` is set, and taken off the screen.
void realizeTarget(Level& level, const Piece& piece, int baseScore = ordinaryScore, bool noCount = false);

void addScore(Level& level, std::int64_t points);
void changeGameSteps(Level& level, int delta);

// Reports and praises the rounds of matches of the move that has just ended.
void reportCombo(Level& level);

} // namespace qv
