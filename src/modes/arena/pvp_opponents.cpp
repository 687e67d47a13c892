// The arena's opponents: the server's players and the robots that stand in for missing ones.

#include "base/log.h"
#include "base/random.h"
#include "cards/card.h"
#include "cards/card_order.h"
#include "cards/cards_mgr.h"
#include "config/arena_tables.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "modes/arena/pvp_mgr.h"
#include "net/client/server_api.h"
#include "shell/const_define.h"
#include "shell/game.h"

namespace {

constexpr size_t kOpponentsShown = ConstDefine::PvpOpponentsShown;
/// Robots that fill the list stand this much apart below the player's score.
constexpr int kRobotScoreStep = 50;
/// Robots in the first places of a list look like players; the rest are plainly robots.
constexpr size_t kVariedRobots = 3;
// At most this many of the strongest cards count towards the strength of a placement robot.
constexpr size_t kCaptainsMeasured = 5;
constexpr int kRobotCards = 5;
constexpr int kLowestRobotStar = 5;
constexpr int kRobotAvatar = 55;
// Ids drawn from here are negated before use, so a varied robot's id stays below 1, as the plain
// robots' -1 does, and no profile is fetched for it.
constexpr int kFirstRobotId = 121'100'000;
constexpr int kRobotIdsEnd = 129'999'999;
// Numbers run from 10000 to 99999, so the made-up name ends in five digits.
constexpr int kFirstRobotNumber = 10'000;
constexpr int kRobotNumbersEnd = 100'000;

// Takes the first match in table order, so the rows must rise in the value that the caller tests
// for the match to be the nearest one. Null comes back only when the table is empty.
const PvPRobotsCfg* FirstRobot(const std::function<bool(const PvPRobotsCfg&)>& isWanted) {
    const auto& robots = PvPRobotsCfgMgr::Instance().Dict();
    const auto robot = std::ranges::find_if(robots, isWanted);
    // The strongest robot stands in for anyone stronger still.
    return robot != robots.end() ? &*robot : robots.empty() ? nullptr : &robots.back();
}

template <class T>
T AnyOf(const std::vector<T>& choices, T fallback) {
    // The size itself is passed as the upper bound, so this relies on Random::Range leaving its
    // end out. An empty list gives the fallback, as it has no valid index.
    return choices.empty() ? fallback : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// Collects the ids of the S-quality cards. Ids without a table row are skipped, so an id from this
// pool can be looked up again without a null check.
std::vector<int> RobotCardPool() {
    std::vector<int> pool;
    for (int id = 1; id <= ConstDefine::MaxCardId; ++id) {
        const CardCfg* card = CardCfgMgr::Instance().GetDataByID(id);
        if (card && card->quality == static_cast<int>(Quality::S)) pool.push_back(id);
    }
    return pool;
}

// Types other than 1 and 2 share the third set. The result refers into the row, so it lives only
// as long as the row does.
const std::vector<int>& EquipmentFor(const PvPRobotsCfg& cfg, int managerType) {
    switch (managerType) {
        case 1: return cfg.equips1;
        case 2: return cfg.equips2;
        default: return cfg.equips3;
    }
}

// Equipment is matched to kEquipSlots by position. A list of another length puts on nothing, as
// its ids could not be matched to slots.
void PutOn(CardVo& card, const std::vector<int>& equipment) {
    if (equipment.size() != std::size(kEquipSlots)) return;
    for (size_t slot = 0; slot < equipment.size(); ++slot)
        card.Slot(kEquipSlots[slot]) =
            std::make_shared<BagPropVo>(PropType::Equip, 1, equipment[slot]);
}

}  // namespace

// In placement the callback runs before this method returns, with exactly one robot, and the
// dialogs take a list of one as the sign of a placement fight. Otherwise it runs when the server
// answers, with the list topped up by robots.
void PvPMgr::GetChallengeList(OnOpponents cb, std::function<void()> failCb) {
    if (IsDetermine()) return cb({GenerateEnermy()});
    Game::serverAPI->GetChallengeList(
        this,
        [this, cb](std::vector<PlayerProfileVo> opponents) {
            // With a score of 1000 and two opponents received, index 2 aims at 1000 and looks like
            // a player, while index 3 aims at 950 and is plainly a robot, as far as the list has
            // room.
            int offset = 0;
            for (size_t i = opponents.size(); i < kOpponentsShown; ++i, offset += kRobotScoreStep)
                opponents.push_back(GenerateEnermyByScore(Score() - offset, i < kVariedRobots));
            // Highest score first. The sort is stable, so on equal scores the server's players
            // stay ahead of the robots appended after them.
            std::ranges::stable_sort(opponents, std::greater(), &PlayerProfileVo::areanScore);
            cb(std::move(opponents));
        },
        std::move(failCb));
}

PlayerProfileVo PvPMgr::GenerateEnermy() const {
    if (!IsDetermine()) return GenerateEnermyByScore(0, false);
    CardList cards = Game::cardsMgr()->OwnedCards();
    std::ranges::stable_sort(cards, IsStronger);
    // A player with fewer captains meets a robot as strong as the ones they have.
    const size_t measured = std::min(cards.size(), kCaptainsMeasured);
    double power = 0;
    for (size_t i = 0; i < measured; ++i) power += cards[i]->GetPower();
    // Powers of 300, 200 and 100 average 200, and a multiplier of 0.9 then asks for a robot of at
    // least 180. Without cards the average is 0, which avoids dividing by zero.
    const double average = measured > 0 ? power / measured : 0;
    return GenerateEnermyByPower(average * ConstDefine::PvpDetermineRobotArr[data->determineCount]);
}

PlayerProfileVo PvPMgr::GenerateEnermyByPower(double power) const {
    const PvPRobotsCfg* robot =
        FirstRobot([&](const PvPRobotsCfg& row) { return row.power >= power; });
    if (!robot) return Log::Error("There is no arena robot"), PlayerProfileVo{};
    return GenerateEnemyByConfig(*robot, false);
}

PlayerProfileVo PvPMgr::GenerateEnermyByScore(int score, bool isRandomCfg) const {
    // Zero stands for the player's own score, which is how GenerateEnermy asks for an equal
    // opponent.
    const int target = score == 0 ? Score() : score;
    // The comparison is strict, unlike the one for power: for a target of 1000, rows at 950, 1000
    // and 1050 give the one at 1050.
    const PvPRobotsCfg* robot =
        FirstRobot([&](const PvPRobotsCfg& row) { return row.score > target; });
    if (!robot) return Log::Error("There is no arena robot"), PlayerProfileVo{};
    return GenerateEnemyByConfig(*robot, isRandomCfg);
}

PlayerProfileVo PvPMgr::GenerateEnemyByConfig(const PvPRobotsCfg& cfg, bool isRandomCfg) const {
    PlayerProfileVo robot;
    robot.playerId = -1;
    robot.name = Localization::Get(IsDetermine() ? "PvpChallengeDialog_robot1Name"
                                                 : "PvpChallengeDialog_robot2Name");
    robot.playerAvatarPack.avatarId = kRobotAvatar;
    // In placement the robot carries the row's winScore, the same value by which GetLostScore
    // finds the row again.
    robot.areanScore = IsDetermine() ? cfg.winScore : cfg.score;
    if (isRandomCfg) {
        robot.playerId = -Random::Range(kFirstRobotId, kRobotIdsEnd);
        robot.name = fmt::format("Hero_{}", Random::Range(kFirstRobotNumber, kRobotNumbersEnd));
        const auto& looks = RobotSkinCfgMgr::Instance().Dict();
        // The row's ID serves as a score limit: with IDs of 500 and 1000, a score of 700 takes the
        // look of 1000.
        const auto look = std::ranges::find_if(
            looks, [this](const RobotSkinCfg& row) { return row.ID >= Score(); });
        if (const RobotSkinCfg* row = look != looks.end() ? &*look
                                      : looks.empty()     ? nullptr
                                                          : &looks.front()) {
            if (row->RankList.size() == 2)
                robot.stage = Random::Range(row->RankList[0], row->RankList[1]);
            robot.playerAvatarPack.avatarId = AnyOf(row->headIcon, kRobotAvatar);
            robot.playerAvatarPack.avatarFrameId = AnyOf(row->frameIcon, 1);
        }
    }
    const std::vector<int> pool = RobotCardPool();
    if (pool.empty()) return Log::Error("No captain can fight for an arena robot"), robot;
    for (int i = 0; i < kRobotCards; ++i) {
        // Each draw is made from the whole pool, so a robot can field the same captain more than
        // once.
        const int id = AnyOf(pool, 0);
        auto card = CardVo::Make(id, std::max(cfg.star, kLowestRobotStar), cfg.level);
        card->hp = cfg.hp;
        PutOn(*card, EquipmentFor(cfg, CardCfgMgr::Instance().GetDataByID(id)->type));
        // The power is added after the equipment is on, so that it can count, and before the card
        // is moved into the list, which leaves the pointer null.
        robot.power += Card(card, true).GetPower();
        robot.cards.push_back(std::move(card));
    }
    return robot;
}

// Looks up the loss that belongs to a robot's winScore by exact match. A value that no row has
// comes back unchanged.
int PvPMgr::GetLostScore(int winScore) {
    const auto& robots = PvPRobotsCfgMgr::Instance().Dict();
    const auto robot = std::ranges::find(robots, winScore, &PvPRobotsCfg::winScore);
    return robot == robots.end() ? winScore : robot->loasScore;
}
