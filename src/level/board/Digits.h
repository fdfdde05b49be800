#pragma once

#include "engine/nodes/Label.h"
#include "level/board/ElementType.h"

namespace qv {

// A small number in the lower right corner of a piece or an icon, in the colour of its kind.
Ref<CharMapLabel> addCountDigits(Node& parent, ElementType type, int count);

} // namespace qv
