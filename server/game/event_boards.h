#pragma once

#include "server/game/players.h"

namespace server {

/// The leaderboards of limited-time events, one for every key that a score is sent to. They are
/// kept for good, because a game asks for its final place whenever it is next started.
class EventBoards {
public:
    EventBoards(World& world, Operations& operations, Players& players);

private:
    double ScoreOf(const std::string& board, PlayerId player);

    void Update(PlayerId caller, const message::ActivityRankUpdate::Up& up);
    message::ActivityRankList::Down List(PlayerId caller, const message::ActivityRankList::Up& up);

    World& world;
    Database& db;
    Players& players;
};

}  // namespace server
