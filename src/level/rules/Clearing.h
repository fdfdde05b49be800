#pragma once

#include "level/Level.h"

namespace qv {

// Carries out the level's clear order: takes the marked fish, hits what lies beside them, and places the new specials.
void clearMarkedCells(Level& level);

// Takes the cell's piece as a success, and thins the ice or lights the snail way under it.
void collect(Level& level, int cell, int baseScore = ordinaryScore, bool noCount = false);

// Takes one thickness off the cell's first ice layer; false when it has none.
bool thinIceLayer(Level& level, int cell);
void iceOrSnailWayClear(Level& level, int cell);

// Breaks all the cell's ice and sea grass at once, and its eel house if asked to, and lights its snail way.
void subElementsClearAll(Level& level, int cell, bool withEelHouse);

} // namespace qv
