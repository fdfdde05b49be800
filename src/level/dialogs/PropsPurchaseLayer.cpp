/*
 * Sells a chosen quantity of one prop and previews its effect. The stepper's value drives
 * everything: each change recomputes the price and lays out the button again, and the purchase
 * reads the same value for the charge and for the number of props. After a successful charge the
 * count is raised first and the prop's flight is shown afterwards. Where it flies depends on
 * whether the dialog's parent is a GameScene.
 */
#include "level/dialogs/PropsPurchaseLayer.h"

#include <fmt/core.h>

#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "data/props/PropsPackage.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Timeline.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/QVControlStepper.h"
#include "level/GameScene.h"

namespace qv {
namespace {

constexpr int mostAtOnce = 100;
constexpr float priceGap = 15;

Ref<QVControlStepper> quantityStepper() {
    auto stepper = QVControlStepper::create(sprite("button_sub.png"), sprite("button_add.png"), label("0"),
                                            nineSlice("common-stepper-bg.png", {39, 35, 1.5f, 1}, {225, 71}), 0);
    // At least one prop is always chosen, so the quantity stays between 1 and 100.
    stepper->setMinimumValue(1);
    stepper->setMaximumValue(mostAtOnce);
    return stepper;
}

Ref<Button> playButton(Callback handler) {
    const auto icon = sprite("common-demo-play.png");
    const auto title = label(localized("PlayDemo"), FontSize::medium);
    // The button is as wide as the wider of icon and title, and as high as both plus a gap of 10,
    // so a tap on either of them counts.
    auto button = make<Button>(Size{std::max(icon->width(), title->width()), icon->height() + title->height() + 10},
                               std::move(handler));
    button->addAtFraction(icon, Anchor::top)->setAnchor(Anchor::top);
    button->addAtFraction(title, Anchor::bottom)->setAnchor(Anchor::bottom);
    return button;
}

} // namespace

// The stepper is made in the initializer list because addOffer already places it on the panel.
PropsPurchaseLayer::PropsPurchaseLayer(PropsType type, Menus& menus)
    : LayerWithTitle(PropsInfo::getName(type), 800), propsType(type), menus(menus), numStepper(quantityStepper()) {
    addOffer();
    addDemonstration();
    addPurchaseButton();
    // Connected only after addPurchaseButton, as the handler uses the button, the icon and the
    // price label made there. The call that follows replaces the placeholder 0 with the price of
    // the starting quantity.
    numStepper->onValueChanged([this] { numStepperValueChanged(); });
    numStepperValueChanged();
}

void PropsPurchaseLayer::addOffer() {
    propsBg = panel->add(sprite("buy-props-bg.png"));
    propsBg->setPosition({propsBg->width() / 2 + 74, panel->height() - Panel::topMargin - propsBg->height() / 2});
    propsBg->addCentred(propsIcon(propsType, PropsSize::Large));
    if (const auto sale = PropsInfo::getSaleDiscount(propsType); !sale.empty()) {
        propsBg->addCentred(sprite(fmt::format("sale-{}{}l.png", sale.front(), sale.back())));
    }

    // The width left beside the picture once the margins and 40 are taken off. Half of the 40
    // reappears below as the gap between picture and text.
    const float room = Panel::width - propsBg->width() - 2 * Panel::sideMargin - 40;
    const auto description = bodyLabel(PropsInfo::getIntro(propsType), FontSize::medium);
    description->setAlignment(Align::Centre);
    description->limitWidth(room);
    panel->addAt(description, propsBg->position() + Vec2((propsBg->width() + room) / 2 + 20, propsBg->height() / 4));
    panel->addAt(numStepper, description->position() + Vec2(0, 5 - propsBg->height() / 2));
}

// The demonstration waits under a cover until the player asks for it.
void PropsPurchaseLayer::addDemonstration() {
    const Vec2 place{Panel::width / 2, 340};
    // The file name holds the numeric value of the prop type, so renumbering the enum would make
    // props play each other's demonstrations.
    demoTimeline = panel->addAt(make<Timeline>(fmt::format("props-{}.csb", static_cast<int>(propsType))), place);
    demoCover = panel->addAt(nineSlice("common-demo-mark.png", {9, 9, 2, 2}, {592, 195}), place);
    demoCover->addCentred(playButton([this] { playBtnTouchUpInside(); }));
    panel->addAt(nineSlice("common-demo-fg.png", {69, 68, 1, 1.5f}, {604, 209}), place);
}

void PropsPurchaseLayer::addPurchaseButton() {
    purchaseButton =
        panel->addAt(make<Button>("common-btn-g.png", [this] { purchaseBtnTouchUpInside(); }), buttonRowCentre());
    priceIcon = purchaseButton->add(sprite("common-diamond-s.png"));
    priceLabel = purchaseButton->add(label("0"));
}

// The diamond and the price stand side by side, centred on the button as a pair.
void PropsPurchaseLayer::numStepperValueChanged() {
    // The text is set first because the positions below depend on its new width.
    priceLabel->setText(std::to_string(price()));
    const float y = purchaseButton->height() / 2;
    // On a button 200 wide, an icon of 40, a price of 45 and the gap of 15 make a pair of 100 that
    // starts at 50. The icon's centre is then at 70 and the price's at 127.5, which ends the pair
    // at 150.
    const float iconX =
        (purchaseButton->width() - (priceIcon->width() + priceLabel->width() + priceGap)) / 2 + priceIcon->width() / 2;
    priceIcon->setPosition({iconX, y});
    priceLabel->setPosition({iconX + priceIcon->width() / 2 + priceLabel->width() / 2 + priceGap, y});
}

void PropsPurchaseLayer::playBtnTouchUpInside() {
    CommonUtils::playClickSound();
    demoTimeline->loop(2, demoTimeline->lastFrame());
    // The play button is a child of the cover and goes with it, so the demonstration can be
    // started only once per dialog.
    demoCover->remove();
}

int PropsPurchaseLayer::quantity() const {
    return static_cast<int>(numStepper->getValue());
}

int PropsPurchaseLayer::price() const {
    // Worked out anew on each call, so the label, the check and the charge all follow the stepper:
    // 3 props at 20 cost 60.
    return PropsInfo::priceOfCoins(propsType) * quantity();
}

void PropsPurchaseLayer::purchaseBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // With too few diamonds the store opens on top of this dialog and nothing is charged; the
    // chosen quantity stays for another try.
    if (PropsInfo::numOfProps(PropsType::Diamonds) < price()) {
        add(menus.store());
    } else if (PropsInfo::changeNumOfProps(PropsType::Diamonds, -price())) {
        // The props are added only when the charge has succeeded. If it fails, neither the count
        // nor the screen changes.
        PropsInfo::changeNumOfProps(propsType, quantity());
        deliver();
    }
}

// Over a level the prop flies to its button, if it has one; anywhere else it flies into the bag.
void PropsPurchaseLayer::deliver() {
    const Vec2 from = propsBg->worldPosition();
    // The cast gives null when the dialog was opened over something other than a level, and that
    // decides between bag and button.
    const auto* scene = dynamic_cast<const GameScene*>(parent());
    if (!scene) return PropsPackage::getInstance().putIntoPackage({{propsType, PropsSize::Large, from}});

    const Button* button = scene->propsBar->button(propsType);
    // Nothing is lost by leaving here, as the count was raised before; the prop merely has no
    // button to fly to.
    if (!button) return;
    const auto parcel = addAt(propsIcon(propsType, PropsSize::Large), from);
    // The parcel shrinks to half the button's width while it flies: with a button of 100 and a
    // parcel of 200 the final scale is 0.25.
    parcel->run(
        sequence(together(moveTo(0.5f, button->worldPosition()), scaleTo(0.5f, button->width() / 2 / parcel->width())),
                 removeSelf()));
}

void PropsPurchaseLayer::closeBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // The callback is optional and runs before the base class closes the dialog, so it must not
    // rely on the dialog being gone.
    if (closeCallback) closeCallback();
    LayerWithTitle::closeBtnTouchUpInside();
}

} // namespace qv
