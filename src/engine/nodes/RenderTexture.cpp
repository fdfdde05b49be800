/*
 * Renders the subject off screen at the first drawing, then draws the result as an ordinary
 * sprite.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/render/DrawList.h"

namespace qv {

RenderTexture::RenderTexture(Ref<Node> node) : subject(std::move(node)) {
    setSize(subject->size());
}

void RenderTexture::draw(DrawList& list, const Paint& paint) {
    // Taking the subject out makes this happen once, and lets go of the node when the block ends.
    if (const auto node = std::exchange(subject, nullptr)) {
        const auto texture = list.offScreen(size(), [&] { node->render(list, {}); });
        setFrame(make<SpriteFrame>(SpriteFrame{texture, size(), {0, 0, width(), height()}, {0, 0, 1, 1}}));
    }
    Sprite::draw(list, paint);
}

} // namespace qv
