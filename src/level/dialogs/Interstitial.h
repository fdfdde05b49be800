#pragma once

#include "engine/nodes/Node.h"
#include "foundation/host/Ads.h"

namespace qv {

// Gives the player a second to see the dialog that has just opened.
inline void showInterstitialSoon(Node& owner) {
    owner.after("InterstitialAdShow", 1, AdUtils::interstitialShow);
}

} // namespace qv
