#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextLayout.h"

namespace qv {

// Text in the system font, placed by its centre and as large as its lines.
class Label final : public Node {
public:
    Label(std::string text, float fontSize, Color color = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setBold(bool bold);
    void setOutline(Color color, float points);
    void setAlignment(Align alignment);
    // The label takes this width and wraps its lines to it; 0 lets it grow again.
    void setWidth(float points, Wrap wrap = Wrap::Words);
    // Wraps only a text that would be wider.
    void limitWidth(float points);

private:
    void layOut();
    void draw(DrawList& list, const Paint& paint) override;
    void drawGlyphs(DrawList& list, const Paint& paint, float outline) const;

    std::string text_;
    TextStyle style;
    Color outlineColor;
    float outlineWidth = 0;
    TextLayout layout;
};

// Text from a picture that holds a row of equal cells, one for each character from `first` on.
class CharMapLabel final : public Node {
public:
    CharMapLabel(std::string text, std::string_view picture, Size cell, char first = '0');

    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    void draw(DrawList& list, const Paint& paint) override;

    std::string text_;
    Ref<const SpriteFrame> frame;
    Size cell;
    char first;
};

} // namespace qv
