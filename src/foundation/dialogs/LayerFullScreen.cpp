/*
 * Builds a full-screen page from back to front: the backdrop, the panel with its ropes, the top
 * bar and the corner pictures. The close button calls a virtual method, which a subclass may
 * override to do more on closing. The base version does nothing while closeLocked is set;
 * otherwise it plays the click and removes the page.
 */
#include "foundation/dialogs/LayerFullScreen.h"

#include "engine/ui/Button.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Panels.h"

namespace qv {
namespace {

constexpr float panelHeight = 958;
constexpr float ropeInset = 72;
// Measured from the panel's bottom, so the ropes are centred 55 above its top edge.
constexpr float ropeY = panelHeight + 55;

} // namespace

LayerFullScreen::LayerFullScreen(std::string title, bool showBottomBar) {
    swallowTouches();
    add(seaBackdrop());
    addPanel(showBottomBar);
    addTopBar(std::move(title));
    addCorners();
}

void LayerFullScreen::closeBtnTouchUpInside() {
    if (closeLocked) return;
    CommonUtils::playClickSound();
    remove();
}

void LayerFullScreen::addPanel(bool showBottomBar) {
    panel = addAt(panelBackground(panelHeight), centre() + Vec2(0, 12));
    panel->addAt(sprite("common-box-rope.png"), {ropeInset, ropeY});
    panel->addAt(sprite("common-box-rope.png"), {Panel::width - ropeInset, ropeY})->setFlipped(true, false);
    bottomBar = panel->addAt(nineSlice("common-box-bottom.png", {59, 23, 2, 1}, {320, 74}), {Panel::width / 2, -4});
    // The strip is created even when it is not shown, so a subclass can use bottomBar in either
    // case.
    bottomBar->setVisible(showBottomBar);
}

void LayerFullScreen::addTopBar(std::string title) {
    const auto bar = CommonUtils::createTopBarSprite();
    addAt(bar, {width() / 2, height() - bar->height() / 2});

    // On a screen with a notch, the title and the button are centred in the lower part of the bar.
    // With a bar 150 high and a margin of 88, 60 is left out and y is 45 instead of 75.
    const float underNotch = CommonUtils::designiPhoneX() ? CommonUtils::designMarginTop() - 28 : 0;
    const float y = (bar->height() - underNotch) / 2;
    bar->addAt(CommonUtils::createTitleSprite(std::move(title)), {bar->width() / 2, y});
    // The method is looked up at the tap, so a subclass's override runs even though the button is
    // made in this constructor.
    const auto close = make<Button>("common-close.png", [this] { closeBtnTouchUpInside(); });
    bar->addAt(close, {bar->width() - close->width() / 2, y});
}

void LayerFullScreen::addCorners() {
    add(sprite("common-pop-bottom-l.png"))->setAnchor(Anchor::bottomLeft);
    addAt(sprite("common-pop-bottom-r.png"), {width(), 0})->setAnchor(Anchor::bottomRight);
}

} // namespace qv
