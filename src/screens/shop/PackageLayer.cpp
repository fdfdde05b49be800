/*
 * Shows the props in pages of a grid, each with its count, and opens an info bubble when one is
 * tapped. The bubble may carry a button that uses a life pack or buys the prop. Counts, shading
 * and the button's title follow the stored number through watch, but the order is fixed when the
 * dialog is built. Buying therefore swaps this dialog for the purchase dialog, whose closing
 * brings up a fresh bag.
 */
#include "screens/shop/PackageLayer.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "screens/GameMenus.h"
#include "screens/common/Lives.h"
#include "screens/common/Taps.h"

namespace qv {
namespace {

constexpr int side = 4; // a page is this many places wide and high
constexpr int placesPerPage = side * side;
constexpr float gap = 15;

bool isOwned(PropsType type) {
    return PropsInfo::numOfProps(type) > 0;
}

std::vector<PropsType> contents() {
    using enum PropsType;
    std::vector types = {LifePrimary, LifeIntermediate, LifeAdvanced, Anchor, Net, Magic,
                         Force,       Shuffle,          AddStep,      Double};
    // Stable, so the order of the list above holds within the owned props and within the rest.
    std::ranges::stable_partition(types, isOwned);
    return types;
}

} // namespace

PackageLayer::PackageLayer() : MenuDialog(localized("Package"), 880) {
    const auto types = contents();
    const int count = static_cast<int>(types.size());
    // Rounds up to whole pages: 10 props give 25 / 16 = 1, and 17 would give 2.
    const auto pageText = [pages = (count + placesPerPage - 1) / placesPerPage](int page) {
        return fmt::format("{}/{}", page + 1, pages);
    };
    Label& pageNumber =
        *panel->addAt(bodyLabel(pageText(0), FontSize::medium), {Panel::width / 2, Panel::bottomMargin});
    pageNumber.setAnchor(Anchor::bottom);

    // The pages start above the page number, which is why that label is placed first.
    const float bottom = pageNumber.boundingBox().top() + gap;
    const Size pageSize{Panel::width - 2 * Panel::sideMargin, panel->height() - Panel::topMargin - bottom};
    pageView = panel->addAt(make<PageView>(pageSize), {Panel::sideMargin, bottom});
    pageView->onPageChanged([this, &pageNumber, pageText] { pageNumber.setText(pageText(pageView->currentPage())); });

    Node* page = nullptr;
    for (int index = 0; index < count; ++index) {
        // Index 0 always comes through here, so page is set before its first use.
        if (index % placesPerPage == 0) page = &pageView->addPage();
        addItem(*page, index % placesPerPage, types[index]);
    }
}

void PackageLayer::addItem(Node& page, int place, PropsType type) {
    Node& item = *page.add(sprite("common-props-bg.png"));
    // Four places span three steps, so the outer items touch the page's edges: a page of 500 and
    // items of 110 give a step of 130. Place 6 is column 2, row 1; the row is negated because y
    // grows upwards.
    const Vec2 pitch = glm::floor((page.size().extent() - item.size().extent()) / (side - 1.f));
    item.setPosition(Vec2(item.width() / 2, page.height() - item.height() / 2) +
                     pitch * Vec2(place % side, -(place / side)));

    Node& picture = *item.addCentred(propsIcon(type, PropsSize::Medium));
    Node& bubble = *addBubble(item);
    Label& count = *bubble.addCentred(bodyLabel("", FontSize::tiny));
    // The label starts empty and gets its number only here. The captured nodes are children of the
    // item that watches.
    item.watch(PropsInfo::getTheKey(type), [&picture, &bubble, &count, type] {
        picture.setOpacity(isOwned(type) ? 255 : 128);
        picture.setColor(isOwned(type) ? Palette::white : Palette::grey);
        count.setText(std::to_string(PropsInfo::numOfProps(type)));
        shrinkToFit(count, 0.8f * bubble.width());
    });
    onTap(
        item, [this, &item, type] { showInfo(item, type); }, pageView.get());
}

void PackageLayer::showInfo(const Node& item, PropsType type) {
    constexpr float bubbleWidth = 260;
    CommonUtils::playClickSound();
    const auto name = bodyLabel(PropsInfo::getName(type), FontSize::medium);
    const auto intro = bodyLabel(PropsInfo::getIntro(type), FontSize::small);
    intro->setAlignment(Align::Centre);
    intro->limitWidth(bubbleWidth - 2 * gap);
    std::vector<Ref<Node>> lines = {name, intro};
    if (auto button = actionButton(type)) lines.push_back(std::move(button));

    // A bubble with a button keeps one margin under it; a bubble of text keeps two under its last line.
    constexpr float leastHeight = 78;
    // With a gap of 15, a name of 30 and an intro of 50, this comes to 30 + 45 + 65 = 140. A
    // button of 60 makes it 15 + 45 + 65 + 75 = 200. The loop below then walks top down again,
    // line by line, and any height added by leastHeight is left at the bottom.
    float top = (lines.size() > 2 ? 1 : 2) * gap;
    for (const auto& line : lines) top += line->height() + gap;
    top = std::max(top, leastHeight);
    Node& bubble = showInfoBubble(*panel, panel->toLocal(item.worldPosition()), {bubbleWidth, top});
    for (const auto& line : lines) {
        bubble.addAt(line, {bubbleWidth / 2, top - gap - line->height() / 2});
        top -= gap + line->height();
    }
}

// Of what the player owns, only life packs can be used from here.
Ref<Node> PackageLayer::actionButton(PropsType type) {
    // Null means a bubble without a button, which showInfo allows for.
    if (isOwned(type) && PropsInfo::livesInPack(type) == 0) return nullptr;
    const Callback press = isOwned(type) ? Callback([this, type] { useBtnTouchUpInside(type); })
                                         : Callback([this, type] { purchaseBtnTouchUpInside(type); });
    auto button = make<Button>("window-bag-btn.png", press);
    // Captures a plain reference, since a Ref held by the button's own handler would keep the
    // button alive for good.
    button->watch(PropsInfo::getTheKey(type), [&button = *button, type] {
        setTitle(button, isOwned(type) ? "Use" : "Purchase", FontSize::medium);
    });
    return button;
}

// Once the last pack is used, the same button buys another.
void PackageLayer::useBtnTouchUpInside(PropsType type) {
    if (PropsInfo::livesInPack(type) == 0) return;
    if (!isOwned(type)) return purchaseBtnTouchUpInside(type);
    useLifePack(type);
}

// The bag that comes back is a new one, sorted by what the player owns by then.
void PackageLayer::purchaseBtnTouchUpInside(PropsType type) {
    const auto purchase = make<PropsPurchaseLayer>(type, GameMenus::getInstance());
    purchase->animated = false;
    // The bag is gone when this runs, so the callback holds the scene and nothing of this dialog.
    // It runs on closing, whether or not anything was bought.
    purchase->closeCallback = [&scene = *parent()] {
        const auto bag = make<PackageLayer>();
        bag->animated = false;
        scene.add(bag);
    };
    // Has to come before remove, while this dialog still has a parent.
    parent()->add(purchase);
    remove();
}

} // namespace qv
