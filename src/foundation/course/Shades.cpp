/*
 * Builds the dark pages of the tutorials by cutting a stencil of hole pictures out of a plain
 * cover. Square holes are cut straight from the shade, while spotlights are first composed in a
 * texture. The holes shape only the picture; which touches pass is decided by the rectangles given
 * to letThrough.
 */
#include "foundation/course/Shades.h"

#include <algorithm>

#include "engine/nodes/ClipNode.h"
#include "engine/nodes/RenderTexture.h"
#include "foundation/ui/Palette.h"

namespace qv::Shades {
namespace {

constexpr float spotlightScale = 1.25f;
// Just the solid part of a circle cuts the cover, so its soft rim does not widen the hole.
constexpr float solidAlpha = 0.99f;

Ref<Node> coverAround(Ref<Node> holes, Color color, float alphaThreshold) {
    auto cover = make<ClipNode>(std::move(holes), ClipNode::Keep::Outside, alphaThreshold);
    cover->add(make<ColorLayer>(color));
    return cover;
}

} // namespace

// The place is worked out once, so a spot does not follow a node that moves later.
Spot Spot::on(const Node& node) {
    return {node.toWorld(node.centre()), std::max(node.width(), node.height())};
}

Spot Spot::across(const Node& node) {
    return {node.toWorld(node.centre()), node.width()};
}

Ref<Layer> full() {
    return make<ColorLayer>(Palette::shade);
}

Ref<Layer> withSquareHoles(const std::vector<Rect>& holes) {
    const auto stencil = make<Node>();
    for (const auto& hole : holes) {
        // Sliced in nine, so that the corners keep their shape at any size of hole.
        stencil->addAt(nineSlice("course-shade-square.png", {4, 4, 2, 2}, hole.size()), hole.centre());
    }
    auto page = make<Layer>();
    page->add(coverAround(stencil, Palette::shade, 0));
    return page;
}

// A ring softens each hole's edge. Rings and cover overlap, so they are drawn opaque and faded as one picture.
Ref<Layer> withSpotlights(const std::vector<Spot>& spots) {
    const auto scratch = make<Layer>();
    const auto stencil = make<Node>();
    for (const auto& spot : spots) {
        const auto hole = stencil->addAt(sprite("course-shade-circle1.png"), spot.centre);
        // A picture without a frame has no width to divide by and keeps its scale. Otherwise a
        // spot of 100 with a picture 50 wide gets 1.25 * 100 / 50 = 2.5, and its ring the same.
        if (hole->frame()) hole->setScale(spotlightScale * spot.size / hole->width());
        scratch->addAt(sprite("course-shade-circle2.png"), spot.centre, 1)->setScale(hole->scale());
    }
    scratch->add(coverAround(stencil, Palette::black, solidAlpha));

    auto page = make<Layer>();
    // Only the alpha of the shade is used here, as the cover in the texture is plain black.
    page->addCentred(make<RenderTexture>(scratch))->setOpacity(Palette::shade.a);
    return page;
}

void closeOnTap(Node& page, Callback next) {
    page.onTouch({.ended = [&page, next = std::move(next)](const Touch&) {
        page.remove();
        if (next) next();
    }});
}

void letThrough(Node& page, std::vector<Rect> openings, Callback onPass) {
    // Returning false lets the touch go on to what lies below, and onPass has already run by then.
    // With no openings, the page takes every touch.
    page.onTouch({.began = [openings = std::move(openings), onPass = std::move(onPass)](const Touch& touch) {
        const bool passes =
            std::ranges::any_of(openings, [&](const Rect& each) { return each.contains(touch.location); });
        if (passes && onPass) onPass();
        return !passes;
    }});
}

} // namespace qv::Shades
