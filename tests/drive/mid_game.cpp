/*
 * Builds the record of a player partway through the game from fixed numbers and the config tables.
 * PlainMidGame sets the plain fields, then passes the one record to helpers that add captains, an
 * island and a bag. The card and building tables must be loaded first, since the helpers look up
 * their ids there.
 */
#include "drive/mid_game.h"

#include "base/clock.h"
#include "cards/global.h"
#include "config/card_tables.h"
#include "config/island_tables.h"

namespace {

constexpr int kStage = 14;
constexpr int kDaysPlayed = 9;
constexpr int kOpenBuildings = 5;
constexpr int kCardLevel = 18;
constexpr int kLadderStagesWon = 24;
/// The starting captain first; then some of each quality, type and country.
constexpr int kCaptains[] = {55, 26, 15, 2, 4, 34, 30, 39, 47, 13, 14, 25, 8, 20, 36, 42};

void HireCaptains(UserVo& record) {
    int hired = 0;
    for (int id : kCaptains) {
        // An id missing from the table is skipped without counting, so the team's slots fill from
        // the front without gaps.
        if (!CardCfgMgr::Instance().GetDataByID(id)) continue;
        // Every third captain hired, from the first on, gets one star above the minimum, capped at
        // the card's maximum.
        const int star = std::min(Global::GetCardMinStarById(id) + (hired % 3 == 0),
                                  Global::GetCardMaxStarById(id));
        // Gives 0, 2, 4, 1, 3 and then repeats, while levels fall by one from 18 to 3 if all
        // sixteen are hired.
        const int spareCopies = hired * 7 % 5;
        record.ownedCardVos.push_back(CardVo::Make(id, star, kCardLevel - hired, spareCopies));
        if (size_t(hired) < record.battleTeam.size()) record.battleTeam[hired] = id;
        ++hired;
    }
}

void BuildIsland(UserVo& record) {
    const auto island = std::make_shared<IslandVo>();
    island->islandId = kStage;
    for (int position = 1;; ++position) {
        // Ids run 14001, 14002 and so on; the first one missing ends the island.
        const auto* row = BuildingInfoCfgMgr::Instance().GetDataByID(kStage * 1000 + position);
        if (!row) break;
        const auto building = island->buildings.emplace_back(std::make_shared<BuildingVo>());
        building->buildingId = row->ID;
        // Buildings past the fifth join the island but keep their default level.
        if (position > kOpenBuildings) continue;
        // Earlier buildings stand higher: 92, 72, 52, 32, 12.
        building->level = 12 + 20 * (kOpenBuildings - position);
        island->unLockBuldingIndex = position + 1;
        // Overwritten on each pass, so the last open building sets the purse: eight times its
        // coins.
        record.coin = BigDouble::Parse(row->coins) * 8;
    }
    record.islandVos.Add(kStage, island);
}

void FillBag(UserVo& record) {
    const BagPropVo props[] = {
        {PropType::EquipExp, 840},
        {PropType::TalentCoin, 65},
        {PropType::Coin1Hour, 3},
        {PropType::Rum2Hour, 2},
        {PropType::NormalRecruitTicket, 12},
        {PropType::PremiumRecruitTicket, 2},
        {PropType::SCardShard, 14},
    };
    for (const BagPropVo& prop : props)
        record.bagPropVos.push_back(std::make_shared<BagPropVo>(prop));
}

}  // namespace

UserVo PlainMidGame() {
    UserVo record;
    record.stage = kStage;
    record.diamond = 1280;
    record.rum = 46'500;
    record.registerDataTime = Clock::NowSeconds() - kDaysPlayed * Clock::kDay;
    record.loginAccumDay = record.totalLoginDay = kDaysPlayed;
    record.loginCount = 3 * kDaysPlayed;
    record.battleStageVo.rumStageId = kLadderStagesWon;
    // Weeks in, the player has long been shown the island battles and the arena.
    record.recordStatus["BattleEscape"] = 1;
    record.recordStatus["BattlePvP"] = 1;
    HireCaptains(record);
    BuildIsland(record);
    FillBag(record);
    return record;
}
