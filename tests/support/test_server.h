#pragma once

#include "base/files.h"
#include "server/web_server.h"
#include "support/wire_player.h"

/// The real servers on a free port, with two arena seasons of ten days from `kStart`, and two event
/// boards: "race_1" from then on and "race_2" over the second season.
/// The first player to log in is a game master. Tests make accounts by the hundred, from loopback.
class TestServer {
public:
    static constexpr int64_t kStart = 1'800'057'600;  // a midnight
    static constexpr int64_t kSeasonLength = 10 * Clock::kDay;
    static constexpr int64_t kFirstPlayer = 100'000'001;

    TestServer() { Start(); }

    /// Stops the server if it runs, and starts it again on the same port and data.
    void Start() {
        web.reset();
        web = std::make_unique<server::WebServer>(options);
        options.port = web->Port();
        url = web->Url();
    }
    void Stop() { web.reset(); }

    WirePlayer Join(const std::string& identifier, int64_t inviteId = 0,
                    const std::string& from = "") const {
        WirePlayer player(url, identifier);
        player.from = from;
        player.trusted = trusted;
        EXPECT_EQ(player.LogIn(inviteId), ServerCode::OK);
        return player;
    }

    TemporaryFolder folder;
    server::GameRules rules{.seasons = {{1, kStart, kStart + kSeasonLength},
                                        {2, kStart + kSeasonLength, kStart + 2 * kSeasonLength}},
                            .maxArenaScore = 2999,
                            .placementScores = {900, 1500, 2000, 2999},
                            .robotScores = {900, 1020, 1100, 1500, 2000, 3000},
                            .boards = {{"race_1", {.startTime = kStart, .maxScore = 1e40}},
                                       {"race_2",
                                        {.startTime = kStart + kSeasonLength,
                                         .endTime = kStart + 2 * kSeasonLength,
                                         .maxScore = 1e12}}}};
    server::ServerOptions options{.dataDir = folder.Path(),
                                  .contentDir = AssetsFolder() / "Server",
                                  .gameMasters = {kFirstPlayer},
                                  .loadRules = [this] { return rules; },
                                  .newAccountsPerHour = 1000};
    std::string url;
    /// What the players that join trust, when the servers speak HTTPS.
    std::string trusted;

private:
    std::unique_ptr<server::WebServer> web;
};
