#include "server/game/arena.h"

#include "server/game/ranking.h"
#include "server/game/residents.h"
#include "shell/const_define.h"

namespace server {
namespace {

using namespace message;

constexpr size_t kOpponentsOffered = ConstDefine::PvpOpponentsShown;
/// The opponents are drawn from this many of the closest, so that a refresh shows new faces.
constexpr int kOpponentPool = 10;
/// The game tops its list up with robots that stand this far apart below the player's score.
constexpr int kRobotScoreStep = 50;
/// A list of opponents may be fought from for this long, one fight for each of them.
constexpr int64_t kOfferSeconds = Clock::kHour;
/// Between two fights a player picks an opponent and plays the fight out, skipped or not.
constexpr int64_t kShortestFightSeconds = 3;
constexpr int kHistoryLength = ConstDefine::PvpHistoryLength;
/// A player's attacks that are kept for the defenders' histories, beyond their own.
constexpr int kAttacksKept = 2 * kHistoryLength;
/// About ten times the report of two teams of five captains.
constexpr size_t kMaxReportBytes = ConstDefine::MaxReportTextBytes;
constexpr int kUnranked = -1;
/// A new player's placement ends after as many wins as in the game.
constexpr int kPlacementWins = 3;
/// Wins from lists over any one player that count in a UTC day, as many as a day's free
/// challenges: after them the player is left off the caller's lists until the next day, so that
/// refreshing until the same victim comes up again pays little.
constexpr int kWinsOverOnePlayerADay = 5;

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
    down.set_endtime(CurrentSeason()->endTime);
    // What the game keeps of its fights as well, for a game that lost some of them with its save.
    down.set_placementwins(static_cast<int>(std::min<int64_t>(
        db.Number("SELECT won FROM placements WHERE player = ?", caller).value_or(0),
        kPlacementWins)));
    const int64_t dayStart = world.Today() * Clock::kDay;
    down.set_fightstoday(static_cast<int>(
        db.Number("SELECT count(*) FROM fights WHERE attacker = ? AND time >= ?", caller, dayStart)
            .value_or(0)));
    down.set_winstoday(
        static_cast<int>(db.Number("SELECT count(*) FROM fights WHERE attacker = ? AND time >= ?"
                                   " AND attacker_change > 0",
                                   caller, dayStart)
                             .value_or(0)));
    return down;
}

std::optional<int> Arena::RobotScoreFor(int target) const {
    const std::vector<int>& scores = world.rules.robotScores;
    const auto above = std::ranges::upper_bound(scores, target);
    // The strongest robot stands in for anyone stronger still.
    if (above != scores.end()) return *above;
    return scores.empty() ? std::nullopt : std::optional(scores.back());
}

ArenaRefreshEnemy::Down Arena::RefreshEnemy(PlayerId caller, const ArenaRefreshEnemy::Up&) {
    Enrol(caller);
    const int season = CurrentSeason()->id;
    const int ownScore = ScoreOf(caller);
    // A team is a JSON list of nulls and card objects; one without a brace has nobody in it.
    const std::vector<PlayerId> closest = db.Numbers(
        "SELECT id FROM arena JOIN players ON id = player"
        " WHERE season = ?1 AND id != ?2 AND NOT banned AND instr(pvp_cards, '{')"
        " AND id NOT IN (SELECT victim FROM beaten WHERE player = ?2 AND day = ?3 AND wins >= ?4)"
        " ORDER BY abs(score - ?5), id LIMIT ?6",
        season, caller, world.Today(), kWinsOverOnePlayerADay, ownScore, kOpponentPool);
    const std::vector<PlayerId> drawn = world.Draw(closest, kOpponentsOffered);

    // A fight counts only against someone on the latest list, so the list is kept, with the
    // robots that the game adds to it at the scores that the server gives them.
    db.Run("DELETE FROM offers WHERE player = ?", caller);
    for (PlayerId enemy : drawn)
        db.Run("INSERT INTO offers VALUES (?, ?, ?, 0, ?)", caller, season, enemy, world.now);
    for (size_t slot = drawn.size(); slot < kOpponentsOffered; ++slot) {
        const int below = ownScore - static_cast<int>(slot - drawn.size()) * kRobotScoreStep;
        // The game reads a score of 0 as the player's own.
        if (const std::optional<int> robot = RobotScoreFor(below == 0 ? ownScore : below))
            db.Run("INSERT INTO offers VALUES (?, ?, 0, ?, ?)", caller, season, *robot, world.now);
    }

    ArenaRefreshEnemy::Down down;
    *down.mutable_enemy() = players.ProfilesOf(drawn, Players::Team::Defence);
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
    Require(world.now - LastFightOf(caller) >= kShortestFightSeconds, ServerCode::OPERATE_FAIL,
            "The last fight is still going on.");
    if (enemy >= 0) {
        players.RequireExists(enemy);
        RollSeason(enemy);
    }

    const int ownScore = ScoreOf(caller);
    const Opponent opponent = OpponentOf(caller, up, ownScore);
    const int points = AttackerPoints(up.win(), ownScore, opponent.score);
    // Winning a placement fight lifts the player straight to the opponent's score.
    const Outcome attacker = Award(
        caller, ownScore, opponent.isPlacing ? std::max(1, opponent.score - ownScore) : points);
    Record(caller, up, attacker, Award(enemy, opponent.score, -points));

    ArenaFightEnd::Down down;
    down.set_score(attacker.score);
    down.set_scorechange(attacker.change);
    return down;
}

int64_t Arena::LastFightOf(PlayerId caller) {
    return db.Number("SELECT coalesce(max(time), 0) FROM fights WHERE attacker = ?", caller)
        .value_or(0);
}

Arena::Opponent Arena::OpponentOf(PlayerId caller, const ArenaFightEnd::Up& up, int ownScore) {
    const PlayerId enemy = up.enemyplayerid();
    // The game ends its placement before it reports the loss that ends it.
    if (enemy < 0 && (up.isdetermine() || !up.win()) && IsInPlacement(caller))
        return Placement(caller, up, ownScore);
    if (!up.fightid().empty()) {
        // Only a fight that the caller lost as the defender may be avenged, and only once.
        Require(db.Run("UPDATE fights SET revenged = 1 WHERE id = ? AND defender = ?"
                       " AND attacker = ? AND defender_change < 0 AND NOT revenged",
                       up.fightid(), caller, enemy) == 1,
                ServerCode::OPERATE_FAIL, "That fight cannot be avenged.");
        return {ScoreOf(enemy)};
    }
    if (enemy >= 0) {
        Require(db.Run("DELETE FROM offers WHERE player = ? AND season = ? AND opponent = ?"
                       " AND made > ?",
                       caller, up.seasonid(), enemy, world.now - kOfferSeconds) > 0,
                ServerCode::OPERATE_FAIL, "This opponent is no longer on offer.");
        if (up.win()) CountWinOver(caller, enemy);
        return {ScoreOf(enemy)};
    }
    // The game does not say which of its robots it fought, so the one nearest the score that it
    // states is taken, at the score that the server gave it.
    Rows robot = db.Query(
        "SELECT rowid, score FROM offers WHERE player = ? AND season = ? AND opponent = 0"
        " AND made > ? ORDER BY abs(score - ?), score LIMIT 1",
        caller, up.seasonid(), world.now - kOfferSeconds, up.score());
    Require(robot.Next(), ServerCode::OPERATE_FAIL, "This opponent is no longer on offer.");
    db.Run("DELETE FROM offers WHERE rowid = ?", robot.Long(0));
    return {robot.Int(1)};
}

void Arena::CountWinOver(PlayerId caller, PlayerId victim) {
    const int64_t today = world.Today();
    const int64_t wins =
        db.Number("SELECT wins FROM beaten WHERE player = ? AND victim = ? AND day = ?", caller,
                  victim, today)
            .value_or(0);
    // Only the day's wins are kept.
    db.Run("DELETE FROM beaten WHERE player = ? AND day != ?", caller, today);
    db.Run("INSERT OR REPLACE INTO beaten VALUES (?, ?, ?, ?)", caller, victim, today, wins + 1);
}

bool Arena::IsInPlacement(PlayerId caller) {
    return db.Number("SELECT won FROM placements WHERE player = ?", caller).value_or(0) <
           kPlacementWins;
}

Arena::Opponent Arena::Placement(PlayerId caller, const ArenaFightEnd::Up& up, int ownScore) {
    // The game picks a placement robot by the strength of the player's captains, which the
    // server cannot know, from its own tables: a win over a score that none of them has is
    // scored against the robot of the player's own score. Whatever a fight states, the placement
    // lasts no more fights than the game's: each win counts towards its three, and a loss ends it.
    const bool isTablesRobot = std::ranges::count(world.rules.placementScores, up.score()) > 0;
    const int64_t fought =
        db.Number("SELECT won FROM placements WHERE player = ?", caller).value_or(0);
    db.Run("INSERT OR REPLACE INTO placements VALUES (?, ?)", caller,
           up.win() ? fought + 1 : kPlacementWins);
    if (up.win() && isTablesRobot) return {up.score(), true};
    return {RobotScoreFor(ownScore).value_or(ownScore)};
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
    // Reports are large, so an attack is forgotten once neither side's history can show it, and
    // a player's attacks beyond the latest few are forgotten whatever the defenders' show.
    db.Run(
        "DELETE FROM fights WHERE attacker = ?1 AND id <= (SELECT id FROM fights"
        " WHERE attacker = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        caller, kAttacksKept);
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
        fight.set_time(row.Long(1));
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
    *down.mutable_list() = players.RowsOf(ranking.Places(up.rankstart(), up.rankend()));
    down.set_myrank(ranking.PlaceOf(caller).value_or(kUnranked));
    return down;
}

}  // namespace server
