/*
 * Fills the configuration tables with a few regular rows, creates the managers on top of them and
 * lands on island 1. The rows refer to each other by id: an island's building row names its
 * building, its finance row and its key points, and the finance row names the two helper rows.
 * SetUp therefore enters the tables before any manager starts, and the helpers after it work on
 * the island that Land built last.
 */
#include "support/small_world.h"

#include "battle/ladder/battle_stage.h"
#include "cards/combination/card_combination_mgr.h"
#include "config/card_tables.h"
#include "config/island_tables.h"
#include "config/reward_tables.h"
#include "config/task_tables.h"
#include "islands/island.h"
#include "islands/island_vo.h"
#include "islands/midas/midas_mgr.h"

#include "app/user_vo.h"
#include "profile/avatar/avatar_mgr.h"

namespace {

constexpr int kNoon = 1'800'000'000;

// Row 1 of the helpers holds the levels at which the steps end, and row 2 the income curve, whose
// entry for level n is n. The finance row uses both, so a changed number here shifts the sums that
// tests expect.
void AddBuildingTables() {
    FinancialHelperCfgMgr::Instance().Add({.ID = 1, .financialArr = {10, 25, 50}});
    FinancialHelperCfg curve{.ID = 2};
    for (int level = 1; level <= 30; ++level) curve.financialArr.push_back(float(level));
    FinancialHelperCfgMgr::Instance().Add(curve);
    FinancialCfgMgr::Instance().Add({.ID = 1,
                                     .incomeBasic = "10",
                                     .intervalBasic = 10,
                                     .incomeHelperId = 2,
                                     .incomeFactor = 2,
                                     .financialHelperLevel = 1,
                                     .expendBasic = "100",
                                     .expendFactor = 2});
    BuildingKeyPointCfgMgr::Instance().Add({.ID = 1, .keyPointArr = {"1", "3", "9"}});
    // Three kinds, since each island below gives its buildings the kinds 1 to 3 by index.
    for (int kind = 1; kind <= 3; ++kind) BuildingCfgMgr::Instance().Add({.ID = kind, .type = 1});

    for (int island = 1; island <= 9; ++island) {
        IslandCfgMgr::Instance().Add({.ID = island,
                                      .seaAreaId = 1,
                                      .rewardId = 1,
                                      .taskCount = 2,
                                      .incomeMultiple = island == 9 ? "5" : "1",
                                      .mapRes = "1"});
        for (int index = 1; index <= 3; ++index) {
            // The id joins island and index, so building 3 of island 9 is 9003. The coins come to
            // 100, 150 and 200 for the three buildings.
            BuildingInfoCfgMgr::Instance().Add({.ID = island * 1000 + index,
                                                .buildingId = index,
                                                .financialId = 1,
                                                .autoProducePirateLevel = 3,
                                                .coins = std::to_string(50 + 50 * index),
                                                .coinBasic = "0",
                                                .keyPointId = 1});
        }
        // A first row that hands out nothing; tests of tasks put their own in its place.
        IslandTaskCfgMgr::Instance().Add({.ID = island * 100 + 1, .islandId = island, .index = 1});
    }
}

// Cards 2 to 7 differ in type alone: 7 has type 2 and the others type 1, which is what sets
// kSoldier apart from kCaptain.
void AddCardTables() {
    for (int id = 2; id <= 7; ++id) {
        CardCfgMgr::Instance().Add({.ID = id,
                                    .contry = 1,
                                    .quality = 1,
                                    .type = id == 7 ? 2 : 1,
                                    .starGroup = 1,
                                    .levelGroup = 1});
    }
    CardStarCfgMgr::Instance().Add({.ID = 11001,
                                    .star = 1,
                                    .quality = 1,
                                    .reqDetail = {0, 0, 0, 0, 0},
                                    .produce = "2",
                                    .power = 1,
                                    .maxLevel = 20});
    // One row for each level up to the star's maxLevel of 20; raise the two together.
    for (int level = 1; level <= 20; ++level) {
        CardLevelCfgMgr::Instance().Add({.ID = 100000 + level,
                                         .level = level,
                                         .produce = "1",
                                         .power = 1,
                                         .hp = 1,
                                         .costRum = "1"});
    }
    CardTalentSlotCfgMgr::Instance().Add({.ID = "1"});
}

}  // namespace

void SmallWorld::SetUp() {
    Clock::UseVirtual(kNoon);
    AddBuildingTables();
    AddCardTables();
    // Reward 1 is the one that all nine islands name. Its three lists run in parallel: the first
    // entries are the rum, the second the diamonds.
    RewardCfgMgr::Instance().Add(
        {.ID = 1,
         .propId = {int(PropType::Rum), int(PropType::Diamond)},
         .num = {std::to_string(kRumPerTask), std::to_string(kDiamondsPerTask)},
         .param = {0, 0}});

    // The managers exist only from here on, and those below take their part of the user's record,
    // so this call must come before them.
    Game::CreateManagers();
    UserVo& record = Game::user->Data();
    Game::cardCombinationMgr->Init(record.cardCombinationVo);
    Game::cardsMgr_->Init(record.ownedCardVos, true);
    Game::avatarMgr->Init();
    Game::midasMgr->Init(record.midasVo);
    Game::battleStage->Init(record.battleStageVo);
    // The small tables lack most of the cards that a full game has.
    Log::TakeErrors();
    // Comes after the log is emptied, so an error while landing still fails the test in TearDown.
    Land(1);
}

// The old buildings and tasks go before the new island is set up. The stage is stored in the
// user's record as well as passed on, so the two agree.
void SmallWorld::Land(int stage) {
    Game::buildingMgr->Clear();
    Tasks().Clear();
    Game::user->SetStage(stage);
    Game::islandMgr->InitIsland(stage, StageType::Normal);
}

// The index must be that of a building on the landed island, 1 to 3, as the result is used
// unchecked.
std::shared_ptr<Building> SmallWorld::Open(int index) {
    const auto building = Game::buildingMgr->GetBuildingByIndex(index);
    building->SetUnLockBuilding(true);
    return building;
}

// Levels are added, not set: level 3 adds 2 to the level 1 that a new card has, and the default
// adds 0.
std::shared_ptr<Card> SmallWorld::Hire(int cardId, int level) {
    Game::cardsMgr()->AddCard(cardId, 1);
    const auto card = Game::cardsMgr()->GetCardById(cardId);
    card->AddLevel(level - 1);
    return card;
}

std::shared_ptr<Building> SmallWorld::OpenAutomatic() {
    const auto building = Open(1);
    building->AppointManager(Hire(kCaptain, 3)->GetId());
    return building;
}

// Adds the difference, which is negative when the purse must shrink: from 500 to 200 it adds -300.
void SmallWorld::SetCoins(const BigDouble& coins) {
    Game::user->AddCoin(coins - Game::user->Coin());
}

int SmallWorld::TaskKind(TaskType type, int subType, bool recounts) {
    // Type 12 with subtype 3 gives 1203. Subtypes must stay below 100, or two kinds could share an
    // id: 1 with 100 and 2 with 0 both give 200.
    const int id = int(type) * 100 + subType;
    TaskTypeCfgMgr::Instance().Add(
        {.ID = id, .taskType = int(type), .taskSubType = subType, .totalType = recounts ? 2 : 1});
    return id;
}
