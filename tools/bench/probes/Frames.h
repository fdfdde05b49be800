#pragma once

#include <string>

#include "desktop/DesktopGame.h"

namespace qv::probe {

// Runs frames of the game and times them. After each it times a frame of the floor in the same window, so that both
// meet the same load: two full-screen quads and 162 cell-sized ones, blended, in one batch.
class FrameMeter final {
public:
    // With `syncs`, which counts the disk's syncs, the frames that save are told from the others.
    explicit FrameMeter(Window& window, std::function<long()> syncs = {});

    void measureFrame();
    std::size_t frames() const { return workTimes.size(); }
    // Each name begins with the prefix.
    void report(const std::string& prefix) const;

private:
    // Processor time is that of all threads, since a software rasteriser has several.
    struct Cost {
        double elapsed = 0;
        double processor = 0;
    };

    static void addCostOf(const Callback& frame, Cost& total);

    Window& window;
    std::function<long()> syncs;
    DrawList floor;
    Cost gameCost;
    Cost floorCost;
    std::vector<double> workTimes;
    std::vector<double> workTimesWithoutSaving;
    int mostDrawCalls = 0;
    double screensCovered = 0;
};

} // namespace qv::probe
