#pragma once

#include "net/proto/arena.pb.h"
#include "server/game/mailboxes.h"
#include "server/game/players.h"

namespace server {

/// The arena's seasons, scores, opponents and fight records. The game computes each fight and
/// reports who won; the server turns that into points, for fights against the opponents that it
/// put before the player, at the pace at which fights are played.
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
    /// Whom a fight was against, as the server reckons it.
    struct Opponent {
        int score = 0;
        bool isPlacing = false;  ///< A placement win, which lifts the winner to `score`.
    };

    /// The running season or, in a pause, the next one, as the game picks it. Null after the last.
    const Season* CurrentSeason() const;
    /// The season's id, 0 after the last one, once the residents have entered it.
    int OpenSeason();
    void Enrol(PlayerId player);
    int ScoreOf(PlayerId player);
    /// The score of the robot that the game makes for a player of `target` points.
    std::optional<int> RobotScoreFor(int target) const;
    /// When the player's latest fight came in, 0 before the first.
    int64_t LastFightOf(PlayerId caller);
    /// The placement robot, the attacker avenged or someone of the latest list, used up by the
    /// fight; refuses a fight against anyone else.
    Opponent OpponentOf(PlayerId caller, const message::ArenaFightEnd::Up& up, int ownScore);
    /// Counts a win from a list over another player towards the day's few.
    void CountWinOver(PlayerId caller, PlayerId victim);
    bool IsInPlacement(PlayerId caller);
    Opponent Placement(PlayerId caller, const message::ArenaFightEnd::Up& up, int ownScore);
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
