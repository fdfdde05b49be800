/*
 * Shows lives, diamonds and stars along the top of the map, each on a button that opens its dialog
 * over the running scene. The constructor fixes rowY first, as the three functions that add the
 * buttons place them by it. Each of these builds a button with icon and reading, then registers a
 * callback that rewrites the reading. The callbacks hold references to labels in the bar's own
 * tree.
 */
#include "screens/map/MapTopBar.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "data/Events.h"
#include "data/progress/PassInfo.h"
#include "data/props/PropsInfo.h"
#include "data/props/PropsPackage.h"
#include "data/rewards/Rewards.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/text/NumberFormats.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Labels.h"
#include "screens/common/Lives.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/StarsRewardLayer.h"
#include "screens/start/LivesPurchaseLayer.h"

namespace qv {
namespace {

constexpr float barHeight = 64;
constexpr float margin = 18;
// From here on a count is shortened: 99999 is written out, 100000 goes through formatNumber().
constexpr int leastAbbreviated = 100'000;

// Shared by the map scenes' top bars, and apart from the lives dialogs': both tick while a dialog is open over the map.
std::int64_t lifeRenewSeconds = 0; // until the lives are full

template <class Dialog>
void openOverScene() {
    CommonUtils::playClickSound();
    engine().runningScene()->add(make<Dialog>());
}

Ref<Button> counterButton(float width, Callback press) {
    return make<Button>(nineSlice("map-top-bg.png", {30, 30, 1, 2.5f}, {width, barHeight}), std::move(press));
}

// A negative x puts the icon over the button's left edge, as with the heart, the diamond and the
// star.
Ref<Node> addIcon(Node& button, std::string_view picture, float x, float drop = 2) {
    return button.addAt(sprite(picture), {x, barHeight / 2 - drop});
}

Ref<Node> addPlus(Node& button) {
    return addIcon(button, "button_add.png", button.width() - 16);
}

Label& addReading(Node& button, float xFraction) {
    return *button.addAtFraction(label("", FontSize::medium), {xFraction, 0.5f});
}

// As wide as a reading centred where it stands may be without passing either edge.
float roomBetween(const Label& reading, float left, float right) {
    // The nearer edge decides, doubled because the text grows both ways: at x = 77 between 20 and
    // 140 the room is 2 * 57 = 114.
    return 2 * std::min(reading.x() - left, right - reading.x());
}

void show(Label& reading, std::string text, float room) {
    // The new text goes in first, since the fit depends on its width.
    reading.setText(std::move(text));
    shrinkToFit(reading, room);
}

} // namespace

MapTopBar::MapTopBar() : Node(engine().windowSize()) {
    const float underNotch = CommonUtils::designiPhoneX() ? CommonUtils::designMarginTop() - 22 : 0;
    rowY = height() - barHeight / 2 - margin - underNotch;
    addLives();
    addDiamonds();
    addStars();
}

float MapTopBar::bottomEdge() const {
    return rowY - barHeight / 2;
}

void MapTopBar::addLives() {
    const auto button = add(counterButton(166, [this] { livesBtnTouchUpInside(); }));
    const auto heart = addIcon(*button, "map-top-power.png", -12, 3);
    const auto plus = addPlus(*button);
    button->setPosition({margin + button->width() - (heart->boundingBox().x + plus->boundingBox().x) / 2, rowY});

    Label& count = *heart->addAtFraction(label("", FontSize::title), {0.53f, 0.52f});
    count.setOutline({208, 71, 103}, 3);
    watchLives(*button, lifeRenewSeconds,
               [&count, &state = addReading(*button, 0.46f)](int lives, const std::string& wait) {
                   count.setText(std::to_string(lives));
                   // An empty wait means the lives are full: the count is hidden and the reading
                   // says so.
                   count.setVisible(!wait.empty());
                   state.setText(wait.empty() ? localized("Full") : wait);
               });
}

void MapTopBar::addDiamonds() {
    const auto button = addAt(counterButton(172, [this] { coinsBtnTouchUpInside(); }), {0.54f * width(), rowY});
    const auto icon = addIcon(*button, "map-top-diamond.png", -8);
    // Read after the button has been placed, as the world position depends on it.
    PropsPackage::getInstance().diamondIconPosition = icon->worldPosition();
    const auto plus = addPlus(*button);
    Label& reading = addReading(*button, 0.45f);
    // Measured once, as the icon and the plus stay put; the callback reuses it for each new count.
    const float room = roomBetween(reading, icon->boundingBox().right(), plus->boundingBox().x);
    watch(PropsInfo::getTheKey(PropsType::Diamonds), [&reading, room] {
        const int count = PropsInfo::numOfProps(PropsType::Diamonds);
        show(reading, count < leastAbbreviated ? std::to_string(count) : CommonUtils::formatNumber(count), room);
    });
}

void MapTopBar::addStars() {
    const auto button = add(counterButton(166, [this] { starsBtnTouchUpInside(); }));
    button->setPosition({width() - button->width() / 2 - margin, rowY});
    const auto icon = addIcon(*button, "map-top-star.png", -11);
    Label& reading = addReading(*button, 0.57f);
    // There is no plus on this button, so the reading may run up to the right edge.
    const float room = roomBetween(reading, icon->boundingBox().right(), button->width());
    watch(events::starsReward, [&reading, room] {
        const auto& results = PassInfo::getInstance();
        // Reads 37/50 when getStars() gives 37 and starsOfReward() gives 50 for the current
        // getStarRewarded().
        show(reading, fmt::format("{}/{}", results.getStars(), Rewards::starsOfReward(results.getStarRewarded())),
             room);
    });
}

void MapTopBar::livesBtnTouchUpInside() {
    openOverScene<LivesPurchaseLayer>();
}

void MapTopBar::coinsBtnTouchUpInside() {
    openOverScene<ShopLayer>();
}

void MapTopBar::starsBtnTouchUpInside() {
    openOverScene<StarsRewardLayer>();
}

} // namespace qv
