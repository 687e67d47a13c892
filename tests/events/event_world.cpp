/*
 * Builds the tables of a small three-day event and moves the player in and out of it. SetUp fills
 * the tables around the current time, binds mails and bag to the user's data, and starts the event
 * manager last. After that, tests work through Restart, Tick, Enter and Leave, which share the
 * file's start time and the managers held by Game.
 */
#include "events/event_world.h"

#include "app/user_vo.h"
#include "config/event_tables.h"
#include "config/island_tables.h"
#include "config/reward_tables.h"
#include "config/task_tables.h"
#include "events/event_vo.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "net/mail/mail_mgr.h"
#include "rewards/bag/bag_mgr.h"

namespace {

// Set anew by each SetUp and read through Start(). It stays put while the clock moves, so End()
// remains a fixed point to count towards.
int64_t startTime = 0;

void AddEventIsland() {
    IslandCfgMgr::Instance().Add({.ID = EventWorld::kEventIsland,
                                  .seaAreaId = 1,
                                  .rewardId = 1,
                                  .taskCount = 2,
                                  .incomeMultiple = "1",
                                  .mapRes = "1"});
    IslandTaskCfgMgr::Instance().Add({.ID = EventWorld::kEventIsland * 100 + 1,
                                      .islandId = EventWorld::kEventIsland,
                                      .index = 1});
    for (int index = 1; index <= 3; ++index) {
        // The ids are built from the island's: building 2 becomes 1001 * 1000 + 2 = 1001002. Price
        // 0 makes building 1 the free one; the other two cost 100.
        BuildingInfoCfgMgr::Instance().Add({.ID = EventWorld::kEventIsland * 1000 + index,
                                            .buildingId = index,
                                            .financialId = 1,
                                            .autoProducePirateLevel = 3,
                                            .coins = index == 1 ? "0" : "100",
                                            .coinBasic = "0",
                                            .keyPointId = 1});
    }
}

void AddMilestones(const std::string& group, int rewardStep) {
    for (int level = 1; level <= 3; ++level) {
        // Level 2 of a group with step 10 asks for 200 coins and pays 20 diamonds. The group name
        // is part of the ID, which keeps the two tracks apart.
        EventMileStoneCfgMgr::Instance().Add({.ID = group + std::to_string(level),
                                              .group = group,
                                              .minStage = 1,
                                              .level = level,
                                              .coin = std::to_string(100 * level),
                                              .rewardType = int(PropType::Diamond),
                                              .rewardCount = rewardStep * level});
    }
}

}  // namespace

void EventWorld::SetUp() {
    SmallWorld::SetUp();
    // Has to come before the calendar row below, whose times are taken from Start() and End().
    startTime = Clock::NowSeconds();
    AddEventIsland();
    AddMilestones("peach_basic", 1);
    AddMilestones("peach_adv", 10);
    EventTypesCfgMgr::Instance().Add({.ID = "peach",
                                      .type = "peach",
                                      .cards = {kEventCard},
                                      .cardStar = 1,
                                      .cardMaxStar = 5,
                                      .islandId = kEventIsland,
                                      .cashMax = "1000",
                                      .desc = "a;b;c;d",
                                      .milestone = "peach_basic",
                                      .advancedMilestone = "peach_adv",
                                      .mailTitles = {"t1", "t2", "t3"},
                                      .mailContents = {"c1", "c2", "c3"},
                                      .mailRewardType = int(PropType::Rum),
                                      .mailRewardCount = 5});
    EventCfgMgr::Instance().Add({.ID = kEventId,
                                 .type = "peach",
                                 .startTime = static_cast<int>(Start()),
                                 .endTime = static_cast<int>(End())});
    for (const PropType bagged :
         {PropType::EventPeachCityRecruitTicket, PropType::EventCasinoLuckyStar}) {
        PropCfgMgr::Instance().Add({.ID = int(bagged)});
    }
    Game::mailMgr->Init(Game::user->Data().mailVo);
    Game::bagMgr->Init(Game::user->Data().bagPropVos);
    // Landing comes before the restart because the manager starts no event for a player below
    // LevelLimit.
    Land(EventMgr::LevelLimit);
    Restart();
}

void EventWorld::Restart() {
    Game::eventMgr->Init();
}

// The clock moves before the manager looks, so one tick from End() - 1 acts at End(). Stepping by
// single seconds lets the manager see each of them.
void EventWorld::Tick(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        Clock::Advance(1);
        Game::eventMgr->TickPerSecond();
    }
}

// Needs a running event, since Running() is dereferenced. The old island's buildings and tasks are
// cleared first, and InitIsland comes last, when the event is current and doubling time is already
// bound to its data.
void EventWorld::Enter() {
    Game::buildingMgr->Clear();
    Tasks().Clear();
    Game::eventMgr->EntryEvent(kEventId);
    Game::midasMgr->Init(Running()->GetDataVo().midasVo);
    Game::islandMgr->InitIsland(kEventIsland, StageType::EventType);
}

// Undoes Enter: doubling time goes back to the player's own record, and the normal island is set
// up after the event has been quit.
void EventWorld::Leave() {
    Game::buildingMgr->Clear();
    Tasks().Clear();
    Game::midasMgr->Init(Game::user->MidasVo());
    Game::eventMgr->QuitEvent();
    Game::islandMgr->InitIsland(Game::user->Stage(), StageType::Normal);
}

int64_t EventWorld::Start() {
    return startTime;
}
