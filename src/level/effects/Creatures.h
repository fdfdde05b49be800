#pragma once

#include "level/Level.h"

// Creatures on the move. Unless said otherwise, the rules have already put the creature into the given cell.
namespace qv::effects {

void swim(Level& level, int cell);

// Each takes the fish off the screen.
void sharkBite(Level& level, int cell, const Piece& fish);
void sting(Level& level, int cell, const Piece& fish);
void engulf(Level& level, int cell, const Piece& fish);
void bud(Level& level, int cell, const Piece& replaced);

// The eel darts into its house and hides there.
void eelFlees(Level& level, int house);

// The snail, which is in no cell meanwhile, rolls along the path and is left standing at its end.
Action crawl(Level& level, const Piece& snail, const Cells& path, std::function<void(int cell)> passOver);

// The keeper leaves its patrol and takes the butterfly.
Action snatch(const Piece& keeper, const Piece& butterfly);

} // namespace qv::effects
