#pragma once

#include "engine/nodes/Layer.h"
#include "level/Level.h"

namespace qv {

// Opens a level: it shows the targets, flies them to the target bar, calls back and removes itself.
class TargetLayer final : public ColorLayer {
public:
    TargetLayer(const Targets& targets, Callback onDone);
};

} // namespace qv
