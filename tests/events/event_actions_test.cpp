/*
 * Plays through what a player can do in a timed event and checks when each action is allowed, what
 * it costs and whether it survives the game being killed. The first test works on one event
 * directly. The others bring the clock to the casino's week and mostly hand tables of cases to the
 * checkers of CheckedActions: a case prepares the record, arranges the state, performs the action,
 * and may look at what remains. Since arranging opens the event, prices, limits and goods are
 * looked up by functions called later, not when the table is built.
 */
#include "base/clock.h"
#include "base/numbers.h"
#include "config/event_tables.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/event_shop_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/event_world.h"
#include "islands/boost/boost_mgr.h"
#include "shell/const_define.h"
#include "support/checked_actions.h"

namespace {

using EventActions = EventWorld;

TEST_F(EventActions, AMilestoneIsReachedAtItsTargetExactlyAndPaidOnce) {
    EventBase& event = *Running();
    // The second milestone stands at 200, so 199 is the largest count that must still be refused.
    event.AddCoin(199);
    ExpectRefused([&] { return event.ClaimReward(2, false); }, "a coin short of the second");
    event.AddCoin(1);
    ExpectAllowedTimes(1, [&] { return event.ClaimReward(2, false); });
    ExpectRefused([&] { return event.ClaimReward(3, false); }, "the third not reached");
    ExpectRefused([&] { return event.ClaimReward(1, true); }, "the advanced track not bought");
    // Milestones are numbered from 1 and this track has three, so 4 and 0 are the nearest numbers
    // outside it.
    ExpectRefused([&] { return event.ClaimReward(4, false); }, "beyond the track");
    ExpectRefused([&] { return event.ClaimReward(0, false); }, "before the track");
}

/// The casino's first week, from the island that opens events.
struct RunningEventActions : CheckedActions {
    // Goes into the record before the game boots from it, so events are open to this player from
    // the start.
    static void AtTheEventsIsland(UserVo& record) { record.stage = EventMgr::LevelLimit; }
    // Finds a casino window in the event table, moves the clock into it and plays on until the
    // event is there. It returns nothing because ASSERT_NE can only be used in a void function.
    static void ToTheCasinosWeek() {
        const EventCfg* week = nullptr;
        for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
            // Takes the first match in the table's order, and only a window that has yet to start,
            // since the clock can only be advanced to it.
            if (window.type == ConstDefine::EventSlot && window.startTime > kStartTime && !week)
                week = &window;
        }
        ASSERT_NE(week, nullptr);
        // The distance is counted from kStartTime, so call this while the clock still stands near
        // there, before a test lets much time pass. The extra hour lands inside the window, not on
        // its edge.
        Clock::Advance(double(week->startTime - kStartTime) + Clock::kHour);
        Play(2);
        ASSERT_NE(Casino(), nullptr);
    }
    // Asks the manager each time. A pointer kept from before a restart would belong to the game
    // that was killed. Null while no casino event runs.
    static EventBase* Casino() {
        return Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventSlot);
    }
    static void FirstMilestoneReached() {
        ToTheCasinosWeek();
        // Exactly the first target, so the first milestone is due with nothing to spare.
        Casino()->AddCoin(Casino()->EventMileStoneDatas().front().TargetCoin());
    }
    static constexpr PropType kBoost = PropType::EventBoost20x10Min;
    static void BoostEarned() {
        ToTheCasinosWeek();
        Casino()->boostMgr->AddBoost(kBoost, 1);
    }
    // Plays a second first so that a game just started again can bring its event up. Without an
    // event the answer is -1, so a lost event cannot pass for a boost that was used up.
    static int BoostsOwned() {
        Play(1);
        return Casino() ? int(Casino()->boostMgr->GetOwnedBoosts().size()) : -1;
    }
    // The first good that costs something, or null if the shop has none; the sale below asserts
    // that there is one.
    static EventCoinShopData* PricedGood() {
        for (EventCoinShopData& good : Casino()->eventCoinShopMgr->CoinShopDatas()) {
            if (!good.IsFree()) return &good;
        }
        return nullptr;
    }
    // Only a good that can be had free right now. It turns null once the good is bought and its
    // wait runs, and the test of a kill relies on that.
    static EventCoinShopData* FreeGood() {
        for (EventCoinShopData& good : Casino()->eventCoinShopMgr->CoinShopDatas()) {
            if (good.IsCanFreeBuy()) return &good;
        }
        return nullptr;
    }
    /// The coin shop's free good and the shop's free box, due or not.
    static EventCoinShopData* AFreeGood() {
        // Asks IsFree, not IsCanFreeBuy: a good still waiting is returned too, so a refusal comes
        // from Buy itself and not from finding no good.
        for (EventCoinShopData& good : Casino()->eventCoinShopMgr->CoinShopDatas()) {
            if (good.IsFree()) return &good;
        }
        return nullptr;
    }
    static EevntShopRecruit* FreeBox() {
        for (const auto& pool : Casino()->eventShopMgr->ShopRecruits()) {
            if (pool->IsFree()) return pool.get();
        }
        return nullptr;
    }
};

TEST_F(RunningEventActions, ClaimsPurchasesFreeGoodsAndBoostsOutlastAKillStraightAfter) {
    // Serves two cases, since claiming the first milestone alone and claiming all that are due
    // must leave the same mark on it.
    const auto firstPaid = [] {
        Play(1);
        ASSERT_NE(Casino(), nullptr);
        EXPECT_EQ(Casino()->GetRewardStatus(1, false), RewardState::Collected);
    };
    ExpectEachKept({
        {.what = "a milestone",
         .record = AtTheEventsIsland,
         .arrange = FirstMilestoneReached,
         .act = [] { return Casino()->ClaimReward(1, false); },
         .expectKept = firstPaid},
        {.what = "every milestone due",
         .record = AtTheEventsIsland,
         .arrange = FirstMilestoneReached,
         .act = [] { return !Casino()->ClaimAllMilestoneRewards().empty(); },
         .expectKept = firstPaid},
        {.what = "the advanced track",
         .record = AtTheEventsIsland,
         .arrange = FirstMilestoneReached,
         .act =
             [] {
                 // The call gives no result to pass on, so the case reports success here and
                 // leaves the proof to IsTokenActive after the restart.
                 Casino()->BuyAdv();
                 return true;
             },
         .expectKept =
             [] {
                 Play(1);
                 ASSERT_NE(Casino(), nullptr);
                 EXPECT_TRUE(Casino()->IsTokenActive());
             }},
        {.what = "a free good of the coin shop",
         .record = AtTheEventsIsland,
         .arrange = ToTheCasinosWeek,
         .act =
             [] {
                 EventCoinShopData* good = FreeGood();
                 // With no free good due this is false, so a missing good counts as a failed
                 // action and not as a crash.
                 return good && good->Buy();
             },
         .expectKept =
             [] {
                 Play(1);
                 ASSERT_NE(Casino(), nullptr);
                 // Had the purchase been lost in the kill, the good would be free again and found
                 // here.
                 EXPECT_EQ(FreeGood(), nullptr) << "its wait runs";
             }},
        {.what = "a boost earned",
         .record = AtTheEventsIsland,
         .arrange = ToTheCasinosWeek,
         .act =
             [] {
                 Casino()->boostMgr->AddBoost(kBoost, 1);
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(BoostsOwned(), 1); }},
        {.what = "a boost used",
         .record = AtTheEventsIsland,
         .arrange = BoostEarned,
         .act =
             [] {
                 // at(0) throws if arranging left no boost, so the case cannot go by without using
                 // one.
                 Casino()->boostMgr->UseBoost(Casino()->boostMgr->GetOwnedBoosts().at(0));
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(BoostsOwned(), 0); }},
    });
}

TEST_F(RunningEventActions, AnEventsPackGoesToTheStoreUpToItsLimit) {
    // Looked up on each call, because the casino exists only once the case has been arranged.
    const auto pack = [] { return Casino()->eventPackMgr->EventPackDatas().front(); };
    // The limit is a function for the same reason: it is read from the pack's own configuration
    // after the event has opened.
    ExpectEachAllowedTimes({
        {.what = "an event's pack",
         .record = AtTheEventsIsland,
         .arrange = ToTheCasinosWeek,
         .allowed = [&] { return pack()->GetDataCfg().timeLimit; },
         .act = [&] { return PaidInStore([&](auto onPaid) { pack()->Purchase(onPaid); }); }},
    });
}

TEST_F(RunningEventActions, ACoinShopsPricedGoodIsSoldForItsDiamondsAndNotOneLess) {
    ExpectEachSoldForItsPrice({
        {.what = "a priced good of the coin shop",
         .record = AtTheEventsIsland,
         .arrange =
             [] {
                 ToTheCasinosWeek();
                 ASSERT_NE(PricedGood(), nullptr);
             },
         .price = [] { return PricedGood()->GetPrice(); },
         .act = [] { return PricedGood()->Buy(); }},
    });
}

TEST_F(RunningEventActions, ACoinShopsFreeGoodWaitsItsTimeAndComesTenTimesADay) {
    UserVo record;
    AtTheEventsIsland(record);
    // This test steps through the waits by hand, so it boots the game itself instead of leaving
    // that to a table of cases.
    Boot(record);
    ToTheCasinosWeek();
    EventCoinShopData* good = FreeGood();
    ASSERT_NE(good, nullptr);
    ASSERT_TRUE(good->Buy());
    ExpectRefused([&] { return good->Buy(); }, "while its wait runs");
    ExpectRefused([&] { return good->BuyAll(); }, "all of them while the wait runs");
    // One was bought above, so one less than the day's maximum is left. Each try clears the wait
    // first, which leaves the daily count as the only limit.
    ExpectAllowedTimes(EventCoinShopData::FreePreDayMaxCount - 1, [&] {
        good->SetLastBuyTime(0);  // as an advert does
        return good->Buy();
    });
    // With the wait cleared once more, the refusal can only come from the day's count.
    good->SetLastBuyTime(0);
    ExpectRefused([&] { return good->BuyAll(); }, "all of them with none left today");
}

// What the player does in an event is written by the record's beat within seconds, or at once; a
// change left to idle progress would wait for the minute and be undone by a kill before it.
TEST_F(RunningEventActions, EveryPlayersActionOutlastsAKillSecondsLater) {
    ExpectEachKeptSecondsLater({
        {.what = "a trick raised a level",
         .record = AtTheEventsIsland,
         .arrange =
             [] {
                 ToTheCasinosWeek();
                 EventTrickData& trick = Casino()->eventTrickMgr->EventTrickDatas().at(0);
                 // Gives exactly the props that the next level costs, so the upgrade is just
                 // possible and must leave none over. The trick's id is text and has to be parsed;
                 // value() throws if it is not a number.
                 Casino()->eventTrickMgr->AddTrickProp(ParseInt(trick.GetId()).value(),
                                                       trick.GetLevelExp(trick.GetLevel()));
                 ASSERT_TRUE(trick.IsCanUpgrade());
             },
         .act =
             [] {
                 EventTrickMgr& tricks = *Casino()->eventTrickMgr;
                 const int level = tricks.EventTrickDatas().at(0).GetLevel();
                 tricks.UpgradeTrick(tricks.EventTrickDatas().at(0));
                 // The level is read again from the manager and compared with the one before, so
                 // an upgrade that did nothing counts as a failed action.
                 return tricks.EventTrickDatas().at(0).GetLevel() == level + 1;
             },
         .expectKept =
             [] {
                 Play(1);
                 ASSERT_NE(Casino(), nullptr);
                 const EventTrickData& trick = Casino()->eventTrickMgr->EventTrickDatas().at(0);
                 // The trick began at level 0, so one kept upgrade makes it 1. Level and props are
                 // checked together: saving only one of them would give a free level or lose the
                 // props.
                 EXPECT_EQ(trick.GetLevel(), 1);
                 EXPECT_EQ(trick.GetOwnCount(), 0) << "its props spent";
             }},
    });
}

TEST_F(RunningEventActions, AFreeBoxOrGoodComesBackAtTheEndOfItsWaitAndNotASecondSooner) {
    // Each case names its own wait, taken from the constant the game uses, so changing the
    // interval needs no change here. A box or good that cannot be found makes the action false,
    // which counts as a refusal.
    ExpectEachDueAtItsTime({
        {.what = "the shop's free box",
         .record = AtTheEventsIsland,
         .arrange = ToTheCasinosWeek,
         .wait = [] { return int64_t(EevntShopRecruit::freeInterval); },
         .act = [] { return FreeBox() && FreeBox()->DrawForFree(); }},
        {.what = "the coin shop's free good",
         .record = AtTheEventsIsland,
         .arrange = ToTheCasinosWeek,
         .wait = [] { return int64_t(EventCoinShopData::FreeInterval); },
         .act = [] { return AFreeGood() && AFreeGood()->Buy(); }},
    });
}

}  // namespace
