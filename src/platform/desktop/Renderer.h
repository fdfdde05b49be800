#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace qv {

// In pixels from the bottom-left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Draws a DrawList with OpenGL ES 2. Its context must be current for as long as it, or any texture it has drawn, lives.
class Renderer final {
public:
    Renderer();

    // Fills the viewport, and leaves the rest of the surface as it is.
    void draw(const DrawList& list, Viewport viewport);
    // The same without clearing first.
    void drawOver(const DrawList& list, Viewport viewport);

private:
    struct Program {
        unsigned id = 0;
        int projection = 0;
        int alphaThreshold = 0;
    };

    // Where a pass goes. A texture's first row is its top, so it is drawn upside down.
    struct Target {
        Viewport viewport;
        Size size;
        bool upsideDown = false;
    };

    void drawOffScreen(const DrawList::Pass& pass);
    void drawBatches(const DrawList::Pass& pass, const Target& target);
    void useProgram(const DrawList::Batch& batch, const Target& target);

    // By the number of textures they sample, and whether they mask.
    std::array<std::array<Program, 2>, DrawList::pagesPerBatch + 1> programs;
};

} // namespace qv
