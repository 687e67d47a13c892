/*
 * Fills the leaderboards and lists with generated players, whose ids follow from their position in
 * the rules. MoveIn writes their rows in the players table, which JoinSeason relies on when it
 * changes their defence teams. Visits are not stored: LastSeen works them out from the id and the
 * time alone.
 */
#include "server/game/residents.h"

#include <cmath>

namespace server {
namespace {

constexpr int64_t kVisitSeconds = 40 * Clock::kMinute;
constexpr int64_t kLongestAbsenceHours = 11;
constexpr double kStrongerTeamFrom = 0.5;

// Event scores grow by multiples, so the residents are spread the same way.
constexpr double kLowestBoardScore = 50;
constexpr double kBoardScoreStep = 1.6;

template <class Visit>
void ForEachResident(const World& world, Visit visit) {
    // The position decides the id, so reordering the rules would give a resident another one's
    // friends and scores.
    PlayerId id = Players::kFirstResidentId;
    for (const Resident& resident : world.rules.residents) visit(id++, resident);
}

}  // namespace

int64_t Residents::LastSeen(PlayerId resident, int64_t now) {
    // Periods run from 2 to 12 hours. Resident 120000001 divides by 11, so its period is 7200
    // seconds: 2000 seconds after arriving it is seen now, and after 3000 it was last seen 600
    // seconds ago, when its 2400-second visit ended.
    const int64_t period = (2 + resident % kLongestAbsenceHours) * Clock::kHour;
    const int64_t sinceArrival = (now + resident * 1009) % period;
    return now - std::max<int64_t>(0, sinceArrival - kVisitSeconds);
}

void Residents::MoveIn(World& world) {
    ForEachResident(world, [&](PlayerId id, const Resident& resident) {
        // Makes sure that there is a row, so that the update below serves new and existing
        // residents alike.
        world.db.Run("INSERT OR IGNORE INTO players (id, name) VALUES (?, '')", id);
        // The defence team is the season's, chosen when they enter it.
        world.db.Run(
            "UPDATE players SET name = ?2, avatar = ?3, stage = ?4, power = ?5, cards = ?6,"
            " pvp_power = iif(pvp_cards = '', ?5, pvp_power), pvp_cards = iif(pvp_cards = '', ?6,"
            " pvp_cards) WHERE id = ?1",
            id, resident.name, resident.avatar, resident.stage, resident.power, resident.cards);
    });
}

void Residents::JoinSeason(World& world, const Season& season) {
    // At least 1, so that a season without length does not divide by zero.
    const double length = std::max<int64_t>(1, season.endTime - season.startTime);
    const double passed = std::clamp((world.now - season.startTime) / length, 0.0, 1.0);
    // Those already in this season are skipped below and keep their score and team; a row from
    // another season is overwritten.
    const std::vector<PlayerId> entered =
        world.db.Numbers("SELECT player FROM arena WHERE season = ? AND player >= ?", season.id,
                         Players::kFirstResidentId);
    ForEachResident(world, [&](PlayerId id, const Resident& resident) {
        if (resident.joinsAfter > passed || std::ranges::count(entered, id) > 0) return;
        world.db.Run(
            "INSERT INTO arena VALUES (?1, ?2, ?3)"
            " ON CONFLICT DO UPDATE SET season = ?2, score = ?3",
            id, season.id, resident.arenaScore + std::lround(kSeasonScoreRise * passed));
        const bool isLate = passed >= kStrongerTeamFrom && !resident.lateCards.empty();
        world.db.Run("UPDATE players SET pvp_cards = ?2, pvp_power = ?3 WHERE id = ?1", id,
                     isLate ? resident.lateCards : resident.cards,
                     isLate ? resident.latePower : resident.power);
    });
}

void Residents::JoinBoard(World& world, const std::string& board, double maxScore) {
    ForEachResident(world, [&](PlayerId id, const Resident&) {
        // Scores run 50, 80, 128, 205 and so on, until maxScore caps them and the later residents
        // tie.
        const double score =
            kLowestBoardScore * std::pow(kBoardScoreStep, id - Players::kFirstResidentId);
        world.db.Run("INSERT OR IGNORE INTO boards VALUES (?, ?, ?)", board, id,
                     std::min(std::round(score), maxScore));
    });
}

}  // namespace server
