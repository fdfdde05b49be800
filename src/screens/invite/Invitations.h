#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// Invitations need the server, and the code that it gave the player.
bool canInvite();
bool canInviteOrSaysWhy();
// The invite task's "Go" needs only the code: without it there would be nothing for a friend to enter.
bool hasOwnCodeOrSaysWhy();

// The strip in a dialog's panel that holds an invite code.
Ref<Node> addCodeBox(Node& panel);

} // namespace qv
