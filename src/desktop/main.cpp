#include <csignal>

#include <fmt/core.h>
#include <malloc.h>

#include "BuildSettings.h"
#include "app/GameApplication.h"
#include "desktop/Options.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/system/Disk.h"
#include "server/HttpServer.h"

namespace qv {
namespace {

void complain(std::string_view reason) {
    fmt::print(stderr, "qualbering: {}\n", reason);
}

// The levels can be played without a server, so one that will not start is only worth a warning.
std::unique_ptr<HttpServer> startLocalServer(const FileSystem& files) {
    auto server = HttpServer::start({.databasePath = files.saveFolder() + "server.db"});
    if (server) return std::move(*server);
    complain("playing offline: " + server.failure().reason);
    return nullptr;
}

std::optional<Failure> play(const Options& options) {
    const auto& assets = installedAssetFolder();
    if (!isDiskFile(assets + "hd/texture.plist")) {
        return Failure{"the assets are missing: they belong in share/qualbering, beside the program's own folder"};
    }
    const auto window = Window::connect(options.frame, assets + "hd/app-icon.png");
    if (!window) return window.failure();
    const auto files = DiskFiles::open(assets, options.saveFolder);
    if (!files) return files.failure();

    const auto server = options.server.empty() && settings::serverAddress.empty() ? startLocalServer(**files) : nullptr;
    DesktopDevice device(
        **window, **files,
        {options.language, server ? server->address() : options.server, std::string(settings::gamePage)});
    return device.run(startGame);
}

} // namespace
} // namespace qv

int main(int argc, char** argv) {
    const auto parsed = qv::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    std::signal(SIGPIPE, SIG_IGN);
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 1 << 20); // a texture's pixels go back to the system as soon as they are freed
#endif
    const auto failure = qv::play(std::get<qv::Options>(parsed));
    if (failure) qv::complain(failure->reason);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
