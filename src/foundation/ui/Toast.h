#pragma once

#include <string>

namespace qv::CommonUtils {

// Floats a message over the running scene, in place of the last one, until the time is up or the player taps.
void showMsg(std::string message, float seconds = 1.5f);

} // namespace qv::CommonUtils
