/*
 * Sorts drawing calls into batches of quads that can each be drawn at once. fill, picture and
 * polygon build quads in local coordinates and pass them to add, which transforms them, drops what
 * cannot be seen and asks batchFor for a batch. The scissor, stencil level and operation in force
 * live in state; scissored, masked and offScreen change it around a callback and then put it back,
 * so calls nest. offScreen swaps pass as well, so its content lands in a pass of its own. reset
 * has to come before a frame's drawing, as it sets the scissor that quads are tested against.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/render/Texture.h"

namespace qv {
namespace {

constexpr std::size_t batchesToLookBack = 12;

Rect between(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect boxAround(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

Rect unite(const Rect& a, const Rect& b) {
    return boxAround({a.x, a.y}, {a.right(), a.top()}, {b.x, b.y}, {b.right(), b.top()});
}

// Boxes that do not meet give a negative width or height: x from 0 to 10 and from 20 to 30 make x
// 20 and width -10. Callers test the result with empty() before they use it.
Rect intersect(const Rect& a, const Rect& b) {
    return between({std::max(a.x, b.x), std::max(a.y, b.y)},
                   {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

// The bounds of the whole batch rule out most cases cheaply; only then are the single boxes tried,
// newest first.
bool touches(const DrawList::Batch& batch, const Rect& box) {
    return batch.bounds.overlaps(box) && std::any_of(batch.boxes.rbegin(), batch.boxes.rend(),
                                                     [&](const Rect& other) { return other.overlaps(box); });
}

Color premultiplied(const Paint& paint) {
    const float opacity = std::min(paint.opacity, 1.f);
    const auto channel = [opacity](float value) { return static_cast<std::uint8_t>(value * opacity + 0.5f); };
    return {channel(paint.tint.r), channel(paint.tint.g), channel(paint.tint.b),
            channel(paint.blend == Blend::Additive ? 0 : 255)};
}

// Points count upwards but v counts downwards, so the top edge of the opaque part maps to uv.y and
// its bottom edge to uv.y + uv.height.
Vec2 uvAt(const SpriteFrame& frame, Vec2 point) {
    const Rect& part = frame.opaquePart;
    return {frame.uv.x + (point.x - part.x) / part.width * frame.uv.width,
            frame.uv.y + (part.top() - point.y) / part.height * frame.uv.height};
}

DrawList::Quad quadBetween(Vec2 low, Vec2 high, Vec2 lowUv = {}, Vec2 highUv = {}) {
    return {
        {{low, lowUv}, {{high.x, low.y}, {highUv.x, lowUv.y}}, {high, highUv}, {{low.x, high.y}, {lowUv.x, highUv.y}}}};
}

} // namespace

// All four corners are needed, since after a rotation any of them may be the outermost.
Rect boundsOf(const Transform& transform, const Rect& rect) {
    return boxAround(apply(transform, {rect.x, rect.y}), apply(transform, {rect.right(), rect.y}),
                     apply(transform, {rect.right(), rect.top()}), apply(transform, {rect.x, rect.top()}));
}

int DrawList::drawCalls() const {
    std::size_t calls = pass.batches.size();
    for (const auto& other : offScreenPasses_) calls += other.batches.size();
    return static_cast<int>(calls);
}

void DrawList::reset(Size window, float pixelsPerPoint) {
    recycleBatches();
    offScreenPasses_.clear();
    pass.size = window;
    pass.clearColor = {0, 0, 0, 255};
    pass.usesStencil = false;
    state = {.scissor = {0, 0, window.width, window.height}};
    pixelsPerPoint_ = pixelsPerPoint;
}

void DrawList::recycleBatches() {
    for (auto& batch : pass.batches) {
        // Lets go of the textures, so that a spare batch does not keep them alive. The bounds stay
        // stale until add overwrites them with the first quad.
        batch.pages = {};
        batch.quads.clear();
        batch.boxes.clear();
        batch.area = 0;
        spareBatches.push_back(std::move(batch));
    }
    pass.batches.clear();
}

// An opaque colour over the whole pass hides all that came before it, and clearing is far cheaper than drawing it.
void DrawList::fill(const Rect& rect, const Paint& paint) {
    const Rect whole{0, 0, pass.size.width, pass.size.height};
    // Comparing the whole state rules out a mask, a stencil operation and a narrower scissor,
    // under which earlier quads could still show.
    if (paint.opacity >= 1 && state == State{.scissor = whole} && paint.transform == Transform(1) && rect == whole) {
        recycleBatches();
        pass.clearColor = premultiplied(paint);
        return;
    }
    add(nullptr, quadBetween({rect.x, rect.y}, {rect.right(), rect.top()}), paint);
}

void DrawList::picture(const SpriteFrame& frame, const Rect& from, const Rect& to, const Paint& paint) {
    // The texture holds nothing outside the opaque part, so the rest of `from` is cut away and
    // `to` shrinks in proportion.
    const Rect part = intersect(from, frame.opaquePart);
    if (part.empty()) return;
    const Vec2 low{part.x, part.y};
    const Vec2 high{part.right(), part.top()};
    // With `from` 100 wide at 0, a point at 20 lands at 10 if `to` is 50 wide at 0, and at 80 if
    // `to` starts at 100 with width -100, which mirrors it.
    const auto placed = [&](Vec2 point) {
        return Vec2(to.x, to.y) + (point - Vec2(from.x, from.y)) * to.size().extent() / from.size().extent();
    };
    add(frame.texture, quadBetween(placed(low), placed(high), uvAt(frame, low), uvAt(frame, high)), paint);
}

void DrawList::polygon(const SpriteFrame& frame, std::span<const Vec2> corners, const Paint& paint) {
    const auto vertex = [&](std::size_t index) {
        const Vec2 corner = corners[std::min(index, corners.size() - 1)];
        return Vertex{corner, uvAt(frame, corner)};
    };
    // A fan around corner 0, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4 4: the
    // clamped index repeats the last corner and the spare triangle has no area. Fewer than three
    // corners draw nothing.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        add(frame.texture, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)}, paint);
    }
}

void DrawList::add(const Ref<Texture>& texture, Quad quad, const Paint& paint) {
    if (paint.opacity <= 0) return;
    const Color color = premultiplied(paint);
    for (auto& vertex : quad) vertex = {apply(paint.transform, vertex.position), vertex.uv, color};
    const Rect box = boxAround(quad[0].position, quad[1].position, quad[2].position, quad[3].position);
    // This must come before batchFor, which may open a batch that would then stay without a quad.
    if (box.empty() || !shows(box)) return;

    auto [batch, page] = batchFor(texture, box);
    for (auto& vertex : quad) vertex.page = page;
    batch.bounds = batch.quads.empty() ? box : unite(batch.bounds, box);
    batch.quads.push_back(quad);
    batch.boxes.push_back(box);
    batch.area += box.width * box.height;
}

// A quad may join an earlier batch of its kind as long as it touches nothing that has been drawn since. That folds a
// row of buttons, each with a picture and a text, into one batch of pictures and one of texts.
std::pair<DrawList::Batch&, float> DrawList::batchFor(const Ref<Texture>& texture, const Rect& box) {
    // Where the texture is, or would go, among a batch's pages; none if they are full or the batch is plain colour.
    const auto pageIn = [&](const Batch& batch) -> std::optional<std::size_t> {
        if (!texture) return batch.pages[0] ? std::nullopt : std::optional<std::size_t>(0);
        if (!batch.pages[0]) return std::nullopt;
        // Pages fill from the first, so an empty one means that the texture is on no later page
        // either.
        const auto page = std::ranges::find_if(batch.pages, [&](const auto& it) { return !it || it == texture; });
        if (page == batch.pages.end()) return std::nullopt;
        // Only taking a new page can be too costly; a texture already there always fits. In a pass
        // of 1000 by 800 points the limit is 200000 square points, with overlapping boxes counted
        // repeatedly.
        const bool costly = !*page && batch.area + box.width * box.height > pass.size.width * pass.size.height / 4;
        if (costly) return std::nullopt;
        return static_cast<std::size_t>(page - batch.pages.begin());
    };
    const auto join = [&](Batch& batch, std::size_t page) -> std::pair<Batch&, float> {
        batch.pages[page] = texture;
        return {batch, static_cast<float>(page)};
    };

    auto& batches = pass.batches;
    const auto tooFarBack = batches.rbegin() + std::min(batches.size(), batchesToLookBack);
    for (auto batch = batches.rbegin(); batch != tooFarBack; ++batch) {
        // Joining is tried before the overlap test: the quad goes to the end of the batch and so
        // still covers what it touches there. It may not move past that batch to an earlier one.
        if (batch->state == state) {
            if (const auto page = pageIn(*batch)) return join(*batch, *page);
        }
        if (touches(*batch, box)) break;
    }

    Batch& fresh = batches.emplace_back();
    if (!spareBatches.empty()) {
        fresh = std::move(spareBatches.back());
        spareBatches.pop_back();
    }
    fresh.state = state;
    return join(fresh, 0);
}

// The box is not transformed; it must already be in the pass's coordinates. If nothing of it is
// left, the content is not called at all.
void DrawList::scissored(const Rect& worldBox, const Callback& drawContent) {
    const Rect outer = std::exchange(state.scissor, intersect(state.scissor, worldBox));
    if (!state.scissor.empty()) drawContent();
    state.scissor = outer;
}

// The pixels that the content may touch are raised by one level, and lowered again afterwards, so that masks nest.
void DrawList::masked(const Callback& drawMask, bool inverted, float alphaThreshold, const Callback& drawContent) {
    const State outer = state;
    const Callback drawEverywhere = [&] { fill(outer.scissor, {}); };
    const auto step = [&](Operation operation, int above, const Callback& draw) {
        state = {operation, outer.stencilLevel + above, operation == Operation::Colour ? 0 : alphaThreshold,
                 outer.scissor};
        draw();
    };

    pass.usesStencil = true;
    // From level 2, a plain mask raises its pixels to 3, the content draws at 3, and the mask
    // drawn again lowers them to 2, so drawMask must draw the same both times. Inverted, the whole
    // scissor goes to 3 and the mask's pixels back to 2 before the content. Overlapping mask quads
    // raise a pixel once, as it no longer equals the level.
    step(Operation::RaiseStencil, 0, inverted ? drawEverywhere : drawMask);
    if (inverted) step(Operation::LowerStencil, 1, drawMask);
    step(Operation::Colour, 1, drawContent);
    step(Operation::LowerStencil, 1, inverted ? drawEverywhere : drawMask);
    state = outer;
}

Ref<Texture> DrawList::offScreen(Size size, const Callback& drawContent) {
    const auto pixels = [this](float points) {
        // Rounded up so that no edge is lost, and at least one pixel: 10.2 points at 2 pixels each
        // make 21.
        return std::max(static_cast<int>(std::ceil(points * pixelsPerPoint_)), 1);
    };
    auto target = make<Texture>(ImageSize{pixels(size.width), pixels(size.height)});

    Pass outerPass = std::exchange(pass, {target, size});
    const State outerState = std::exchange(state, {.scissor = {0, 0, size.width, size.height}});
    drawContent();
    // Added only after its content is done, so a pass nested inside comes earlier in the list than
    // the one that samples it.
    offScreenPasses_.push_back(std::exchange(pass, std::move(outerPass)));
    state = outerState;
    return target;
}

} // namespace qv
