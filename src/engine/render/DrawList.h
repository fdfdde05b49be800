#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"

namespace qv {

// One frame as batches of quads: what the node tree fills and the renderer draws, one draw call a batch.
class DrawList final {
public:
    // The colour is premultiplied and multiplies the texture's. Everything is blended with (ONE, ONE_MINUS_SRC_ALPHA):
    // a vertex alpha of 0 makes that additive, so a change of blend needs no batch of its own.
    struct Vertex {
        Vec2 position; // points from the bottom-left corner
        Vec2 uv;       // v = 0 is the top row of a picture, and of an off-screen target too
        Color color;
        float page = 0; // which of the batch's textures it samples
    };
    using Quad = std::array<Vertex, 4>; // corners in order around it

    // Each touches only the pixels whose stencil value equals the batch's level.
    enum class Operation { Colour, RaiseStencil, LowerStencil };

    struct State {
        Operation operation = Operation::Colour;
        int stencilLevel = 0;
        float alphaThreshold = 0; // a stencil operation skips pixels whose alpha is not above it
        Rect scissor;             // in points

        bool operator==(const State&) const = default;
    };

    // Effects lay pictures from two sheets over each other in turn, so a batch may sample two textures. Where it
    // does, each of its pixels costs two reads, so only a batch that covers little of the pass takes a second.
    static constexpr std::size_t pagesPerBatch = 2;
    using Pages = std::array<Ref<Texture>, pagesPerBatch>;

    struct Batch {
        Pages pages; // all null for plain colour; else filled from the first
        State state;
        std::vector<Quad> quads;
        std::vector<Rect> boxes; // one for each quad
        Rect bounds;
        float area = 0; // of the boxes together, in square points
    };

    struct Pass {
        Ref<Texture> target; // null for the window
        Size size;           // in points
        Color clearColor{0, 0, 0, 0};
        bool usesStencil = false;
        std::vector<Batch> batches;
    };

    // The off-screen passes come first.
    const std::vector<Pass>& offScreenPasses() const { return offScreenPasses_; }
    const Pass& windowPass() const { return pass; }
    int drawCalls() const;

    void reset(Size window, float pixelsPerPoint);
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    bool shows(const Rect& worldBox) const { return state.scissor.overlaps(worldBox); }

    void fill(const Rect& rect, const Paint& paint);
    // Stretches the part `from` of a picture over `to`; a negative width or height there mirrors it.
    void picture(const SpriteFrame& frame, const Rect& from, const Rect& to, const Paint& paint);
    // A convex piece of a picture's opaque part, in the picture's own coordinates.
    void polygon(const SpriteFrame& frame, std::span<const Vec2> corners, const Paint& paint);

    void scissored(const Rect& worldBox, const Callback& drawContent);
    void masked(const Callback& drawMask, bool inverted, float alphaThreshold, const Callback& drawContent);
    Ref<Texture> offScreen(Size size, const Callback& drawContent);

private:
    void add(const Ref<Texture>& texture, Quad quad, const Paint& paint);
    // The batch that the quad joins, and the page that its texture has there.
    std::pair<Batch&, float> batchFor(const Ref<Texture>& texture, const Rect& box);
    void recycleBatches();

    Pass pass; // the one being filled
    std::vector<Pass> offScreenPasses_;
    std::vector<Batch> spareBatches; // emptied, with their memory
    State state;
    float pixelsPerPoint_ = 1;
};

} // namespace qv
