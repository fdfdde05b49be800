#pragma once

#include "engine/core/Geometry.h"

namespace qv {

namespace Palette {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{166, 166, 166};     // the tint of what is pressed or not owned
inline constexpr Color body{123, 64, 27};       // text on a panel
inline constexpr Color highlight{247, 194, 34}; // titles, states and countdowns
inline constexpr Color note{233, 146, 115};     // progress and asides
inline constexpr Color shade{0, 0, 0, 153};     // over whatever a dialog or a tutorial covers
} // namespace Palette

namespace FontSize {
inline constexpr float title = 36;
inline constexpr float normal = 34; // buttons and messages
inline constexpr float medium = 30;
inline constexpr float small = 25;
inline constexpr float tiny = 21;
} // namespace FontSize

// The z of what takes over a whole scene or dialog: tutorials, the waiting layer, flying rewards.
inline constexpr int overlayZ = 999;

} // namespace qv
