#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace qv {

class Ledger;

struct ServerOptions {
    std::string databasePath = ":memory:";
    std::function<std::int64_t()> clock;    // seconds since the epoch; by default the system's
    std::function<std::uint32_t()> entropy; // for id codes; by default the system's
};

struct ServerReply {
    int httpStatus = 0;
    std::string body;
};

// Answers the game's five requests, each in one transaction. It knows nothing of sockets: HttpServer brings those.
class GameServer final {
public:
    static Result<std::unique_ptr<GameServer>> open(ServerOptions options = {});
    ~GameServer();

    static bool knows(std::string_view name);

    // `name` is as in "loadInfo", `body` as the game posts it. Any thread may call.
    ServerReply answer(std::string_view name, std::string_view body);

private:
    explicit GameServer(ServerOptions options);

    ServerOptions options;
    std::mutex ledgerInUse;
    std::unique_ptr<Ledger> ledger;
};

} // namespace qv
