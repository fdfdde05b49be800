#include "screens/start/LivesPurchaseLayer.h"

#include <cstdint>

#include <fmt/format.h>

#include "data/progress/LifeUtils.h"
#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "screens/GameMenus.h"
#include "screens/common/Lives.h"

namespace qv {
namespace {

constexpr int refillPrice = 100;

// Shared by every lives dialog, and apart from the map's: both tick while a dialog is open over the map.
std::int64_t lifeRenewSeconds = 0; // until the lives are full

} // namespace

LivesPurchaseLayer::LivesPurchaseLayer() : MenuDialog(localized("LivesPurchase"), 825) {
    const auto heart = putAtTop(sprite("common-power.png"));
    Label& count = *putUnder(*heart, label("(5/5)", FontSize::normal, Palette::note));
    Label& time = *putUnder(count, bodyLabel(localized("LifeFull"), FontSize::medium), 15);
    addPacks(time.y() - 66);
    Button& refill =
        *panel->addAt(pricedButton(refillPrice, "LifeRefull", [this] { fullBtnTouchUpInside(); }), buttonRowCentre());

    // Full when it opens, the button says so; lives that fill while it is open only grey it.
    if (LifeUtils::getLives() >= LifeUtils::getMaxLives()) setTitle(refill, "LifeHaveFull");

    watchLives(time, lifeRenewSeconds, [&count, &time, &refill](int lives, const std::string& wait) {
        count.setText(fmt::format("({}/{})", lives, LifeUtils::getMaxLives()));
        time.setText(wait.empty() ? localized("LifeFull") : localized("LifeRenewTime", wait));
        if (wait.empty()) refill.setEnabled(false);
    });
}

void LivesPurchaseLayer::addPacks(float top) {
    const auto box = titledBox("LifeNewByProps");
    panel->addAt(box, {Panel::width / 2, top - box->height() / 2});
    int side = -1;
    for (const auto pack : {PropsType::LifePrimary, PropsType::LifeIntermediate, PropsType::LifeAdvanced}) {
        const auto button = propsButton(pack, [this, pack] { propsBtnTouchUpInside(pack); });
        box->addAt(button, {box->width() / 2 + side++ * (button->width() + 80), underBoxTitle(button->height())});
    }
}

void LivesPurchaseLayer::propsBtnTouchUpInside(PropsType pack) {
    CommonUtils::playClickSound();
    if (PropsInfo::numOfProps(pack) > 0) return useLifePack(pack);
    stepAsideFor(make<PropsPurchaseLayer>(pack, GameMenus::getInstance()));
}

void LivesPurchaseLayer::fullBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (!affordsOrOpensStore(refillPrice)) return;
    if (PropsInfo::changeNumOfProps(PropsType::Diamonds, -refillPrice)) LifeUtils::renewFullLives();
    if (closeCallback) closeCallback();
    remove();
}

// Standing in for the level-start dialog, it goes as suddenly as it came.
void LivesPurchaseLayer::closeBtnTouchUpInside() {
    if (closeCallback) closeCallback();
    LayerWithTitle::closeBtnTouchUpInside();
}

} // namespace qv
