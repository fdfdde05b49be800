#pragma once

#include "level/board/Board.h"

namespace qv {

// Every door opens or closes at every second turn end. True when any did.
bool swingDoors(Board& board);

} // namespace qv
