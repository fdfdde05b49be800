#pragma once

#include "level/Level.h"

// What special fish look like as they come and go. The clear step waits for the blasts.
namespace qv::effects {

void revealSpecial(GameElement& fish);

void lineBlast(Level& level, int cell, bool vertical);
void bombBlast(Level& level, int cell);
// The fish of the caught cells are drawn into the magic cell.
void whirlpool(Level& level, int cell, const Cells& caught);

// Undoes what a blast did to the looks of a piece that stays after all.
void restore(const Block& block);

} // namespace qv::effects
