/*
 * Builds a player's picture from stacked sprites, for the lists and for the map. Both builders use
 * putPhotoBehind, which sets the photo at -1 and its background at -2, so that the frame or pin
 * they hang on is drawn over both.
 */
#include "data/online/PhotoFrames.h"

#include "data/online/Player.h"

namespace qv {
namespace {

Ref<Sprite> putPhotoBehind(Sprite& frame, Vec2 place, std::string_view gameCenterId) {
    frame.addAt(sprite("common-photo-bg.png"), place, -2);
    return frame.addAt(sprite(Player::getImageFile(gameCenterId)), place, -1);
}

} // namespace

Ref<Sprite> photoFrame(std::string_view gameCenterId) {
    auto frame = sprite("common-photo-bg1.png");
    putPhotoBehind(*frame, frame->centre(), gameCenterId);
    return frame;
}

Ref<Sprite> CommonUtils::getPlayerImageSprite(std::string_view gameCenterId) {
    constexpr float photoWidth = 80;
    auto pin = sprite("common-photo-bg2.png");
    pin->setAnchor(Anchor::bottom);
    // The photo sits half a width below the top: on a pin 100 wide and 130 high that is (50, 80).
    const auto photo = putPhotoBehind(*pin, {pin->width() / 2, pin->height() - pin->width() / 2}, gameCenterId);
    // The scale divides by the photo's width, so a photo without a frame is left as it is.
    if (photo->frame()) photo->setScale(photoWidth / photo->width());
    return pin;
}

} // namespace qv
