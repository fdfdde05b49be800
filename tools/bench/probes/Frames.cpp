/*
 * Compares the game's frames with a fixed load of 164 quads drawn in the same window. The
 * constructor prepares that floor once, measureFrame then times a game frame and a floor frame in
 * turn and adds up their costs, and report turns the sums into means and the single times into
 * percentiles. Since report divides by the number of frames, at least one has to be measured
 * before it.
 */
#include "Frames.h"

#include <GLES2/gl2.h>

#include "Readings.h"
#include "engine/render/Texture.h"
#include "level/board/GameElement.h"

namespace qv::probe {
namespace {

constexpr int boardSide = 9;

// A translucent picture as large as the screen.
SpriteFrame floorPicture(Size screen) {
    const ImageSize size{static_cast<int>(screen.width), static_cast<int>(screen.height)};
    const auto texture = make<Texture>(size);
    // Four bytes a pixel, all 128, so colour and alpha are both about half. A screen of 768 by
    // 1366 takes 4,196,352 bytes.
    texture->patch({.image = {size.width, size.height, std::vector<std::uint8_t>(4 * size.width * size.height, 128)}});
    return {texture, screen, {0, 0, screen.width, screen.height}, {0, 0, 1, 1}};
}

void drawFloor(DrawList& list, Size screen) {
    const SpriteFrame picture = floorPicture(screen);
    list.reset(screen, 1);
    // These two layers and the 2 * 81 cells below make the 164 quads.
    for (int layer = 0; layer < 2; ++layer) list.picture(picture, picture.opaquePart, picture.opaquePart, {});
    for (int quad = 0; quad < 2 * boardSide * boardSide; ++quad) {
        // The second modulo lays a second board over the first: quad 100 falls on column 1, row 2,
        // just as quad 19 does.
        const Rect cell{quad % boardSide * cellSize, quad / boardSide % boardSide * cellSize, cellSize, cellSize};
        list.picture(picture, cell, cell, {});
    }
}

// How many times over the quads' boxes would cover the window.
double overdrawOf(const DrawList::Pass& pass) {
    // Boxes are cut to their batch's scissor and simply added up, so overlaps count each time: two
    // layers as large as the window give 2.
    double area = 0;
    for (const auto& batch : pass.batches) {
        const Rect& clip = batch.state.scissor;
        for (const Rect& box : batch.boxes) {
            area += (std::min(box.right(), clip.right()) - std::max(box.x, clip.x)) *
                    (std::min(box.top(), clip.top()) - std::max(box.y, clip.y));
        }
    }
    return area / (pass.size.width * pass.size.height);
}

} // namespace

FrameMeter::FrameMeter(Window& window, std::function<long()> syncs) : window(window), syncs(std::move(syncs)) {
    drawFloor(floor, window.frameSize());
    // Presented once ahead of the measuring, so that what only the first time costs isn't counted.
    window.present(floor);
}

void FrameMeter::addCostOf(const Callback& frame, Cost& total) {
    const Cost before{millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(CLOCK_PROCESS_CPUTIME_ID)};
    frame();
    // Drawing commands are merely queued until now; without this wait, the elapsed time could end
    // before the drawing does.
    glFinish();
    total.elapsed += millisecondsOn(CLOCK_MONOTONIC) - before.elapsed;
    total.processor += millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - before.processor;
}

void FrameMeter::measureFrame() {
    const DrawList* list = nullptr;
    const auto gameFrame = [&] {
        // The counter of syncs is optional. Without one, both readings are 0 and every frame is
        // taken for one that didn't save, which is why report then leaves out the figures on
        // saving.
        const long syncsBefore = syncs ? syncs() : 0;
        const double start = millisecondsOn(CLOCK_MONOTONIC);
        engine().update(engine().frameInterval());
        list = &engine().draw();
        // Taken before the list is presented: work is the update and the building of the draw
        // list, without the drawing in the window.
        const double work = millisecondsOn(CLOCK_MONOTONIC) - start;
        workTimes.push_back(work);
        if ((syncs ? syncs() : 0) == syncsBefore) workTimesWithoutSaving.push_back(work);
        window.present(*list);
    };
    addCostOf(gameFrame, gameCost);
    // Follows each game frame directly, so that a busy spell of the machine weighs on both sums.
    addCostOf([this] { window.present(floor); }, floorCost);
    mostDrawCalls = std::max(mostDrawCalls, list->drawCalls());
    screensCovered += overdrawOf(list->windowPass());
}

void FrameMeter::report(const std::string& prefix) const {
    probe::report(prefix + "draw_calls", mostDrawCalls);
    probe::report(prefix + "overdraw", screensCovered / frames());
    probe::report(prefix + "work_median_ms", percentile(workTimes, 50));
    probe::report(prefix + "work_p99_ms", percentile(workTimes, 99));
    if (syncs) {
        // With 2,000 frames, of which 1,990 made no sync, this is 10.
        probe::report(prefix + "saving_frames", static_cast<double>(frames() - workTimesWithoutSaving.size()));
        probe::report(prefix + "work_p99_without_saving_ms", percentile(workTimesWithoutSaving, 99));
    }
    probe::report(prefix + "frame_ms", gameCost.elapsed / frames());
    probe::report(prefix + "frame_cpu_ms", gameCost.processor / frames());
    probe::report(prefix + "floor_ms", floorCost.elapsed / frames());
    probe::report(prefix + "floor_cpu_ms", floorCost.processor / frames());
}

} // namespace qv::probe
