/*
 * Runs one web server inside the game's process and points the game's networking at its address.
 * Start replaces a running server, and Stop ends it, either on request or at exit.
 */
#include "server/embedded_servers.h"

#include <cstdlib>

#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "net/client/net_utils.h"
#include "server/web_server.h"

namespace {

std::unique_ptr<server::WebServer> embedded;

server::GameRules RulesWithResidents() {
    server::GameRules rules = server::GameRules::FromTables();
    rules.GenerateResidents();
    return rules;
}

}  // namespace

bool EmbeddedServers::Start(const std::filesystem::path& dataDir,
                            std::vector<int64_t> gameMasters) {
    // The old server has to go first: the assignment below would free it only after the new one
    // had been built.
    Stop();
    try {
        embedded = std::make_unique<server::WebServer>(
            server::ServerOptions{.dataDir = dataDir / "server",
                                  .contentDir = AssetsFolder() / "Server",
                                  .gameMasters = std::move(gameMasters),
                                  .loadRules = RulesWithResidents,
                                  .sendsWelcomeMail = true,
                                  .seed = Random::Cosmetic().Bits()});
    } catch (const std::exception& error) {
        // Nothing is left running here, and the game's server address has not been touched.
        Log::Warn("The built-in servers cannot start: {}", error.what());
        return false;
    }
    // Their threads have to end before the libraries that they use are torn down.
    std::atexit(Stop);
    NetUtils::UseServer(embedded->Url());
    return true;
}

void EmbeddedServers::Stop() {
    // Does nothing when no server runs, so repeated calls, such as one by hand and another at
    // exit, do no harm.
    embedded.reset();
}
