#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A web server on a free port whose every answer comes from one function, called on its threads.
class ScriptedServer {
public:
    explicit ScriptedServer(const httplib::Server::Handler& answer) {
        http.set_keep_alive_max_count(1).Get(".*", answer).Post(".*", answer);
        url = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~ScriptedServer() {
        http.stop();
        listener.join();
    }

    std::string url;

private:
    httplib::Server http;
    std::thread listener;
};
