#pragma once

#include "engine/nodes/Sprite.h"

namespace qv {

// A player's photo in the square frame of the lists, placed by its centre.
Ref<Sprite> photoFrame(std::string_view gameCenterId);

namespace CommonUtils {

// A player's photo on the map's pin, placed by its tip.
Ref<Sprite> getPlayerImageSprite(std::string_view gameCenterId);

} // namespace CommonUtils
} // namespace qv
