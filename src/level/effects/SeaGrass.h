#pragma once

#include "level/Level.h"

// A sea-grass stack at work. The rules have already added the tufts to their cells, or taken them out.
namespace qv::effects {

void shootGrass(Level& level, int stack, const std::vector<Piece>& tufts);
void retractGrass(Level& level, int stack, const std::vector<Piece>& tufts);

} // namespace qv::effects
