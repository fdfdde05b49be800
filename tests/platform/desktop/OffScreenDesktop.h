#pragma once

#include <gmock/gmock.h>

#include "engine/nodes/Layer.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/headless/MemoryFiles.h"

namespace qv::test {

// The desktop platform with real OpenGL ES but no display, showing an empty scene of 200 x 200 points and pixels.
class OffScreenDesktop : public testing::Test {
protected:
    static constexpr int side = 200;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        auto connected = Window::connect(Size{side, side}, "");
        ASSERT_TRUE(connected) << connected.failure().reason;
        window = std::move(*connected);
        device.emplace(*window, files, DesktopOptions{});
        ASSERT_TRUE(engine().openWindow("Test")) << window->failure();
        engine().replaceScene(make<Scene>());
        step();
    }

    bool step() { return device->step(1.f / 60); }
    Scene& scene() { return *engine().runningScene(); }

    MemoryFiles files;
    std::unique_ptr<Window> window;
    std::optional<DesktopDevice> device;
};

} // namespace qv::test
