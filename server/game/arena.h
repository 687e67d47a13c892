#pragma once

#include "net/proto/arena.pb.h"
#include "server/game/mailboxes.h"
#include "server/game/players.h"

namespace server {

/// The arena's seasons, scores, opponents and fight records. The game computes each fight and
/// reports who won; the server turns that into points.
class Arena {
public:
    static constexpr int kInitialScore = 1000;

    Arena(World& world, Operations& operations, Players& players, Mailboxes& mailboxes);

    /// Takes a player whose season is over into the next one, and mails them the result.
    void RollSeason(PlayerId player);

private:
    /// A side's score after a fight, and the change that the game is told of.
    struct Outcome {
        int score = 0;
        int change = 0;
    };

    /// The running season or, in a pause, the next one, as the game picks it. Null after the last.
    const Season* CurrentSeason() const;
    /// The season's id, 0 after the last one, once the residents have entered it.
    int OpenSeason();
    void Enrol(PlayerId player);
    int ScoreOf(PlayerId player);
    /// Counts a placement win, if it may count as one.
    bool IsPlacementWin(PlayerId caller, PlayerId enemy, int robotScore);
    Outcome Award(PlayerId player, int score, int points);
    void Record(PlayerId caller, const message::ArenaFightEnd::Up& up, Outcome attacker,
                Outcome defender);

    message::ArenaLoad::Down Load(PlayerId caller, const message::ArenaLoad::Up& up);
    message::ArenaRefreshEnemy::Down RefreshEnemy(PlayerId caller,
                                                  const message::ArenaRefreshEnemy::Up& up);
    message::ArenaFightEnd::Down FightEnd(PlayerId caller, const message::ArenaFightEnd::Up& up);
    message::ArenaLoadFightHistory::Down History(PlayerId caller,
                                                 const message::ArenaLoadFightHistory::Up& up);
    message::ArenaLoadRankList::Down RankList(PlayerId caller,
                                              const message::ArenaLoadRankList::Up& up);

    World& world;
    Database& db;
    Players& players;
    Mailboxes& mailboxes;
};

}  // namespace server
