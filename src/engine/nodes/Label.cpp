/*
 * Draws text in two ways. Label lays its text out again after a change of text or style, takes its
 * size from the result, and at drawing time asks the font book for an image of each glyph.
 * CharMapLabel needs no layout: it cuts equal cells from one picture and sets them side by side.
 */
#include "engine/nodes/Label.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontBook.h"

namespace qv {

Label::Label(std::string text, float fontSize, Color color) : text_(std::move(text)), style{fontSize} {
    setAnchor(Anchor::centre);
    setColor(color);
    // Comes last, as it needs the text and the style.
    layOut();
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    layOut();
}

void Label::setBold(bool bold) {
    style.bold = bold;
    layOut();
}

void Label::setOutline(Color color, float points) {
    // The outline is no part of the style, so the layout stays as it is.
    outlineColor = color;
    outlineWidth = points;
}

void Label::setAlignment(Align alignment) {
    style.alignment = alignment;
    layOut();
}

void Label::setWidth(float points, Wrap wrap) {
    style.width = points;
    style.wrap = wrap;
    layOut();
}

void Label::limitWidth(float points) {
    // This compares the present width once. After it has wrapped the text, the width stays set for
    // later texts too, until setWidth changes it.
    if (width() > points) setWidth(points);
}

void Label::layOut() {
    layout = layOutText(engine().fonts(), text_, style);
    setSize(layout.size);
}

void Label::draw(DrawList& list, const Paint& paint) {
    // Half a font size is added on each side, for outlines and strokes that reach beyond the
    // layout.
    const Rect reach = Rect::around(centre(), {width() + style.size, height() + style.size});
    if (!list.shows(boundsOf(paint.transform, reach))) return;
    // The outline lies under the whole glyph, so it fades sooner, or it would show through and muddy the text.
    if (outlineWidth > 0)
        drawGlyphs(list, {paint.transform, paint.opacity * paint.opacity, outlineColor}, outlineWidth);
    drawGlyphs(list, paint, 0);
}

// Glyphs are rasterised at the window's own pixel size, and unscaled text stands on whole pixels to stay sharp.
void Label::drawGlyphs(DrawList& list, const Paint& paint, float outline) const {
    const float density = list.pixelsPerPoint();
    // Text that is scaled or turned is not snapped, as whole pixels in its own coordinates would
    // not be whole ones in the window.
    const bool upright = paint.transform[0].x == 1 && paint.transform[1].y == 1;
    const Vec2 origin = apply(paint.transform, {0, 0});
    // Rounds the place in the window, then goes back to local points: at density 2, local 10.3 and
    // world 5.1 make 15.4, or 30.8 pixels, which round to 31, so the answer is 15.5 - 5.1 = 10.4.
    const auto snap = [&](float local, float world) { return std::round((local + world) * density) / density - world; };

    for (const auto& [glyph, pen] : layout.glyphs) {
        const auto& image = engine().fonts().image(glyph, {style.size, outline, style.bold}, density);
        const Vec2 at = upright ? Vec2(snap(pen.x, origin.x), snap(pen.y, origin.y)) : pen;
        const Rect& box = image.opaquePart;
        list.picture(image, box, {at.x + box.x, at.y + box.y, box.width, box.height}, paint);
    }
}

CharMapLabel::CharMapLabel(std::string text, std::string_view picture, Size cell, char first)
    : frame(engine().assets().picture(picture)), cell(cell), first(first) {
    setAnchor(Anchor::centre);
    setText(std::move(text));
}

void CharMapLabel::setText(std::string text) {
    text_ = std::move(text);
    // Counts bytes, and draw sets one cell for each: three digits in cells 12 wide make 36.
    setSize({cell.width * text_.size(), cell.height});
}

void CharMapLabel::draw(DrawList& list, const Paint& paint) {
    if (!frame) return;
    Rect to{0, 0, cell.width, cell.height};
    for (const char character : text_) {
        // With '0' as the first character and cells 12 wide, '3' is cut from x = 36.
        list.picture(*frame, {(character - first) * cell.width, 0, cell.width, cell.height}, to, paint);
        to.x += cell.width;
    }
}

} // namespace qv
