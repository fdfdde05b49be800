/*
 * Draws a picture either whole, at the size of its frame, or as nine slices fitted to the node's
 * size. Setting a picture looks up its frame and also resets the node's size, so a size of one's
 * own must be set afterwards.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

// The four edges of three slices along one axis. Caps that do not fit shrink together.
std::array<float, 4> sliceEdges(float length, float firstCap, float lastCap) {
    // A length of 30 with caps of 20 and 40 gives a fit of 0.5 and the edges 0, 10, 10, 30.
    const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * fit, length - lastCap * fit, length};
}

Rect slice(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

Sprite::Sprite() {
    setAnchor(Anchor::centre);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    setFrame(engine().assets().picture(name));
}

void Sprite::setFrame(const Ref<const SpriteFrame>& frame) {
    // Setting the same frame again leaves a size that was changed by hand.
    if (frame == frame_) return;
    frame_ = frame;
    setSize(frame ? frame->size : Size{});
}

void Sprite::draw(DrawList& list, const Paint& paint) {
    if (!frame_) return;
    const auto [w, h] = frame_->size;
    Paint own = paint;
    own.blend = blend;
    // A mirrored picture starts at the far edge and has a negative extent: 40 wide, it runs from
    // 40 back to 0.
    list.picture(*frame_, {0, 0, w, h}, {flipX ? w : 0, flipY ? h : 0, flipX ? -w : w, flipY ? -h : h}, own);
}

NineSlice::NineSlice(std::string_view picture, Rect capInsets, Size size) : Sprite(picture), capInsets(capInsets) {
    setSize(size);
}

void NineSlice::draw(DrawList& list, const Paint& paint) {
    if (!frame()) return;
    const Size source = frame()->size;
    const float left = capInsets.x;
    // The far caps are what remains beyond the insets, or nothing if these reach past the picture:
    // 30 wide with insets from 10 to 18 leaves 12.
    const float right = std::max(source.width - capInsets.right(), 0.f);
    const float top = capInsets.y;
    const float bottom = std::max(source.height - capInsets.y - capInsets.height, 0.f);

    const auto fromX = sliceEdges(source.width, left, right);
    // Rows count from the bottom up, while the insets are measured from the top, so the bottom cap
    // goes first.
    const auto fromY = sliceEdges(source.height, bottom, top);
    const auto toX = sliceEdges(width(), left, right);
    const auto toY = sliceEdges(height(), bottom, top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect to = slice(toX, toY, column, row);
            if (!to.empty()) list.picture(*frame(), slice(fromX, fromY, column, row), to, paint);
        }
    }
}

Size pictureSize(std::string_view picture) {
    const auto frame = engine().assets().picture(picture);
    return frame ? frame->size : Size{};
}

} // namespace qv
