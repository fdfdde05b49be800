#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// Invitations need the server, and the code that it gave the player.
bool canInvite();
bool canInviteOrSaysWhy();

// The strip in a dialog's panel that holds an invite code.
Ref<Node> addCodeBox(Node& panel);

} // namespace qv
