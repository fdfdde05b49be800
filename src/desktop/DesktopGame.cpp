#include "desktop/DesktopGame.h"

#include <csignal>

#include <fmt/core.h>
#include <malloc.h>

#include "BuildSettings.h"
#include "platform/system/Disk.h"

namespace qv {
namespace {

void prepareProcess() {
    std::signal(SIGPIPE, SIG_IGN);
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 1 << 20); // a texture's pixels go back to the system as soon as they are freed
#endif
}

// The levels can be played without a server, so one that will not start is only worth a warning.
std::unique_ptr<HttpServer> startLocalServer(const FileSystem& files) {
    auto server = HttpServer::start({.databasePath = files.saveFolder() + "server.db"});
    if (server) return std::move(*server);
    complain("playing offline: " + server.failure().reason);
    return nullptr;
}

} // namespace

void complain(std::string_view reason) {
    fmt::print(stderr, "qualbering: {}\n", reason);
}

Result<std::unique_ptr<DesktopGame>> DesktopGame::open(const Options& options) {
    prepareProcess();
    const auto& assets = installedAssetFolder();
    if (!isDiskFile(assets + "hd/texture.plist")) {
        return Failure{"the assets are missing: they belong in share/qualbering, beside the program's own folder"};
    }
    auto window = Window::connect(options.frame, assets + "hd/app-icon.png");
    if (!window) return window.failure();
    auto files = DiskFiles::open(assets, options.saveFolder);
    if (!files) return files.failure();
    return std::unique_ptr<DesktopGame>(new DesktopGame(std::move(*window), std::move(*files), options));
}

DesktopGame::DesktopGame(std::unique_ptr<Window> window, std::unique_ptr<DiskFiles> disk, const Options& options)
    : window_(std::move(window)),
      files(std::move(disk)),
      server(options.server.empty() && settings::serverAddress.empty() ? startLocalServer(*files) : nullptr),
      device_(*window_, *files,
              {options.language, server ? server->address() : options.server, std::string(settings::gamePage)}) {}

} // namespace qv
