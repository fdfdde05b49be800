#pragma once

#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"

namespace qv {

// A cascade reports dozens of times in a frame; this makes one write of them. Without a scene it saves at once.
inline void saveNextFrame(std::string_view timerKey, Callback save) {
    Scene* scene = engine().runningScene();
    if (!scene) return save();
    scene->after(timerKey, 0, std::move(save));
}

} // namespace qv
