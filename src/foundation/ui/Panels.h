#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// The frames and plates that dialogs are made of. Each is placed by its centre.
namespace qv {

// The measures of a dialog's panel, and how far its content keeps from the edges.
namespace Panel {
inline constexpr float width = 730;
inline constexpr float topMargin = 128;
inline constexpr float sideMargin = 64;
inline constexpr float bottomMargin = 72;
} // namespace Panel

Ref<NineSlice> panelBackground(float height);
// A box within a panel, with its title on a plate on its top edge.
Ref<NineSlice> titledBox(std::string_view titleKey);
// The y in that box of the centre of something this high that hangs just under the plate.
float underBoxTitle(float height);
// A strip across the whole window, as under a tutorial's message.
Ref<NineSlice> messageStrip(float height);
Ref<Sprite> divider();

// Open water that fills the window, placed by its corner.
Ref<Node> seaBackdrop();

namespace CommonUtils {

Ref<NineSlice> createTitleSprite(std::string title);
Ref<NineSlice> createTopBarSprite();
Ref<NineSlice> createDialogSprite(Size size); // a speech bubble that points down

} // namespace CommonUtils
} // namespace qv
