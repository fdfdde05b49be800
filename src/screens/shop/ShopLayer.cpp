/*
 * Offers diamonds for a video and pays them out when the video reports back. The layer listens for
 * results only between onEntryFinished and onExitStart, so the list of delegates never keeps a
 * store that has left the scene.
 */
#include "screens/shop/ShopLayer.h"

#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "data/props/PropsPackage.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Toast.h"

namespace qv {
namespace {

constexpr int diamondsPerVideo = 10;

void purchaseTouchUpInside() {
    CommonUtils::playClickSound();
    if (VideoAds::isReady()) return VideoAds::show(VideoAds::storeTag);
    CommonUtils::showMsg(localized("NoVideoAds"));
}

} // namespace

ShopLayer::ShopLayer() : MenuDialog(localized("Store"), 600) {
    const auto offer = panel->addCentred(bodyLabel(localized("FreeCoinByVideo"), 40));
    // Anchored at its bottom edge, the text stands on the middle of the panel and grows upwards,
    // away from the button.
    offer->setAlignment(Align::Centre);
    offer->setAnchor(Anchor::bottom);
    freeGetButton = panel->addAt(greenButton("FreeGet", purchaseTouchUpInside), buttonRowCentre());
}

void ShopLayer::onEntryFinished() {
    VideoAds::addDelegate(this);
    VideoAds::load();
}

void ShopLayer::onExitStart() {
    VideoAds::removeDelegate(this);
}

// A level that heard of the video first has removed the store by now, so the payment must not depend on it.
void ShopLayer::onCompleted(int result, int tag) {
    // Videos shown under other tags report here too, and are not the store's to pay.
    if (tag != VideoAds::storeTag) return;
    if (result == VideoAds::rewarded) {
        PropsPackage::getInstance().putIntoPackage(
            {{PropsType::Diamonds, PropsSize::Large, freeGetButton->worldPosition()}},
            [] { PropsInfo::changeNumOfProps(PropsType::Diamonds, diamondsPerVideo); });
    }
    // Whatever the result, another video is requested for the next press.
    VideoAds::load();
}

} // namespace qv
