#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

namespace qv {

// A picture, placed by its centre and as large as the picture. Without one it is an empty node.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);

    // A frame of a loaded sheet, or a picture file.
    void setPicture(std::string_view name);
    void setFrame(const Ref<const SpriteFrame>& frame);
    const Ref<const SpriteFrame>& frame() const { return frame_; }

    // Mirrors the picture alone; the children stay as they are.
    void setFlipped(bool horizontally, bool vertically) { flipX = horizontally, flipY = vertically; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(DrawList& list, const Paint& paint) override;

private:
    Ref<const SpriteFrame> frame_;
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;
};

// A picture that stretches to any size while its corners keep theirs.
class NineSlice final : public Sprite {
public:
    // The cap insets are the part that stretches, measured from the picture's top-left corner.
    NineSlice(std::string_view picture, Rect capInsets, Size size);

private:
    void draw(DrawList& list, const Paint& paint) override;

    Rect capInsets;
};

inline Ref<Sprite> sprite(std::string_view picture) {
    return make<Sprite>(picture);
}

inline Ref<NineSlice> nineSlice(std::string_view picture, Rect capInsets, Size size) {
    return make<NineSlice>(picture, capInsets, size);
}

Size pictureSize(std::string_view picture);

} // namespace qv
