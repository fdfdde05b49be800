#pragma once

#include "engine/nodes/Node.h"
#include "level/board/LevelFile.h"

namespace qv {

// The kinds in a level that this device has not introduced yet, in order. From now on they count as introduced.
std::vector<Placement> takeNewKinds(const LevelFile& file);

// A page that shows each of them with a line about it.
Ref<Node> introductionPage(const std::vector<Placement>& newKinds);

} // namespace qv
