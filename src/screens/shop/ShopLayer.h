#pragma once

#include "foundation/host/Ads.h"
#include "screens/common/MenuDialog.h"

namespace qv {

// The store. Its one offer is a few diamonds for watching a video.
class ShopLayer final : public MenuDialog, public VideoAdsDelegate {
public:
    ShopLayer();

    void onCompleted(int result, int tag) override;

private:
    void onEntryFinished() override;
    void onExitStart() override;

    Ref<Node> freeGetButton;
};

} // namespace qv
