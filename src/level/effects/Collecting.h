#pragma once

#include "level/Level.h"

// Pieces leaving the board.
namespace qv::effects {

// The piece's icon flies to the target bar, which counts it when it arrives.
void flyToTarget(const GameElement& piece, const TargetAndRealized& target);

// The piece goes in a way of its own kind. The settle waits for it.
void vanish(Level& level, const GameElement& piece);

Action puff(Level& level, Vec2 position);
void floatScore(Level& level, Vec2 position, int points);

} // namespace qv::effects
