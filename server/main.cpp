#include <malloc.h>

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "config/config_manager.h"
#include "server/web_server.h"

namespace {

/// Holds back the signals that end the server, on the threads started later too, for `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef M_ARENA_MAX
    // Each connection's thread would otherwise take a heap of its own, up to eight for each core,
    // and each heap keeps what its largest answer took: after 256 readers of a 1 MB answer the
    // server held 270 MB that it no longer used. Answers are made one at a time anyway.
    mallopt(M_ARENA_MAX, 2);
#endif
    server::ServerOptions options;
    options.contentDir = AssetsFolder() / "Server";
    options.loadRules = &server::GameRules::FromTables;
    options.seed = Clock::NowMilliseconds();

    CLI::App app("Saltwind's game server and content server, for games started with --server.");
    app.add_option("--port", options.port, "The port to listen on; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Where the players are kept")->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--gm", options.gameMasters, "A player id that may ban, look up and send mail");
    app.add_option("--content-dir", options.contentDir, "The files to serve under /content/")
        ->check(CLI::ExistingDirectory);
    auto* key = app.add_option("--tls-key", options.tlsKey, "The certificate's key, in PEM")
                    ->check(CLI::ExistingFile);
    app.add_option("--tls-cert", options.tlsCertificate,
                   "Serve HTTPS only, with this certificate chain in PEM")
        ->check(CLI::ExistingFile)
        ->needs(key);
    int64_t startsAt = 0;
    app.add_option("--now", startsAt,
                   "Set the clock to this moment, in UTC seconds, from which it runs on as ever");
    CLI11_PARSE(app, argc, argv);
    if (startsAt != 0) {
        // Games on a calendar of their own agree with it on seasons, days and events.
        const int64_t ahead = startsAt - Clock::NowSeconds();
        options.clock = [ahead] { return Clock::NowSeconds() + ahead; };
    }

    try {
        ConfigManager::LoadConfig(AssetsFolder().string().append(ConfigManager::kPackagedFile));
        const sigset_t stopSignals = BlockStopSignals();
        const server::WebServer web(options);
        fmt::print("Listening on {}\n", web.Url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "saltwind-server: {}\n", error.what());
        return 1;
    }
}
