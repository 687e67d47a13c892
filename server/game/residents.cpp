#include "server/game/residents.h"

#include <cmath>

namespace server {
namespace {

constexpr int64_t kVisitSeconds = 40 * Clock::kMinute;
constexpr int64_t kLongestAbsenceHours = 11;

// Event scores grow by multiples, so the residents are spread the same way.
constexpr double kLowestBoardScore = 50;
constexpr double kBoardScoreStep = 1.6;

template <class Visit>
void ForEachResident(const World& world, Visit visit) {
    PlayerId id = Players::kFirstResidentId;
    for (const Resident& resident : world.rules.residents) visit(id++, resident);
}

}  // namespace

int64_t Residents::LastSeen(PlayerId resident, int64_t now) {
    const int64_t period = (2 + resident % kLongestAbsenceHours) * Clock::kHour;
    const int64_t sinceArrival = (now + resident * 1009) % period;
    return now - std::max<int64_t>(0, sinceArrival - kVisitSeconds);
}

void Residents::MoveIn(World& world) {
    ForEachResident(world, [&](PlayerId id, const Resident& resident) {
        world.db.Run("INSERT OR IGNORE INTO players (id, name) VALUES (?, '')", id);
        world.db.Run(
            "UPDATE players SET name = ?2, avatar = ?3, stage = ?4, power = ?5,"
            " pvp_power = ?5, cards = ?6, pvp_cards = ?6 WHERE id = ?1",
            id, resident.name, resident.avatar, resident.stage, resident.power, resident.cards);
    });
}

void Residents::JoinSeason(World& world, int season) {
    ForEachResident(world, [&](PlayerId id, const Resident& resident) {
        world.db.Run(
            "INSERT INTO arena VALUES (?1, ?2, ?3)"
            " ON CONFLICT DO UPDATE SET season = ?2, score = ?3 WHERE season != ?2",
            id, season, resident.arenaScore);
    });
}

void Residents::JoinBoard(World& world, const std::string& board) {
    ForEachResident(world, [&](PlayerId id, const Resident&) {
        const double score =
            kLowestBoardScore * std::pow(kBoardScoreStep, id - Players::kFirstResidentId);
        world.db.Run("INSERT OR IGNORE INTO boards VALUES (?, ?, ?)", board, id, std::round(score));
    });
}

}  // namespace server
