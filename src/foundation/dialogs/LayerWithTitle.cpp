/*
 * Shows a titled panel over a shaded layer that swallows touches, with an optional close button.
 * When `animated` is set, the panel pops in on entry and shrinks before the layer removes itself.
 * Both flags are read at those moments, so a creator can still change them after construction.
 */
#include "foundation/dialogs/LayerWithTitle.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/Panels.h"

namespace qv {
namespace {

constexpr float smallScale = 0.5f;

} // namespace

LayerWithTitle::LayerWithTitle(std::string title, float panelHeight, bool closeButton)
    : ColorLayer(Palette::shade), panel(addAt(make<Node>(Size{Panel::width, panelHeight}), centre())) {
    swallowTouches();
    panel->setAnchor(Anchor::centre);
    panel->setCascadeOpacity(true);
    panel->addCentred(panelBackground(panelHeight));
    panel->addAt(CommonUtils::createTitleSprite(std::move(title)), {Panel::width / 2, panelHeight - 40});
    if (!closeButton) return;

    const auto close = make<Button>("common-close.png", [this] { closeBtnTouchUpInside(); });
    panel->addAt(close, panel->size().extent() - close->centre() + Vec2(10, 5), 1);
}

void LayerWithTitle::onEnter() {
    if (!animated) return;
    panel->setScale(smallScale);
    // The scale overshoots and settles, 0.5, 1.2, 0.9, 1.1, 1, in about two thirds of a second.
    panel->run(sequence(scaleTo(0.25f, 1.2f), scaleTo(1.f / 6, 0.9f), scaleTo(0.125f, 1.1f), scaleTo(0.125f, 1.f)));
}

void LayerWithTitle::closeBtnTouchUpInside() {
    if (closeLocked) return;
    CommonUtils::playClickSound();
    if (!animated) return remove();

    // A layer above the rest swallows further taps, so the close button cannot start a second
    // closing while the panel shrinks.
    add(make<Layer>(), std::numeric_limits<int>::max())->swallowTouches();
    panel->run(sequence(scaleTo(1.f / 6, smallScale), [this] { remove(); }));
}

} // namespace qv
