#pragma once

#include "desktop/Options.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFiles.h"
#include "server/HttpServer.h"

namespace qv {

// All that the game needs on a desktop, wired together and ready to run: window, files, local server and device.
class DesktopGame final {
public:
    static Result<std::unique_ptr<DesktopGame>> open(const Options& options);

    Window& window() { return *window_; }
    DesktopDevice& device() { return device_; }
    long diskSyncs() const { return files->syncs(); }

private:
    DesktopGame(std::unique_ptr<Window> window, std::unique_ptr<DiskFiles> files, const Options& options);

    std::unique_ptr<Window> window_;
    std::unique_ptr<DiskFiles> files;
    std::unique_ptr<HttpServer> server;
    DesktopDevice device_;
};

void complain(std::string_view reason);

} // namespace qv
