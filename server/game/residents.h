#pragma once

#include "server/game/players.h"

namespace server {

/// Generated players for a server that one person has to themselves. They accept every friend
/// request, send a gift each day, and hold their places on the leaderboards.
struct Residents {
    static bool Is(PlayerId player) { return player >= Players::kFirstResidentId; }

    /// Each keeps a habit of visiting every few hours, so that lists show some of them online.
    static int64_t LastSeen(PlayerId resident, int64_t now);

    /// Creates the residents of the rules, or brings them up to date with newer tables.
    static void MoveIn(World& world);
    /// Enters those whose time in the season has come. The later they come, the higher they
    /// start, by up to this much, and from half way on with their stronger team.
    static constexpr int kSeasonScoreRise = 300;
    static void JoinSeason(World& world, const Season& season);
    /// Enters them with scores spread up to `maxScore`, the most that the event gives.
    static void JoinBoard(World& world, const std::string& board, double maxScore);
};

}  // namespace server
