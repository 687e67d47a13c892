#include "server/game/arena.h"

#include "server/game/ranking.h"
#include "server/game/residents.h"

namespace server {
namespace {

using namespace message;

constexpr size_t kOpponentsOffered = 5;
/// The opponents are drawn from this many of the closest, so that a refresh shows new faces.
constexpr int kOpponentPool = 10;
constexpr int kHistoryLength = 20;
constexpr size_t kMaxReportBytes = 256 << 10;
constexpr int kUnranked = -1;
/// A new player's placement ends after as many wins as in the game.
constexpr int kPlacementWins = 3;

// Every fight is for the same stake, of which the underdog stands to win the larger share.
constexpr int kStake = 32;
constexpr int kSmallestShare = 4;
constexpr int kScoreGapPerPoint = 25;

int AttackerPoints(bool win, int ownScore, int opponentScore) {
    const int share = std::clamp(kStake / 2 + (opponentScore - ownScore) / kScoreGapPerPoint,
                                 kSmallestShare, kStake - kSmallestShare);
    return win ? share : share - kStake;
}

}  // namespace

Arena::Arena(World& world, Operations& operations, Players& players, Mailboxes& mailboxes)
    : world(world), db(world.db), players(players), mailboxes(mailboxes) {
    operations.Add(this, &Arena::Load);
    operations.Add(this, &Arena::RefreshEnemy);
    operations.Add(this, &Arena::FightEnd);
    operations.Add(this, &Arena::History);
    operations.Add(this, &Arena::RankList);
}

const Season* Arena::CurrentSeason() const {
    const Season* next = nullptr;
    for (const Season& season : world.rules.seasons) {
        if (season.startTime <= world.now && world.now < season.endTime) return &season;
        if (!next && season.startTime > world.now) next = &season;
    }
    return next;
}

int Arena::OpenSeason() {
    const Season* season = CurrentSeason();
    if (season && season->startTime <= world.now) Residents::JoinSeason(world, *season);
    return season ? season->id : 0;
}

void Arena::RollSeason(PlayerId player) {
    const Season* season = CurrentSeason();
    const std::optional<int64_t> finalScore =
        db.Number("SELECT score FROM arena WHERE player = ? AND season != ?", player,
                  season ? season->id : 0);
    if (!finalScore) return;
    db.Run("DELETE FROM arena WHERE player = ?", player);
    mailboxes.SendSeasonEnd(player, static_cast<int>(*finalScore));
    players.Notify(player, Reload::kMail);
    if (!season) return;
    db.Run("INSERT INTO arena VALUES (?, ?, ?)", player, season->id, kInitialScore);
    mailboxes.SendSeasonStart(player, season->id);
}

void Arena::Enrol(PlayerId player) {
    const int season = OpenSeason();
    Require(season != 0, ServerCode::TOURNAMENT_OVER, "The arena is closed.");
    RollSeason(player);
    db.Run("INSERT OR IGNORE INTO arena VALUES (?, ?, ?)", player, season, kInitialScore);
}

int Arena::ScoreOf(PlayerId player) {
    return static_cast<int>(
        db.Number("SELECT score FROM arena WHERE player = ?", player).value_or(kInitialScore));
}

ArenaLoad::Down Arena::Load(PlayerId caller, const ArenaLoad::Up&) {
    Enrol(caller);
    ArenaLoad::Down down;
    down.set_score(ScoreOf(caller));
    down.set_initscore(kInitialScore);
    down.set_seasonid(CurrentSeason()->id);
    down.set_endtime(static_cast<int>(CurrentSeason()->endTime));
    return down;
}

ArenaRefreshEnemy::Down Arena::RefreshEnemy(PlayerId caller, const ArenaRefreshEnemy::Up&) {
    Enrol(caller);
    // A team is a JSON list of nulls and card objects; one without a brace has nobody in it.
    const std::vector<PlayerId> closest = db.Numbers(
        "SELECT id FROM arena JOIN players ON id = player"
        " WHERE season = ? AND id != ? AND NOT banned AND instr(pvp_cards, '{')"
        " ORDER BY abs(score - ?), id LIMIT ?",
        CurrentSeason()->id, caller, ScoreOf(caller), kOpponentPool);
    ArenaRefreshEnemy::Down down;
    *down.mutable_enemy() =
        players.ProfilesOf(world.Draw(closest, kOpponentsOffered), Players::Team::Defence);
    return down;
}

ArenaFightEnd::Down Arena::FightEnd(PlayerId caller, const ArenaFightEnd::Up& up) {
    RequireAtMost(up.fightreport(), kMaxReportBytes);
    const Season* season = CurrentSeason();
    Require(season && season->id == up.seasonid() && season->startTime <= world.now,
            ServerCode::TOURNAMENT_OVER, "The season is over.");
    const PlayerId enemy = up.enemyplayerid();
    Require(enemy != caller, ServerCode::PARAMETER_ERROR, "You cannot fight yourself.");
    Enrol(caller);

    const int statedScore = std::clamp(up.score(), 0, world.rules.maxArenaScore);
    const bool isRobot = enemy < 0;
    if (!isRobot) {
        players.RequireExists(enemy);
        RollSeason(enemy);
    }
    const int ownScore = ScoreOf(caller);
    const int enemyScore = isRobot ? statedScore : ScoreOf(enemy);
    const int points = AttackerPoints(up.win(), ownScore, enemyScore);
    // Winning a placement fight lifts the player straight to the opponent's score.
    const bool isPlacing =
        up.win() && up.isdetermine() && IsPlacementWin(caller, enemy, statedScore);
    const Outcome attacker =
        Award(caller, ownScore, isPlacing ? std::max(1, statedScore - ownScore) : points);
    Record(caller, up, attacker, Award(enemy, enemyScore, -points));

    ArenaFightEnd::Down down;
    down.set_score(attacker.score);
    down.set_scorechange(attacker.change);
    return down;
}

bool Arena::IsPlacementWin(PlayerId caller, PlayerId enemy, int robotScore) {
    // The game makes placement robots from its tables, so a score that none of them has, or a
    // fourth placement, is an ordinary fight.
    if (enemy >= 0 || std::ranges::count(world.rules.placementScores, robotScore) == 0)
        return false;
    const int64_t won =
        db.Number("SELECT won FROM placements WHERE player = ?", caller).value_or(0);
    if (won >= kPlacementWins) return false;
    db.Run("INSERT OR REPLACE INTO placements VALUES (?, ?)", caller, won + 1);
    return true;
}

Arena::Outcome Arena::Award(PlayerId player, int score, int points) {
    const int after = std::clamp(score + points, 0, world.rules.maxArenaScore);
    db.Run("UPDATE arena SET score = ? WHERE player = ?", after, player);
    // The game tells winner from loser by the sign, so a score at its limit still reports a point.
    return {after, points > 0 ? std::max(1, after - score) : std::min(-1, after - score)};
}

void Arena::Record(PlayerId caller, const ArenaFightEnd::Up& up, Outcome attacker,
                   Outcome defender) {
    db.Run(
        "INSERT INTO fights (time, season, report, attacker, attacker_score, attacker_change,"
        " defender, defender_score, defender_change) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        world.now, up.seasonid(), up.fightreport(), caller, attacker.score, attacker.change,
        up.enemyplayerid(), defender.score, defender.change);
    if (!up.fightid().empty())
        db.Run("UPDATE fights SET revenged = 1 WHERE id = ? AND defender = ?", up.fightid(),
               caller);
    // Reports are large, so an attack is forgotten once neither side's history can show it.
    db.Run(
        "DELETE FROM fights AS old WHERE attacker = ?1"
        " AND (SELECT count(*) FROM fights WHERE attacker = ?1 AND id > old.id) >= ?2"
        " AND (defender < 0 OR ?2 <= (SELECT count(*) FROM fights WHERE id > old.id"
        "      AND (attacker = old.defender OR defender = old.defender)))",
        caller, kHistoryLength);
}

ArenaLoadFightHistory::Down Arena::History(PlayerId caller, const ArenaLoadFightHistory::Up&) {
    ArenaLoadFightHistory::Down down;
    Rows row = db.Query(
        "SELECT id, time, season, report, attacker, attacker_score, attacker_change,"
        " defender, defender_score, defender_change, revenged FROM fights"
        " WHERE attacker = ?1 OR defender = ?1 ORDER BY id DESC LIMIT ?2",
        caller, kHistoryLength);
    while (row.Next()) {
        MsgFightInfoItem& fight = *down.add_list();
        fight.set_fightid(row.Text(0));
        fight.set_time(row.Int(1));
        fight.set_seasonid(row.Int(2));
        fight.set_fightreport(row.Text(3));
        fight.set_playerid(row.Long(4));
        fight.set_score(row.Int(5));
        fight.set_scorechange(row.Int(6));
        fight.set_playerid1(row.Long(7));
        fight.set_score1(row.Int(8));
        fight.set_scorechange1(row.Int(9));
        fight.set_revenge(row.Int(10));
    }
    return down;
}

ArenaLoadRankList::Down Arena::RankList(PlayerId caller, const ArenaLoadRankList::Up& up) {
    const Ranking ranking{db.Numbers(
        "SELECT id FROM arena JOIN players ON id = player WHERE season = ? AND NOT banned"
        " ORDER BY score DESC, id",
        OpenSeason())};
    ArenaLoadRankList::Down down;
    *down.mutable_list() =
        players.ProfilesOf(ranking.Places(up.rankstart(), up.rankend()), Players::Team::Defence);
    down.set_myrank(ranking.PlaceOf(caller).value_or(kUnranked));
    return down;
}

}  // namespace server
