#include "server/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/game/game_server.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kGamePath = "/game/handle";
constexpr size_t kMaxBodyBytes = 4 << 20;
constexpr size_t kThreads = 4;

/// Turns away every body but the game's before it is read, since only that one is read with a
/// limit. Ranges go too: a few thousand in one header would have the answer copied as many times.
httplib::Server::HandlerResponse RefuseStrayRequests(const Request& request, Response& response) {
    const bool isGamePost =
        request.method == "POST" && request.path == kGamePath && !request.is_multipart_form_data();
    if ((isGamePost || request.method == "GET") && request.ranges.empty())
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
}

/// Errors travel with status 200 too: the game would not read the message of any other.
void ServeGame(GameServer& game, Response& response, const httplib::ContentReader& read) {
    std::string body;
    const bool isWhole = read([&](const char* bytes, size_t count) {
        body.append(bytes, count);
        return body.size() <= kMaxBodyBytes;
    });
    const ResponseVo answer =
        isWhole ? game.Answer(body)
                : ResponseVo::Failure(ServerCode::PARAMETER_ERROR, "The request is too large.");
    response.status = 200;
    response.set_content(answer.ToJson(), "application/json");
}

/// The library's own choice would let two servers share a port, each getting half the requests.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

WebServer::WebServer(const ServerOptions& options)
    : http(std::make_unique<httplib::Server>()), host(options.host), port(options.port) {
    std::filesystem::create_directories(options.dataDir);
    game = std::make_unique<GameServer>(options);

    http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http->set_socket_options(ReuseAddressOnly);
    http->set_tcp_nodelay(true);
    // An idle connection would hold one of the threads, and games ask about once a minute.
    http->set_keep_alive_max_count(1);
    http->set_payload_max_length(kMaxBodyBytes);
    http->set_pre_routing_handler(RefuseStrayRequests);
    http->set_mount_point("/content/", options.contentDir.string());
    http->Post(kGamePath,
               [this](const Request&, Response& response, const httplib::ContentReader& read) {
                   ServeGame(*game, response, read);
               });

    if (port == 0)
        port = http->bind_to_any_port(host);
    else if (!http->bind_to_port(host, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, options.port));
    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that came before the listener had started would be lost.
    while (!http->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    http->stop();
    listener.join();
}

std::string WebServer::Url() const {
    return fmt::format("http://{}:{}", host, port);
}

}  // namespace server
