#include "base/numbers.h"
#include "base/random.h"
#include "base/record_json.h"
#include "cards/card_types.h"
#include "config/arena_tables.h"
#include "config/card_tables.h"
#include "config/event_tables.h"
#include "modes/arena/player_profile_vo.h"
#include "server/game/arena.h"
#include "server/game/residents.h"
#include "shell/const_define.h"

namespace server {
namespace {

constexpr const char* kResidentNames[] = {
    "Barnacle Bo",  "Tilly Tar",     "Old Marlin",   "Nettie Knot",  "Gull Perkins", "Coral Jun",
    "Lantern Lu",   "Kelp Osei",     "Mizzen Mae",   "Brine Tomas",  "Pearl Anand",  "Oakum Ned",
    "Squall Sofi",  "Dory Hale",     "Tack Okafor",  "Wren Halyard", "Cobb Keelson", "Isla Fathom",
    "Jib Navarro",  "Misty Chen",    "Rook Davit",   "Sable Reef",   "Finn Ballast", "Greta Gale",
    "Moss Capstan", "Yara Spindle",  "Bram Tiller",  "Opal Shoal",   "Hugo Transom", "Nell Lanyard",
    "Ash Windlass", "Zora Meridian", "Cass Bowline", "Ivo Leeward",  "Vera Sextant", "Odile Storm"};

/// Every start makes the same residents, so that a friend keeps their face and their crew.
constexpr uint64_t kResidentSeed = 0x5A17;
constexpr int kTeamSize = 5;
constexpr int kLowestStar = 5;
constexpr int kLowestResidentScore = Arena::kInitialScore - 100;
/// A third of the residents are there when a season opens; the rest come in over this part of it.
constexpr int kFirstComers = 3;
constexpr double kLastArrival = 0.7;

template <class T>
T AnyOf(const std::vector<T>& choices, RandomStream& random, T fallback) {
    return choices.empty() ? fallback : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// The first row of an ascending table whose threshold is above the score, or else its last.
template <class Row>
const Row* RowAbove(const std::deque<Row>& rows, int Row::*threshold, int score) {
    const auto row = std::ranges::find_if(rows, [&](const Row& r) { return r.*threshold > score; });
    return row != rows.end() ? &*row : rows.empty() ? nullptr : &rows.back();
}

/// Five different captains, as strong as the game's own robots of that score.
CardVoList MakeTeam(const PvPRobotsCfg& strength, RandomStream& random) {
    std::vector<int> pool;
    for (const CardCfg& card : CardCfgMgr::Instance().Dict())
        if (card.ID <= ConstDefine::MaxCardId && card.quality == static_cast<int>(Quality::S))
            pool.push_back(card.ID);
    CardVoList team;
    while (team.size() < kTeamSize && !pool.empty()) {
        const int id = AnyOf(pool, random, 0);
        std::erase(pool, id);
        team.push_back(CardVo::Make(id, std::max(strength.star, kLowestStar), strength.level));
        team.back()->hp = strength.hp;
        team.back()->power = strength.power;
    }
    return team;
}

/// A team at the robots' strength of that score, and its power.
std::pair<std::string, int64_t> MakeTeamFor(int score, RandomStream& random) {
    const auto* strength =
        RowAbove(PvPRobotsCfgMgr::Instance().Dict(), &PvPRobotsCfg::score, score);
    if (!strength) return {};
    const CardVoList team = MakeTeam(*strength, random);
    return {ToJsonText(team), ToLong(static_cast<double>(strength->power) * team.size())};
}

Resident MakeResident(std::string name, int score, RandomStream& random) {
    Resident resident{.name = std::move(name), .arenaScore = score};
    if (const auto* look = RowAbove(RobotSkinCfgMgr::Instance().Dict(), &RobotSkinCfg::ID, score)) {
        PlayerAvatarPack pack;
        pack.avatarId = AnyOf(look->headIcon, random, 1);
        pack.avatarFrameId = AnyOf(look->frameIcon, random, 1);
        resident.avatar = pack.GetPacked();
        if (look->RankList.size() == 2)
            resident.stage = random.Range(look->RankList[0], look->RankList[1]);
    }
    std::tie(resident.cards, resident.power) = MakeTeamFor(score, random);
    return resident;
}

}  // namespace

GameRules GameRules::FromTables() {
    GameRules rules;
    for (const PvPSessionsCfg& season : PvPSessionsCfgMgr::Instance().Dict())
        rules.seasons.push_back({season.ID, season.startTime, season.endTime});
    rules.maxArenaScore = Arena::kInitialScore;
    for (const PvPRobotsCfg& robot : PvPRobotsCfgMgr::Instance().Dict()) {
        rules.maxArenaScore = std::max(rules.maxArenaScore, robot.score - 1);
        rules.placementScores.push_back(robot.winScore);
        rules.robotScores.push_back(robot.score);
    }
    std::ranges::sort(rules.robotScores);
    for (const EventCfg& event : EventCfgMgr::Instance().Dict()) {
        const EventTypesCfg* type = EventTypesCfgMgr::Instance().GetDataByID(event.type);
        if (!type || type->leaderboard.empty()) continue;
        // The game stops counting an event's earnings at the cap of its purse.
        rules.boards[LeaderboardKey(*type, event.ID)] = {
            .startTime = event.startTime,
            .endTime = event.endTime,
            .maxScore = ParseDouble(type->cashMax).value_or(std::numeric_limits<double>::max())};
    }
    return rules;
}

void GameRules::GenerateResidents() {
    RandomStream random(kResidentSeed);
    // Most stand near the starting score and a few far above, but none reaches the highest rank.
    int ceiling = Arena::kInitialScore;
    for (const PvPRankCfg& rank : PvPRankCfgMgr::Instance().Dict())
        ceiling = std::max(ceiling, rank.score);
    const double span = std::min(ceiling, maxArenaScore) - kLowestResidentScore;
    for (const char* name : kResidentNames) {
        const double standing = (residents.size() + random.Value()) / std::size(kResidentNames);
        residents.push_back(
            MakeResident(name, kLowestResidentScore + ToInt(span * standing * standing), random));
    }
    // Drawn apart from the rest, so that each resident keeps the face and crew that friends know.
    RandomStream arrivals(kResidentSeed + 1);
    for (size_t i = 0; i < residents.size(); ++i) {
        Resident& resident = residents[i];
        resident.joinsAfter = i % kFirstComers == 0 ? 0 : arrivals.Value() * kLastArrival;
        std::tie(resident.lateCards, resident.latePower) =
            MakeTeamFor(resident.arenaScore + Residents::kSeasonScoreRise, arrivals);
    }
}

}  // namespace server
