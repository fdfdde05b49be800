#pragma once

#include "level/Level.h"
#include "level/rules/Matches.h"

// Groups and blasts. They only mark cells in the level's clear order; the clear step then takes the pieces.
namespace qv {

// The two cells of the player's swap; noCell for both in a cascade.
struct Swap {
    int from = noCell;
    int to = noCell;
};

// Marks each group, and makes or fires the special that its shape earns. Pufferfish merge instead.
void clearingBlocks(Level& level, const std::vector<Group>& groups, Swap swap);

// Fires two pieces for which isSpecialPair holds, once they have changed places.
void combineSpecials(Level& level, Swap swap);

// Marks a cell. A special fish there fires, so specials go off in chains, each once.
void checkWillClear(Level& level, int cell);

// Fires the blast of a special status at a cell. A magic blast takes the colour of `other`, or every fish when that is
// a magic fish too, or without `other` the colour of the cell's own fish.
void specialWillClear(Level& level, int status, int cell, const Piece& other = nullptr);
void superBombWillClear(Level& level, int cell, int radius);

// What a blast does to a cell before it marks it: it tears off the sea grass and makes an afflicted fish plain.
void readyForFishClear(Level& level, int cell);

} // namespace qv
