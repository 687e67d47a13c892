#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/clock.h"

namespace server {

using PlayerId = int64_t;

struct Season {
    int id = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
};

/// A generated player, there to give company to someone who plays alone.
struct Resident {
    std::string name;
    int avatar = 1;
    int stage = 1;
    int64_t power = 0;
    std::string cards;   ///< A team as a profile carries it.
    int arenaScore = 0;  ///< On entering a season at its start.
    /// The part of a season that passes before they enter it, from 0 to 1, so that a lone player
    /// meets more of them as it goes on.
    double joinsAfter = 0;
    /// The team that they bring to a season once half of it has passed, and its power.
    std::string lateCards;
    int64_t latePower = 0;
};

/// An event's leaderboard.
struct EventBoard {
    int64_t startTime = 0;
    int64_t endTime = std::numeric_limits<int64_t>::max();
    /// The most that a player can earn in the event, and so their highest score.
    double maxScore = 0;
};

/// What the game server takes from the game's own tables, so that the two always agree.
struct GameRules {
    std::vector<Season> seasons;
    /// The game has no robot to offer a player above this score.
    int maxArenaScore = 0;
    /// The scores of the robots that a player in placement may beat.
    std::vector<int> placementScores;
    /// The scores of the robots that the game adds to a list of opponents, in ascending order.
    std::vector<int> robotScores;
    std::vector<Resident> residents;
    /// The events' leaderboards, by the key that the game sends its scores to.
    std::map<std::string, EventBoard> boards;

    /// Reads the loaded tables. Nobody resides on such a server until `GenerateResidents`.
    static GameRules FromTables();
    void GenerateResidents();
};

/// How long and how much a connection may take before the server drops it.
struct ConnectionLimits {
    /// From the moment that a connection is taken up to the last byte of its request.
    std::chrono::milliseconds requestDeadline{10'000};
    /// From then on, for the whole answer, however slowly it is read.
    std::chrono::milliseconds answerDeadline{60'000};
    /// A request line and this many header lines, in this many bytes all told.
    size_t maxHeaderLines = 64;
    size_t maxHeadBytes = 16 << 10;
    /// Each connection in hand has a thread of its own, up to this many; later ones wait.
    size_t maxConnections = 256;
    /// In hand or waiting, from one address; the next is closed as soon as it is taken up. A
    /// household's games make a few requests at once.
    size_t maxPerAddress = 32;
    /// While every thread is in hand, a connection that has sent nothing for this long is
    /// dropped, to make room for one that will.
    std::chrono::milliseconds idleWhenCrowded{1'000};
    /// While every thread is in hand, a request that has not come in whole this long after its
    /// connection was taken up is dropped too, however steadily it trickles in: a game sends its
    /// request at once. A connection from an address with fewer in hand waits for one such turn
    /// at most, so this is half of the second in which it is to be answered.
    std::chrono::milliseconds slowWhenCrowded{500};
    /// While every thread is in hand, a reader that has been in hand `slowWhenCrowded` and has
    /// taken less of its answer than this many bytes a second since it began is dropped too,
    /// and one that keeps this pace is dropped only once a connection from an address with none
    /// in hand has waited `slowWhenCrowded` for a thread. So a crowd of dawdlers makes way for
    /// one another, and not for a player who reads steadily.
    size_t paceWhenCrowded = 256 << 10;
    /// The answers that the server holds for their readers take this much at most all told:
    /// beyond it, those furthest behind the pace above are dropped, so that slow readers cannot
    /// fill the server's memory with answers. The largest answer takes about 2 MB.
    size_t answersInHand = 64 << 20;
    /// The system holds this much of an answer on its way at most, for each connection; the
    /// server holds the rest, under the bound above.
    int sendBuffer = 128 << 10;
    /// The bodies of the requests that are coming in take this much at most all told, beyond
    /// the first `bodyWithoutRoom` of each, which is always taken: a request of the game is a
    /// few KB, the largest a save of about 1.4 MB. A body that finds no room waits for it until
    /// `slowWhenCrowded` after its connection was taken up, and is then dropped.
    size_t bodiesInHand = 32 << 20;
    size_t bodyWithoutRoom = 64 << 10;
};

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    std::filesystem::path dataDir;
    /// The files served under "/content/", the mail templates among them.
    std::filesystem::path contentDir;
    std::vector<PlayerId> gameMasters;
    /// Asked once, at the first request: by then a game that carries the server in its own process
    /// has loaded its tables.
    std::function<GameRules()> loadRules;
    bool sendsWelcomeMail = false;
    /// UTC seconds. Called on the server's threads.
    std::function<int64_t()> clock = &Clock::NowSeconds;
    /// Decides opponents and recommendations, never session ids.
    uint64_t seed = 0;
    ConnectionLimits limits;
    /// From one address, so that made-up identifiers cannot fill the server with accounts. A
    /// household behind one router still has room for all its players.
    int newAccountsPerHour = 20;
    /// With both, the server speaks HTTPS only. Files in PEM.
    std::filesystem::path tlsCertificate, tlsKey;
};

}  // namespace server
