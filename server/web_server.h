#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/server_options.h"

namespace server {

class GameServer;
class GuardedHttpServer;

/// The game server at "/game/handle" and the content server under "/content/", on one port.
/// It serves on threads of its own from construction to destruction.
class WebServer {
public:
    /// Throws `std::runtime_error` when the data, the mail templates or the port cannot be had.
    explicit WebServer(const ServerOptions& options);
    ~WebServer();

    int Port() const { return port; }
    /// Such as "http://127.0.0.1:8080", or "https://…" when it was given a certificate.
    std::string Url() const;

private:
    std::unique_ptr<GameServer> game;
    std::unique_ptr<GuardedHttpServer> http;
    std::string scheme;
    std::string host;
    int port = 0;
    std::thread listener;
};

}  // namespace server
