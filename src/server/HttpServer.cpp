#include "server/HttpServer.h"

#include <atomic>

#include <fmt/format.h>
#include <httplib.h>

#include "server/Request.h"

namespace qv {
namespace {

// "/loadInfo.do" names "loadInfo".
std::string_view requestName(std::string_view path) {
    constexpr std::string_view suffix = ".do";
    if (!path.starts_with('/') || !path.ends_with(suffix)) return {};
    return path.substr(1, path.size() - 1 - suffix.size());
}

// Runs before any of the body is read.
httplib::Server::HandlerResponse turnAwayStrangers(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && GameServer::knows(requestName(request.path)) && !request.is_multipart_form_data()) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
}

// The body looks like a form but is not URL-encoded, so it must not go through the library's form reader.
std::optional<std::string> readRawBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool whole = reader([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= Request::maxBodySize;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

} // namespace

Result<std::unique_ptr<HttpServer>> HttpServer::start(ServerOptions options, const ListenOptions& where) {
    auto game = GameServer::open(std::move(options));
    if (!game) return game.failure();
    std::unique_ptr<HttpServer> server(new HttpServer(std::move(*game), where.host));
    if (!server->listen(where)) return Failure{fmt::format("cannot listen on {}:{}", where.host, where.port)};
    return server;
}

HttpServer::HttpServer(std::unique_ptr<GameServer> game, std::string host)
    : game(std::move(game)), http(std::make_unique<httplib::Server>()), host(std::move(host)) {
    route();
}

HttpServer::~HttpServer() {
    http->stop();
    if (acceptor.joinable()) acceptor.join();
}

std::string HttpServer::address() const {
    const bool ipv6 = host.find(':') != host.npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, port_);
}

void HttpServer::route() {
    http->set_pre_routing_handler(turnAwayStrangers);
    http->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
        const auto body = readRawBody(reader);
        if (!body) {
            response.status = 400;
            return;
        }
        const auto reply = game->answer(requestName(request.path), *body);
        response.status = reply.httpStatus;
        response.set_content(reply.body, "text/plain");
    });
}

bool HttpServer::listen(const ListenOptions& where) {
    http->new_task_queue = [threads = where.threads] { return new httplib::ThreadPool(threads); };
    http->set_keep_alive_max_count(1); // an idle connection would hold a thread, and delay stopping
    http->set_tcp_nodelay(true);

    // The library's own options would let two servers share a port unnoticed.
    const auto listener = std::make_shared<int>(-1);
    http->set_socket_options([listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    port_ = where.port == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, where.port) ? where.port : -1;
    if (port_ < 0) return false;
    ::listen(*listener, SOMAXCONN); // the library's backlog of 5 drops connections in a burst

    // The library ignores stop() until it is accepting, so wait for that.
    const auto ended = std::make_shared<std::atomic_bool>(false);
    acceptor = std::thread([this, ended] {
        http->listen_after_bind();
        *ended = true;
    });
    while (!http->is_running() && !*ended) std::this_thread::yield();
    return !*ended;
}

} // namespace qv
