#pragma once

#include "level/Level.h"

namespace qv {

// What several creatures have in common. Each looks round in a random order, and gives noCell when it finds nothing.
int randomLooseFish(Level& level, Cells candidates);
int randomEmptyCell(Level& level, int from, Cells candidates);

// Counts one turn end in the piece's tag, and is true at every second one.
bool isSecondTurn(GameElement& piece);

// Counts one turn end off a sleeper's tag, and is true while there are more to sleep through.
bool sleepsOn(GameElement& sleeper);

} // namespace qv
