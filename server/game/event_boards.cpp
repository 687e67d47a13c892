#include "server/game/event_boards.h"

#include <cmath>

#include "server/game/ranking.h"
#include "server/game/residents.h"

namespace server {
namespace {

using namespace message;

/// The game holds back what is earned within a minute of its last upload and sends it once the
/// minute is over, so the last of an event's earnings may arrive this long after its end.
constexpr int64_t kLateScoreSeconds = 2 * Clock::kMinute;

}  // namespace

EventBoards::EventBoards(World& world, Operations& operations, Players& players)
    : world(world), db(world.db), players(players) {
    operations.Add(this, &EventBoards::Update);
    operations.Add(this, &EventBoards::List);
}

double EventBoards::ScoreOf(const std::string& board, PlayerId player) {
    Rows row = db.Query("SELECT score FROM boards WHERE board = ? AND player = ?", board, player);
    return row.Next() ? row.Real(0) : 0;
}

void EventBoards::Update(PlayerId caller, const ActivityRankUpdate::Up& up) {
    // Only the events of the tables have boards, so made-up keys cannot fill the server.
    const auto board = world.rules.boards.find(up.type());
    Require(board != world.rules.boards.end() && board->second.startTime <= world.now,
            ServerCode::OPERATE_FAIL, "There is no such leaderboard.");
    Require(world.now - board->second.endTime < kLateScoreSeconds, ServerCode::OPERATE_FAIL,
            "This event is over.");
    Require(std::isfinite(up.score()) && up.score() >= 0 && up.score() <= board->second.maxScore,
            ServerCode::PARAMETER_ERROR, "No one can earn that score in this event.");
    Residents::JoinBoard(world, up.type(), board->second.maxScore);
    db.Run("INSERT OR REPLACE INTO boards VALUES (?, ?, ?)", up.type(), caller, up.score());
}

ActivityRankList::Down EventBoards::List(PlayerId caller, const ActivityRankList::Up& up) {
    const Ranking ranking{
        db.Numbers("SELECT id FROM boards JOIN players ON id = player"
                   " WHERE board = ? AND NOT banned ORDER BY score DESC, id",
                   up.type())};
    ActivityRankList::Down down;
    for (PlayerId player : ranking.Places(up.rankstart(), up.rankend())) {
        const MsgPlayerProfile profile = players.Profile(player, std::nullopt);
        MsgActivityPlayerProfile& row = *down.add_list();
        row.set_playerid(player);
        row.set_name(profile.name());
        row.set_avatar(profile.avatar());
        row.set_rank(profile.rank());
        row.set_power(profile.power());
        row.set_powerpvp(profile.powerpvp());
        row.set_lastactivetime(profile.lastactivetime());
        row.set_score(ScoreOf(up.type(), player));
    }
    down.set_myrank(ranking.PlaceOf(caller).value_or(0));
    down.set_myscore(ScoreOf(up.type(), caller));
    return down;
}

}  // namespace server
