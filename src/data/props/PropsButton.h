#pragma once

#include "data/props/PropsType.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

namespace qv {

Ref<Sprite> propsIcon(PropsType type, PropsSize size);

// An empty bubble on the lower right of a prop's plate.
Ref<Sprite> addBubble(Node& plate);
// A bubble that keeps showing how many the player owns: "＋" for none and "···" from a hundred.
Ref<Sprite> addCountBubble(Node& plate, PropsType type);

// A prop on its plate, with its count. The button's tag is the prop's number.
Ref<Button> propsButton(PropsType type, Callback handler);

} // namespace qv
