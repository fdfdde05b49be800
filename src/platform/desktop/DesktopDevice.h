#pragma once

#include "engine/core/Engine.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Input.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SmallPorts.h"
#include "platform/desktop/Window.h"
#include "platform/system/SystemFonts.h"

namespace qv {

struct DesktopOptions {
    std::string language = "en";
    std::string serverAddress;
    std::string storePage;
};

// A phone in a window, with an engine on it.
class DesktopDevice final {
public:
    DesktopDevice(Window& window, FileSystem& files, const DesktopOptions& options);

    Engine& engine() { return engine_; }

    // Plays until the window is closed. Answers with what went wrong when it ends for any other reason.
    std::optional<Failure> run(const std::function<bool(Engine&)>& launch);
    // Handles the waiting events, then updates and shows one frame. False once the window has been closed.
    bool step(float seconds);

private:
    void handle(const SDL_Event& event);
    void setMinimised(bool now);
    void show();

    Window& window;
    ConsoleLog log;
    MixerAudio audio{log};
    SystemFonts fonts;
    SystemClock clock;
    SystemEntropy entropy;
    CurlHttp http;
    DesktopHost host;
    Engine engine_;
    Input input;
    DrawList hostList;
    bool minimised = false;
    bool closed = false;
};

} // namespace qv
