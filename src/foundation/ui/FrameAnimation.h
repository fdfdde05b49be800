#pragma once

#include <string>
#include <string_view>

#include "engine/actions/Action.h"

namespace qv::CommonUtils {

// Plays "name_1.png" to "name_<count>.png" once; ping-pong then comes back as far as the second frame.
// The frames are cached under a key, which is written to `key` for removeFSAnimate.
Action createFSAnimate(std::string_view name, int count, float delay, bool pingPong = false,
                       std::string* key = nullptr);
void removeFSAnimate(std::string_view key);

} // namespace qv::CommonUtils
