#pragma once

#include "level/rules/Hits.h"

namespace qv {

// A hit eel flees into the next free house. With none left it is caught.
void chaseEel(Level& level, int cell, Volley& volley);

void breakEelHouse(Level& level, int cell);

void electrifyAround(Board& board, int cell);

// At the end of a move the eels that moved come out of hiding, and charge the fish around their new houses.
// False when none moved.
bool wakeEels(Level& level);

} // namespace qv
