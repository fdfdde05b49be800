#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/GameServer.h"

namespace httplib {
class Server;
}

namespace qv {

// The defaults suit a game that runs its own server.
struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0; // any free one
    int threads = 2;
};

// A GameServer that answers over HTTP, on threads of its own, for as long as this object lives.
class HttpServer final {
public:
    static Result<std::unique_ptr<HttpServer>> start(ServerOptions options, const ListenOptions& where = {});
    ~HttpServer(); // finishes the requests under way

    int port() const { return port_; }
    std::string address() const; // as in "http://127.0.0.1:40123"

private:
    HttpServer(std::unique_ptr<GameServer> game, std::string host);
    void route();
    bool listen(const ListenOptions& where);

    std::unique_ptr<GameServer> game;
    std::unique_ptr<httplib::Server> http;
    std::string host;
    int port_ = 0;
    std::thread acceptor;
};

} // namespace qv
