/*
 * Draws the map's backdrop as parallax layers: a slow background, a balloon fixed to the window
 * and the road. Background and road are each a Column, whose three sprites are reused as the map
 * scrolls. follow() has to run after scrolling; it places the layers first, because the columns
 * work out from their own place which slots are in view. drawBranch() cuts off what the cover
 * hides.
 */
#include "screens/map/MapScenery.h"

#include <algorithm>
#include <array>
#include <functional>

#include <fmt/format.h>

#include "engine/nodes/Parallax.h"
#include "engine/render/DrawList.h"
#include "screens/map/MapPlan.h"

namespace qv {
namespace {

constexpr float backgroundSpeed = 0.1f;
constexpr int groundPictures = 2; // above them, two sky pictures take turns

float scaleToWindow(std::string_view picture) {
    return engine().windowSize().width / std::max(pictureSize(picture).width, 1.f);
}

} // namespace

// An endless column of pictures, played by three sprites: the one that is left behind moves on to the far end.
class MapScenery::Column final : public Node {
public:
    using Dresser = std::function<void(Sprite& picture, int slot)>;

    Column(float scale, float slotHeight, Dresser dress)
        : slotHeight(std::max(slotHeight, 1.f)), dress(std::move(dress)) {
        for (auto& picture : pictures) {
            picture = add(make<Sprite>());
            picture->setAnchor(Anchor::bottomLeft);
            picture->setScale(scale);
        }
    }

    float slotsScrolled() const { return toLocal({0, 0}).y / slotHeight; }

    void coverWindow() {
        const int bottom = static_cast<int>(slotsScrolled());
        const int top = static_cast<int>(slotsScrolled() + engine().windowSize().height / slotHeight);
        // Moves no further than the window demands, so small scrolls back and forth change
        // nothing. From lowestSlot 0, with slots 2 and 3 in view, it becomes min(max(0, 3 - 3 +
        // 1), 2) = 1, giving slots 1 to 3. The window may touch at most three slots.
        lowestSlot = std::max(std::min(std::max(lowestSlot, top - count + 1), bottom), 0);

        for (int slot = lowestSlot; slot < lowestSlot + count; ++slot) {
            Sprite& picture = *pictures[slot % count];
            // A picture that keeps its slot keeps its clouds as well; dressing it again would
            // change them in view.
            if (picture.tag() == slot) continue;
            picture.setTag(slot);
            picture.setPosition({0, slot * slotHeight});
            dress(picture, slot);
        }
    }

private:
    static constexpr int count = 3;

    std::array<Ref<Sprite>, count> pictures;
    float slotHeight;
    Dresser dress;
    int lowestSlot = 0;
};

MapScenery::MapScenery(float pageHeight) : mapLayers(add(make<Parallax>())), balloon(make<Balloon>(randomEngine)) {
    constexpr std::string_view seaBed = "map-bg-1.pvr.ccz";
    const float scale = scaleToWindow(seaBed);
    const float backgroundHeight = scale * pictureSize(seaBed).height;
    backgroundPictures =
        make<Column>(scale, backgroundHeight, [this](Sprite& picture, int slot) { dressBackground(picture, slot); });
    mapLayers->addLayer(backgroundPictures, 1, {0, backgroundSpeed}, {0, 0});

    const auto balloonLayer = make<Node>();
    balloonLayer->add(balloon);
    mapLayers->addLayer(balloonLayer, 2, {0, 0}, {0, 0});

    static constexpr std::string_view road = "map-level.pvr.ccz";
    roadPages = make<Column>(scaleToWindow(road), pageHeight, [](Sprite& page, int) { page.setPicture(road); });
    // The offset matches MapPlan::placeOf(); pageHeight must be the plan's too, or road and level
    // buttons drift apart.
    mapLayers->addLayer(roadPages, 3, {0, 1}, {0, MapPlan::firstPageY});
}

void MapScenery::follow() {
    mapLayers->placeLayers();
    backgroundPictures->coverWindow();
    roadPages->coverWindow();
    balloon->inTheSky = backgroundPictures->slotsScrolled() > 0.5f;
}

void MapScenery::hideBehind(const Node& over, float opaqueShare) {
    cover = &over;
    coverOpaqueShare = opaqueShare;
}

// A software rasteriser pays for every pixel, and at the top of the map a third of the window is cloud bank.
void MapScenery::drawBranch(DrawList& list, const Paint& paint) {
    if (!cover) return Node::drawBranch(list, paint);
    constexpr float far = 1e6f;
    // For a cover 300 high with a share of 0.6, the cut is at 120 in the cover's own coordinates.
    const float hiddenFrom = cover->toWorld({0, (1 - coverOpaqueShare) * cover->height()}).y;
    list.scissored({-far, -far, 2 * far, hiddenFrom + far}, [&] { Node::drawBranch(list, paint); });
}

void MapScenery::dressBackground(Sprite& picture, int slot) {
    const bool sky = slot >= groundPictures;
    // Slots 0 and 1 show pictures 1 and 2; slots 2, 3 and 4 show 3, 4 and 3, and so on.
    picture.setPicture(fmt::format("map-bg-{}.pvr.ccz", 1 + (sky ? groundPictures + slot % 2 : slot)));
    // A ground picture may have been a sky one before and must lose its clouds.
    picture.removeChildren();
    if (sky) setBGCould(picture, randomEngine);
}

} // namespace qv
