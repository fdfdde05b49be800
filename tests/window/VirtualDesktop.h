#pragma once

#include "engine/core/Geometry.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace qv::test {

struct Gesture {
    Vec2 from;
    Vec2 to;
};

// An X server of the phone's size, on which programs started from now on open their windows. Places are in points.
class VirtualDesktop final {
public:
    static constexpr int width = 768;
    static constexpr int height = 1366;

    VirtualDesktop();
    ~VirtualDesktop();

    void perform(Gesture gesture) const;
    // How many different colours the left edge of the screen shows: one for an empty screen or the splash.
    int coloursAlongEdge() const;

private:
    ScratchFolder folder;
    ChildProcess server;
};

} // namespace qv::test
