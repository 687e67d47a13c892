/*
 * Checks what an event sells and teaches: coin goods, free boxes, packs and the tutorial. The
 * fixture adds its rows to the tables on top of the base event, then starts that event afresh so
 * that its managers are built with them. Purchases act on the running event's purse and cards, and
 * waits are passed by moving the clock and ticking. The last test stands apart from the fixture
 * and reads the tutorial script itself.
 */
#include "config/event_tables.h"
#include "config/recruit_tables.h"
#include "config/reward_tables.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_guide_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/event_shop_mgr.h"
#include "events/event_vo.h"
#include "events/event_world.h"
#include "rewards/recruit/recruit_vo.h"
#include "ui/guide/guide_mgr.h"
#include "ui/guide/guide_script.h"

namespace {

constexpr int kEventBox = 9;

class EventShops : public EventWorld {
protected:
    void SetUp() override {
        EventWorld::SetUp();
        EventCoinShopCfgMgr::Instance().Add({.id = "free",
                                             .eventTag = "peach",
                                             .price = 0,
                                             .propId = {int(PropType::Coin)},
                                             .num = {"30"},
                                             .param = {0}});
        EventCoinShopCfgMgr::Instance().Add({.id = "paid",
                                             .eventTag = "peach",
                                             .price = 50,
                                             .propId = {int(PropType::Coin)},
                                             .num = {"500"},
                                             .param = {0}});
        // The three lists run in parallel: entry 0 is 2000 coins, entry 1 is five boxes whose kind
        // is named by param, here kEventBox. timeLimit is the number of sales, not a time, as the
        // \"0/2\" of the pack test shows.
        EventPackageCfgMgr::Instance().Add(
            {.ID = "pack",
             .type = "peach",
             .unlockBuidingIndex = 1,
             .timeLimit = 2,
             .propId = {int(PropType::Coin), int(PropType::BoxRandomEventCardProp)},
             .num = {"2000", "5"},
             .param = {0, kEventBox}});
        BoxPropCfgMgr::Instance().Add({.ID = kEventBox, .groupType = "fair", .rewardGroup = {1}});
        // The sole row of its group, so a draw from the box is certain to give kEventCard and the
        // pack test can expect exact cards.
        BoxPropRewardCfgMgr::Instance().Add({.ID = 1,
                                             .type = "fair",
                                             .group = 1,
                                             .weight = 1,
                                             .propId = {int(PropType::Card)},
                                             .num = {"1"},
                                             .param = {kEventCard}});
        RecruitCfgMgr::Instance().Add(
            {.ID = 77, .recruitType = 1, .amount = 0, .eventType = "peach", .freeInterval = 7200});
        // The base SetUp has already started the event, before the rows above existed. Dropping
        // its record makes Restart build a new one that finds them.
        Records().eventVoDict.Clear();
        Restart();
    }

    static EventMgrVo& Records() { return Game::user->EventMgrVo(); }
    static EventCoinShopData& Good(int index) {
        return Running()->eventCoinShopMgr->CoinShopDatas().at(index);
    }
};

}  // namespace

TEST_F(EventShops, AFreeGoodReturnsEveryTwoHoursTenTimesADay) {
    Enter();
    EventCoinShopData& free = Good(0);
    ASSERT_TRUE(free.IsCanFreeBuy());
    free.Buy();
    EXPECT_EQ(Running()->GetCoin(), 31);
    EXPECT_FALSE(free.IsCanFreeBuy());
    Tick(EventCoinShopData::FreeInterval - 1);
    EXPECT_FALSE(Running()->eventCoinShopMgr->HasFree());
    Tick();
    EXPECT_TRUE(Running()->eventCoinShopMgr->HasFree());

    // An advert ends the wait, but never the day's count.
    free.BuyAll();
    // The two answers differ here: IsCanFreeBuy looks at the wait, which a last purchase at 0
    // wipes out, while HasFree also wants something left of the day's count.
    EXPECT_EQ(free.GetFreeNum(), 0);
    free.SetLastBuyTime(0);
    EXPECT_TRUE(free.IsCanFreeBuy());
    EXPECT_FALSE(Running()->eventCoinShopMgr->HasFree());
    Clock::Advance(Clock::kDay);
    Tick();
    EXPECT_EQ(free.GetFreeNum(), EventCoinShopData::FreePreDayMaxCount);
}

TEST_F(EventShops, APaidGoodCostsDiamondsAndNeverRefills) {
    // Adds the difference to whatever the player starts with, so the purse holds exactly 60. The
    // good costs 50, which leaves 10.
    Game::user->AddDiamond(60 - Game::user->AdCounter(), "test");
    Enter();
    Good(1).Buy();
    EXPECT_EQ(Game::user->AdCounter(), 10);
    EXPECT_EQ(Running()->GetCoin(), 501);
    Clock::Advance(Clock::kDay);
    Tick();
    EXPECT_EQ(Good(1).GetFreeNum(), EventCoinShopData::FreePreDayMaxCount - 1);
}

TEST_F(EventShops, FreeBoxesComeBackOnTheEventsOwnDays) {
    ASSERT_EQ(Running()->eventShopMgr->ShopRecruits().size(), 1u);
    const auto& pool = *Running()->eventShopMgr->ShopRecruits().front();
    // Away from the island nothing refills: the box waits for the visit.
    Tick();
    EXPECT_EQ(pool.GetDataVo()->refreshTime, 0);

    Clock::Advance(5 * Clock::kHour);
    Enter();
    Tick();
    // The refresh is set from the start of the event, not from the visit: entering five hours in
    // still gives Start() plus one day, and not five hours more.
    EXPECT_EQ(pool.GetDataVo()->refreshTime, Start() + Clock::kDay);
    EXPECT_TRUE(Running()->eventShopMgr->HasCanOpenFreeBox());
    EXPECT_EQ(pool.GetFreeNum(), EevntShopMgr::FreeResetMaxCount);
}

TEST_F(EventShops, PacksOpenWithBuildingsSellTheirLimitAndDrawTheirCaptains) {
    Enter();
    EventPackData& pack = *Running()->eventPackMgr->EventPackDatas().front();
    EXPECT_FALSE(pack.IsCanShow());
    // Nothing can be shown yet, but that is not the same as sold out: the pack still waits for its
    // building.
    EXPECT_FALSE(Running()->eventPackMgr->IsSoldOut());
    Open(2);  // The free one stands outside the order in which the others open.
    EXPECT_TRUE(pack.IsCanShow());
    EXPECT_TRUE(Running()->eventPackMgr->HasNewPack());

    int announcements = 0;
    Owner listener;
    Running()->eventPackMgr->On(EventPackMgr::Event::NewPackTagChange,
                                EventHandler(&listener, [&] { ++announcements; }));
    pack.ChangeNewState();
    pack.ChangeNewState();
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(Running()->eventPackMgr->HasNewPack());

    pack.BuySuccess();
    EXPECT_EQ(Running()->GetCoin(), 2001);
    // Five boxes are drawn and equal results are merged into one entry. The captain the event
    // begins with does not add to Count, so the five drawn ones read as 5.
    EXPECT_EQ(pack.GetRandomCards(), RewardList{RewardData(PropType::Card, 5.0, kEventCard)});
    EXPECT_EQ(Running()->cardsMgr->GetCardById(kEventCard)->Count(), 5);
    pack.BuySuccess();
    EXPECT_FALSE(pack.IsCanBuy());
    EXPECT_FALSE(pack.IsCanShow());
    EXPECT_EQ(pack.GetAvailableDesc(), "0/2");
    // The shop's empty tab then says so, rather than promising packs with more halls.
    EXPECT_TRUE(Running()->eventPackMgr->IsSoldOut());
}

TEST_F(EventShops, TheTutorialPlaysOncePerPlayerAcrossEvents) {
    // Lines are queued only: nobody is on screen to say them.
    GuideMgr::Instance().IsGuideing = true;
    Enter();
    // The reference is used again after Leave and Enter, since leaving the island does not end the
    // event. A part that has played stays played, and the tutorial is finished once its three
    // parts have.
    EventGuideMgr& guide = *Running()->eventGuideMgr;
    EXPECT_FALSE(guide.IsGuideFinished());
    EXPECT_TRUE(guide.CheckGuideHomePage());
    EXPECT_FALSE(guide.CheckGuideHomePage());
    EXPECT_TRUE(guide.IsCanShowCoinGuideLight("event_ZiduzoRarudove_Guide_4"));
    EXPECT_FALSE(guide.IsCanShowCoinGuideLight("event_ZiduzoRarudove_Guide_5"));
    Leave();
    Enter();
    EXPECT_FALSE(guide.CheckGuideHomePage());
    EXPECT_TRUE(guide.CheckGuideCardListPage());
    EXPECT_TRUE(guide.CheckGuideHomePage2());
    EXPECT_TRUE(guide.IsGuideFinished());
}

TEST(EventTutorials, EachPartOfTheScriptHasItsOwnFirstLine) {
    const auto parts = GuideScript::LoadParts("Guide/Events/peach.xml");
    std::set<std::string> firstLines;
    for (const char* name : {"guidePeachHome1", "guidePeachHome2", "guidePeachCardList"}) {
        ASSERT_TRUE(parts.contains(name)) << name;
        ASSERT_FALSE(parts.at(name).steps.empty()) << name;
        // The set drops repeats, so a size of 3 proves that no two parts open with the same line.
        firstLines.insert(parts.at(name).steps.front().descKey);
    }
    EXPECT_EQ(firstLines.size(), 3u);
    // The lines that light the counters carry a cue, which is what makes them heard.
    for (const auto& step : parts.at("guidePeachHome1").steps) {
        if (step.descKey.ends_with("_4") || step.descKey.ends_with("_6")) {
            EXPECT_FALSE(step.eventMsg.empty()) << step.descKey;
        }
    }
}
