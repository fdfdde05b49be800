/*
 * Makes the nine-slice frames, plates and backdrops that dialogs are put together from. Sizes come
 * from the panel's constants, the window or the caller. The titled box and the helper that places
 * content under its title work from the same measures, so a change to these moves both.
 */
#include "foundation/ui/Panels.h"

#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Labels.h"

namespace qv {
namespace {

constexpr Size boxSize{595, 200};
constexpr Size boxPlateSize{305, 65.5f};
constexpr float boxPlateY = boxSize.height - 5;

} // namespace

Ref<NineSlice> panelBackground(float height) {
    return nineSlice("common-bg1.png", {157, 157, 2, 2}, {Panel::width, height});
}

Ref<NineSlice> titledBox(std::string_view titleKey) {
    auto box = nineSlice("common-mg1.png", {57, 52, 2, 2}, boxSize);
    const auto plate =
        box->addAt(nineSlice("common-mg-title.png", {35, 32, 2, 1.5f}, boxPlateSize), {boxSize.width / 2, boxPlateY});
    plate->addCentred(label(localized(titleKey)));
    return box;
}

float underBoxTitle(float height) {
    // The plate's lower edge is at 195 - 32.75 = 162.25. Ten below that is 152.25, so content 40
    // high has its centre at 132.25.
    return boxPlateY - boxPlateSize.height / 2 - 10 - height / 2;
}

Ref<NineSlice> messageStrip(float height) {
    return nineSlice("window-tips-bg.png", {1, 36, 2, 2}, {engine().windowSize().width, height});
}

Ref<Node> seaBackdrop() {
    auto water = make<ColorLayer>(Color{0, 176, 199});
    const auto picture = water->add(sprite("map-bg-4.pvr.ccz"));
    picture->setAnchor(Anchor::bottomLeft);
    // The scale divides by the picture's width, so it is left alone when there is no frame to give
    // one.
    if (picture->frame()) picture->setScale(water->width() / picture->width());
    return water;
}

Ref<Sprite> divider() {
    return sprite("common-line.png");
}

namespace CommonUtils {

Ref<NineSlice> createTitleSprite(std::string title) {
    auto plate = nineSlice("common-bg-title.png", {54, 56, 1, 1}, {372, 113});
    plate->addAtFraction(label(std::move(title), FontSize::title, Palette::highlight), {0.5f, 0.54f});
    return plate;
}

Ref<NineSlice> createTopBarSprite() {
    // On a tall screen the bar grows by the top margin less 22: a margin of 60 gives 138 + 38 =
    // 176.
    const float height = 138 + (designiPhoneX() ? designMarginTop() - 22 : 0);
    return nineSlice("common-pop-top.png", {4, 1, 2, 1}, {engine().windowSize().width, height});
}

Ref<NineSlice> createDialogSprite(Size size) {
    auto bubble = nineSlice("common-dialog-bg.png", {38, 38, 2, 2}, size);
    // The anchor lies high on the arrow, so 78% of it hangs below the bubble and the rest overlaps
    // the edge.
    bubble->addAtFraction(sprite("common-dialog-jt.png"), Anchor::bottom)->setAnchor({0.5f, 0.78f});
    return bubble;
}

} // namespace CommonUtils
} // namespace qv
