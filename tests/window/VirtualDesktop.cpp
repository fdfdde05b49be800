/*
 * Runs an Xvfb server for as long as the object lives and points this process's environment at it,
 * so that children started later draw there, without real sound. Gestures go in through xdotool,
 * and the screen is read from the server's framebuffer file.
 */
#include "window/VirtualDesktop.h"

#include <csignal>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace qv::test {

VirtualDesktop::VirtualDesktop()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir", folder.path,
              "-nolisten", "tcp", "-noreset"}) {
    // With -displayfd 1 the server picks a free display and prints its number.
    const auto number = server.readLine();
    EXPECT_TRUE(number) << "Xvfb did not start";
    setenv("DISPLAY", (":" + number.value_or("")).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

VirtualDesktop::~VirtualDesktop() {
    server.stop(SIGTERM); // so that it takes its socket with it
}

void VirtualDesktop::perform(Gesture gesture) const {
    const auto x = [](Vec2 place) { return std::to_string(static_cast<int>(place.x)); };
    // Places count upwards from the bottom, the X server downwards from the top: 100 becomes 1366
    // - 100 = 1266.
    const auto y = [](Vec2 place) { return std::to_string(height - static_cast<int>(place.y)); };
    const auto [from, to] = gesture;
    ChildProcess mouse(
        {"xdotool", "mousemove", x(from), y(from), "mousedown", "1", "mousemove", x(to), y(to), "mouseup", "1"});
    EXPECT_EQ(mouse.wait(), 0);
}

// The server keeps its pixels at the end of this file.
int VirtualDesktop::coloursAlongEdge() const {
    constexpr std::size_t pixelBytes = 4;
    constexpr std::size_t rowBytes = width * pixelBytes;
    const std::string dump = folder.read("Xvfb_screen0");
    std::set<std::string> colours;
    for (std::size_t row = 1; row <= height && row * rowBytes <= dump.size(); ++row) {
        // Counted back from the end, each row starts 768 * 4 = 3072 bytes before the last. The
        // fourth byte of a pixel is left out.
        colours.insert(dump.substr(dump.size() - row * rowBytes, pixelBytes - 1));
    }
    return static_cast<int>(colours.size());
}

} // namespace qv::test
