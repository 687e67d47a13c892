#include "base/clock.h"
#include "cards/cards_mgr.h"
#include "config/event_tables.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "shell/const_define.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

class PeachFair : public GameTest {
protected:
    /// Into the first fair of 2027, at the island that opens the events.
    void SetUp() override {
        const EventCfg* fair = nullptr;
        UserVo record;
        record.stage = EventMgr::LevelLimit;
        Boot(record);
        for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
            if (window.type == ConstDefine::EventPeach && window.startTime > kStartTime && !fair)
                fair = &window;
        }
        ASSERT_NE(fair, nullptr);
        Clock::Advance(double(fair->startTime - kStartTime) + Clock::kHour);
        Play(2);
        event = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
        ASSERT_NE(event, nullptr);
        Game::eventMgr->GotoEvent(event->GetId());
        ASSERT_TRUE(PlayUntil([] { return Game::IsEventStage(); }));
        Play(1);
    }

    EventBase* event = nullptr;
};

}  // namespace

TEST_F(PeachFair, EveryStallHasACaptainOfTheFairWhoCanRunIt) {
    const auto stalls = Game::buildingMgr->Buildings();
    ASSERT_GE(stalls.size(), 2u);
    for (const auto& stall : stalls) {
        if (stall->IsSpecailBuilding()) continue;
        bool isRun = false;
        for (const auto& card : Game::cardsMgr()->OwnedCards()) {
            isRun = isRun || stall->CheckCardIsCanManagerBuild(*card);
        }
        EXPECT_TRUE(isRun) << stall->GetName();
    }
}

TEST_F(PeachFair, OpensWithOneCoinWhichBuysTheFirstStall) {
    EXPECT_EQ(Game::user->Coin(), 1);
    EXPECT_TRUE(Game::buildingMgr->GetBuildingByIndex(1)->IsSpecailBuilding());
    EXPECT_TRUE(Game::buildingMgr->GetBuildingByIndex(2)->Buy());
    EXPECT_EQ(Game::user->Coin(), 0);
}

TEST_F(PeachFair, GoingBackAndForthKeepsOneViewOfEachKindOfBuilding) {
    const auto views = [] {
        return Game::islandMgr->IslandRoot()->GetAllInChildren<BuildingView>();
    };
    const auto CountOnTheWay = [&] {
        Game::islandMgr->GotoNormalStage(false);
        EXPECT_TRUE(PlayUntil([] { return !Game::IsEventStage() && UIPage::IsOpen("TaskPage"); }));
        Game::eventMgr->GotoEvent(event->GetId());
        EXPECT_TRUE(PlayUntil([] { return UIPage::IsOpen("EventTaskPage"); }));
        Play(3);
        return views().size();
    };
    const size_t first = CountOnTheWay();
    EXPECT_EQ(CountOnTheWay(), first);
    EXPECT_EQ(Game::buildingViewMgr->BuildingViews().size(), Game::buildingMgr->Buildings().size());
}
