#pragma once

#include <optional>

#include "data/online/RankInfo.h"
#include "engine/nodes/Node.h"

namespace qv {

// Moves this player's row to where a new best score belongs, without asking the server.
// Returns the new place, from 1, or nothing when the ranking stays as it is.
std::optional<int> enterOwnScore(std::vector<RankPlayer>& ranking, int score);

// A strip across the window with the ranking's first three players.
Ref<Node> podium(const std::vector<RankPlayer>& ranking);

} // namespace qv
