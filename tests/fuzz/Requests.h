#pragma once

#include <memory>

#include "server/GameServer.h"
#include "server/Messages.h"

namespace qv::fuzz {

struct SampleRequest {
    std::string_view name;
    std::string_view json;
};

// One of each kind, in an order in which every answer has something to say.
inline constexpr SampleRequest sampleRequests[] = {
    {"loadInfo", R"({"did":"ann","gid":"","nick":"QW5u","from":"2"})"},
    {"syncPassed", R"({"did":"headless-device","gcid":"","levels":"0|1|","scores":"1500|70|","stars":"3|1|"})"},
    {"loadRank", R"({"did":"headless-device","level":"0"})"},
    {"acceptInvitation", R"({"me":"89ABCD","code":"234567"})"},
    {"loadInvitee", R"({"me":"234567"})"},
};

// Its players get the codes 234567, 89ABCD and so on.
inline std::unique_ptr<GameServer> predictableServer() {
    return std::move(*GameServer::open(
        {.clock = [] { return 1'800'000'000; }, .entropy = [draws = 0u]() mutable { return draws++; }}));
}

} // namespace qv::fuzz
