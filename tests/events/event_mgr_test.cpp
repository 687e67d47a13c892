/*
 * Drives the event manager through its calendar by moving a virtual clock and reading the event
 * back. The fixture has one event running before a test body begins, so a test that needs other
 * windows or tables clears the records, changes the tables and calls Restart. Clock::Advance jumps
 * in one step, while Tick goes second by second and lets the manager act. Coins, rum and cards
 * belong to the event between Enter and Leave, and to the player outside.
 */
#include "events/event_mgr.h"

#include "app/user_vo.h"
#include "config/event_tables.h"
#include "events/event_trick_mgr.h"
#include "events/event_vo.h"
#include "events/event_world.h"
#include "islands/boost/boost_mgr.h"
#include "islands/island_vo.h"
#include "islands/midas/midas_mgr.h"
#include "net/mail/mail_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_manager.h"

namespace {

using Events = EventWorld;

// Returns the live record by reference, so clearing it empties what the next Restart reads.
// Without that, Restart would find the event that SetUp has already started.
EventMgrVo& Records() {
    return Game::user->EventMgrVo();
}

// The type is the one SetUp describes, so such a window shares the island and milestones of
// peach_1. The casts are needed because braces refuse to narrow int64_t to int.
void AddWindow(const std::string& id, int64_t start, int64_t end) {
    EventCfgMgr::Instance().Add({.ID = id,
                                 .type = "peach",
                                 .startTime = static_cast<int>(start),
                                 .endTime = static_cast<int>(end)});
}

}  // namespace

// The calendar

TEST_F(Events, StartFromTheSixthIslandAndOnlyOneAtATime) {
    Records().eventVoDict.Clear();
    Land(EventMgr::LevelLimit - 1);
    Restart();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FALSE(Game::eventMgr->GetComingSoonInfo());

    AddWindow("peach_2", Start(), End());  // Open too, but listed later.
    Land(EventMgr::LevelLimit);
    Game::eventMgr->StageChange();
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Records().eventVoDict.Count(), 1);
    // A new event starts with one coin, which later sums include: 1 + 5 gives the 6 below, while
    // an event built anew would read 1 again.
    EXPECT_EQ(Running()->GetCoin(), 1);
    EXPECT_EQ(Running()->cardsMgr->GetOwnedCount(), 1);

    // A second look keeps the running event as it is.
    EventBase* running = Running();
    Running()->AddCoin(5);
    Game::eventMgr->StageChange();
    EXPECT_EQ(Running(), running);
    EXPECT_EQ(Running()->GetCoin(), 6);
}

TEST_F(Events, AFutureWindowIsCountedDownAndOpensOnTime) {
    Records().eventVoDict.Clear();
    EventCfgMgr::Instance().Clear();
    AddWindow("later", End(), End() + Clock::kDay);
    Restart();
    ASSERT_TRUE(Game::eventMgr->GetComingSoonInfo());
    EXPECT_EQ(Game::eventMgr->GetComingSoonInfo()->Time, End());

    // Stops one second short of the start. The first tick lands exactly on startTime and leaves
    // the window closed; the second, at startTime + 1, opens it and ends the countdown.
    Clock::Advance(End() - Clock::NowSeconds() - 1);
    Tick();
    EXPECT_EQ(Game::eventMgr->GetEventBase("later"), nullptr);
    Tick();
    EXPECT_NE(Game::eventMgr->GetEventBase("later"), nullptr);
    EXPECT_FALSE(Game::eventMgr->GetComingSoonInfo());
}

TEST_F(Events, ARecordWhoseWindowTheTablesLackRestsWithItsIslandUntilTheWindowReturns) {
    Enter();
    Running()->AddCoin(50);
    Leave();
    // A copy and not a pointer, because the row has to outlive the Clear below and go back in
    // later with the same times.
    const EventCfg window = *EventCfgMgr::Instance().GetDataByID(kEventId);

    EventCfgMgr::Instance().Clear();
    // This window is open right now, so the null below shows that the resting record holds the
    // place, not that the calendar is empty.
    AddWindow("peach_next", Start(), End());
    Restart();
    EXPECT_EQ(Game::eventMgr->GetRunningEvent(), nullptr) << "it rests, and holds back the next";
    EXPECT_TRUE(Records().eventVoDict.ContainsKey(kEventId));
    EXPECT_TRUE(Game::user->islandVos().ContainsKey(kEventIsland));

    EventCfgMgr::Instance().Add(window);
    Restart();
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetCoin(), 51);
    EXPECT_TRUE(Game::user->islandVos().ContainsKey(kEventIsland));
}

TEST_F(Events, ARecordWhoseWindowTheTablesLackIsDroppedWithItsIslandOnceItWouldHaveEnded) {
    Enter();
    Leave();
    EventCfgMgr::Instance().Clear();
    // Thirty-one days is far past the three that the window lasted. The end has to be noticed
    // although the row that gave it is gone.
    Clock::Advance(31 * Clock::kDay);
    Restart();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(Records().eventVoDict.IsEmpty());
    EXPECT_FALSE(Game::user->islandVos().ContainsKey(kEventIsland));
}

// The event's own economy

TEST_F(Events, OnTheirIslandCoinsRumCardsAndDoublingAreTheEventsOwn) {
    SetCoins(500);
    Game::user->AddRum(40);
    Enter();
    ASSERT_TRUE(Game::IsEventStage());
    EXPECT_EQ(Game::user->Coin(), 1);
    EXPECT_EQ(Game::user->Rum(), 0);
    EXPECT_EQ(Game::cardsMgr(), Running()->cardsMgr.get());
    EXPECT_TRUE(Game::cardsMgr()->IsCardUnlocked(kEventCard));
    Game::midasMgr->GetMidas().AddLeftTime();
    EXPECT_GT(Running()->GetDataVo().midasVo->endTime, 0);

    // The purse goes 1 + 149 - 100 = 50. Milestones count earnings alone: the starting coin is
    // left out and spending takes nothing back, which gives 149.
    Game::user->AddCoin(149);
    Game::user->AddCoin(-100);
    Game::rewardMgr->ApplyReward(RewardData(PropType::Rum, 7.0), "test");
    EXPECT_EQ(Running()->GetCoin(), 50);
    EXPECT_EQ(Running()->MileStoneCoin(), 149);
    EXPECT_EQ(Running()->GetRum(), 7);

    Leave();
    EXPECT_EQ(Game::user->Coin(), 500);
    EXPECT_EQ(Game::user->Rum(), 40);
    EXPECT_EQ(Game::cardsMgr(), Game::cardsMgr_);
    EXPECT_EQ(Running()->GetDataVo().totalEntryNum, 1);
}

TEST_F(Events, TheFreeBuildingOfTheIslandIsItsSpecialOne) {
    const auto ownCaptain = Hire(kCaptain);
    EXPECT_TRUE(Game::buildingMgr->GetBuildingByIndex(2)->CheckCardIsCanManagerBuild(*ownCaptain));
    Enter();
    // An event's captains must also be good at the building, which this one is at none.
    const auto eventCaptain = Game::cardsMgr()->GetCardById(kEventCard);
    EXPECT_FALSE(
        Game::buildingMgr->GetBuildingByIndex(2)->CheckCardIsCanManagerBuild(*eventCaptain));
    const auto special = Game::buildingMgr->GetBuildingByIndex(1);
    EXPECT_TRUE(special->IsSpecailBuilding());
    // GetSpecialBuilding gives a raw pointer, so it is compared while the building stands and has
    // to be null after Leave has cleared the buildings.
    EXPECT_EQ(Game::eventMgr->GetSpecialBuilding(), special.get());
    Leave();
    EXPECT_EQ(Game::eventMgr->GetSpecialBuilding(), nullptr);
}

TEST_F(Events, EventPropsGoToTheRunningEventFromAnyIsland) {
    // The player is on their own island here, without Enter. A fractional amount is cut, not
    // rounded: 2.7 boosts give a count of 2.
    Game::rewardMgr->ApplyReward(RewardData(PropType::EventBoost20x1Hour, 2.7), "mail");
    Game::rewardMgr->ApplyReward(RewardData(PropType::EventPeachCityRecruitTicket, 3.0), "mail");
    Game::rewardMgr->ApplyReward(RewardData(PropType::EventCasinoTrick, 4.0, 7), "mail");
    ASSERT_EQ(Running()->boostMgr->GetOwnedBoosts().size(), 1u);
    EXPECT_EQ(Running()->boostMgr->GetOwnedBoosts()[0]->count, 2);
    EXPECT_EQ(
        Running()->bagMgr->GetSinglePropByType(PropType::EventPeachCityRecruitTicket)->Count(), 3);
    EXPECT_EQ(Running()->GetDataVo().trickPropCountDict.Get("7"), 4);
    EXPECT_EQ(Game::bagMgr->GetSinglePropByType(PropType::EventPeachCityRecruitTicket)->Count(), 0);

    // Lucky stars belong to a slot machine, and there is none.
    Game::rewardMgr->ApplyReward(RewardData(PropType::EventCasinoLuckyStar, 3.0), "mail");
    EXPECT_EQ(Running()->bagMgr->GetSinglePropByType(PropType::EventCasinoLuckyStar)->Count(), 0);

    // With neither record nor window, Restart leaves no running event. The two grants after it
    // carry no check of their own: the test passes if they return although there is no event to
    // receive them.
    Records().eventVoDict.Clear();
    EventCfgMgr::Instance().Clear();
    Restart();
    Game::rewardMgr->ApplyReward(RewardData(PropType::EventBoost2x3Day, 1.0), "mail");
    Game::rewardMgr->ApplyReward(RewardData(PropType::EventCasinoTrick, 1.0, 7), "mail");
}

// Milestones

TEST_F(Events, MilestonesAreReachedByEarningsUpToTheCap) {
    // The index counts from 0 and points at the milestone being worked on, while GetRewardStatus
    // takes levels counted from 1. With targets of 100, 200 and 300, earning 150 moves the index
    // to 1, which is level 2.
    EventBase& event = *Running();
    EXPECT_EQ(event.GetMileStoneIndex(), 0);
    EXPECT_FALSE(event.GetLastMileStoneReward());
    event.AddCoin(150);
    EXPECT_EQ(event.GetMileStoneIndex(), 1);
    EXPECT_EQ(event.GetMileStoneLevel(), 2);
    EXPECT_EQ(event.GetRewardStatus(1, false), RewardState::CanCollect);
    EXPECT_EQ(event.GetRewardStatus(2, false), RewardState::Locked);
    EXPECT_EQ(event.GetRewardStatus(1, true), RewardState::Locked);
    EXPECT_EQ(event.GetRewardStatus(1, true, true), RewardState::CanCollect);
    EXPECT_FLOAT_EQ(event.GetProgressByIndex(0), 1);
    // Progress is measured from zero, not from the milestone before: 150 / 200 = 0.75, where the
    // step from 100 to 200 would give 0.5. A milestone after the current one shows 0, not 150 /
    // 300.
    EXPECT_FLOAT_EQ(event.GetProgressByIndex(1), 0.75f);
    EXPECT_FLOAT_EQ(event.GetProgressByIndex(2), 0);
    EXPECT_EQ(event.GetLastMileStoneReward()->propNum, 1);

    int progressChanges = 0;
    Owner listener;
    event.On(EventBase::Event::MileStoneProgressChange,
             EventHandler(&listener, [&] { ++progressChanges; }));
    // 150 + 5000 is cut to the cap of 1000, and the index stops at 2, the last of three. One more
    // coin leaves the total at 1000 yet still tells the listener, hence two changes for two gains.
    event.AddCoin(5000);
    event.AddCoin(1);
    EXPECT_EQ(event.MileStoneCoin(), 1000);
    EXPECT_EQ(event.GetMileStoneIndex(), 2);
    EXPECT_TRUE(event.IsFinishedAllMileStone());
    EXPECT_EQ(progressChanges, 2);  // Every gain after the last milestone counts again.
}

TEST_F(Events, MilestoneRewardsAreClaimedOnceAndTheAdvancedOnesAfterPurchase) {
    EventBase& event = *Running();
    // 250 coins reach levels 1 and 2. These lists merge rewards of one kind: 1 + 2 becomes a
    // single entry of 3 diamonds, and 10 + 20 a single entry of 30.
    event.AddCoin(250);
    const int diamonds = Game::user->AdCounter();
    EXPECT_EQ(event.GetCanClaimBasicMilestoneRewards(),
              RewardList{RewardData(PropType::Diamond, 3.0)});
    EXPECT_TRUE(event.GetCanClaimAdvMilestoneRewards(false).empty());
    EXPECT_EQ(event.GetBuyAdvImmediatelyRewards(), RewardList{RewardData(PropType::Diamond, 30.0)});

    EXPECT_TRUE(event.ClaimReward(1, false));
    EXPECT_FALSE(event.ClaimReward(1, false));
    EXPECT_FALSE(event.ClaimReward(1, true));
    EXPECT_EQ(Game::user->AdCounter(), diamonds + 1);

    event.BuyAdv();
    EXPECT_EQ(event.GetRewardStatus(2, true), RewardState::CanCollect);
    RewardList reached, ahead;
    event.GetAdvLevelRewards(reached, ahead);
    EXPECT_EQ(reached, RewardList{RewardData(PropType::Diamond, 60.0)});
    EXPECT_EQ(ahead, RewardList{});
    // The claim-all pays what is left of both tracks once: 2 on the basic one, 10 and 20 on the
    // advanced one.
    EXPECT_EQ(event.ClaimAllMilestoneRewards().size(), 3u);
    EXPECT_EQ(Game::user->AdCounter(), diamonds + 1 + 2 + 10 + 20);
    EXPECT_EQ(event.GetRewardStatus(2, false), RewardState::Collected);
    EXPECT_EQ(event.GetRewardStatus(2, true), RewardState::Collected);
    EXPECT_TRUE(event.ClaimAllMilestoneRewards().empty());
    EXPECT_EQ(Game::user->AdCounter(), diamonds + 1 + 2 + 10 + 20);
}

TEST_F(Events, ATrackForLaterIslandsLeavesAnEmptyOne) {
    EventMileStoneCfgMgr::Instance().Clear();
    // The row asks for island 20, beyond the one SetUp lands on, so it is left out of the track.
    // An index of -1 then stands for no current milestone, and the calls below have to cope with
    // it.
    EventMileStoneCfgMgr::Instance().Add({.ID = "late",
                                          .group = "peach_basic",
                                          .minStage = 20,
                                          .level = 1,
                                          .coin = "100",
                                          .rewardType = int(PropType::Diamond),
                                          .rewardCount = 1});
    Records().eventVoDict.Clear();
    Restart();
    EventBase& event = *Running();
    EXPECT_EQ(event.GetMileStoneIndex(), -1);
    EXPECT_FALSE(event.HasAdvMileStoneDatas());
    event.AddCoin(500);
    EXPECT_FALSE(event.GetLastMileStoneReward());
    EXPECT_FLOAT_EQ(event.GetProgressByIndex(-1), 0);
    EXPECT_EQ(event.GetRewardStatus(1, false), RewardState::Locked);
}

// Mails and the end

TEST_F(Events, DailyMailsComeAllAtOnceToALatecomerAndRunOutBeforeTheEnd) {
    Records().eventVoDict.Clear();
    Clock::Advance(2 * Clock::kDay + 1);
    Restart();
    Tick();
    const auto& mails = Game::mailMgr->GetAllMails();
    ASSERT_EQ(mails.size(), 3u);
    // New mails go to the front, so the back holds the first day's. Expiry is staggered: the first
    // mail runs out 60 seconds before the end, the third 180.
    EXPECT_EQ(mails.back()->title, "t1");
    EXPECT_EQ(mails.back()->expiredTs, End() - 60);
    EXPECT_EQ(mails.front()->expiredTs, End() - 180);
    EXPECT_EQ(mails.front()->rewards, RewardList{RewardData(PropType::Rum, 5.0)});
    Tick(10);
    EXPECT_EQ(Game::mailMgr->GetAllMails().size(), 3u);
}

TEST_F(Events, AnEndWithNothingToClaimRemovesEventAndIsland) {
    Enter();
    Running()->AddCoin(50);
    Leave();
    // Two seconds short of the end. The first tick reaches End() - 1 and changes nothing; the
    // second reaches End() and takes the event, its record and its island together.
    Clock::Advance(End() - Clock::NowSeconds() - 2);
    Tick();
    ASSERT_NE(Running(), nullptr);
    EXPECT_TRUE(Game::user->islandVos().ContainsKey(kEventIsland));
    Tick();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(Records().eventVoDict.IsEmpty());
    EXPECT_FALSE(Game::user->islandVos().ContainsKey(kEventIsland));
    EXPECT_EQ(Game::eventMgr->GetCurEvent()->GetEventType(), "");
}

TEST_F(Events, AnEndWithRewardsWaitsForTheClaimAndEndsOnce) {
    Running()->AddCoin(150);
    // The handle turns false when the event is destroyed, which tells an event that has ended and
    // waits for its claim from one that is gone.
    const Handle<EventBase> held(Running());
    int removals = 0;
    Owner listener;
    Game::eventMgr->On(EventMgr::Event::RemoveEventBase,
                       EventHandler(&listener, [&] { ++removals; }));

    Clock::Advance(End() - Clock::NowSeconds());
    Tick(5);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsEnded());

    held->ClaimReward(1, false);
    // Two requests before one tick must count as one: the event goes in that tick, and the
    // listener hears of it once.
    Game::eventMgr->AddRemoveEvent(*held);
    Game::eventMgr->AddRemoveEvent(*held);
    Tick();
    EXPECT_FALSE(held);
    EXPECT_EQ(removals, 1);

    // Another window may start now; this one is over and never comes back.
    Restart();
    EXPECT_EQ(Running(), nullptr);
}

TEST_F(Events, TheClaimAtTheEndPaysTheTracksAndTheAdvancedOneOnlyIfBought) {
    const auto claimAtEnd = [](bool isBought) {
        Records().eventVoDict.Clear();
        // The lambda runs twice and the first run leaves the clock past the end, so it is wound
        // back to the start before the event is made.
        Clock::UseVirtual(Start());
        Restart();
        Running()->AddCoin(250);
        Running()->ClaimReward(1, false);
        EXPECT_EQ(Running()->ClaimEndRewards(), RewardList{});  // Not before the end.
        if (isBought) Running()->BuyAdv();
        Clock::Advance(End() - Clock::NowSeconds());
        Tick(3);
        // The reached advanced rewards hold the end back, bought or not.
        EXPECT_NE(Running(), nullptr);
        // Read after the early claim, so that 1 diamond is outside the sum. Level 2 of the basic
        // track is left with 2, and the bought track adds 10 + 20.
        const int diamonds = Game::user->AdCounter();
        const RewardList granted = Running()->ClaimEndRewards();
        Tick();
        EXPECT_EQ(Running(), nullptr);
        EXPECT_EQ(Game::user->AdCounter(), diamonds + (isBought ? 2 + 30 : 2));
        return granted.size();
    };
    // This list is not merged: level 2 of the basic track makes one entry, and the two reached
    // advanced levels make it three.
    EXPECT_EQ(claimAtEnd(false), 1u);
    EXPECT_EQ(claimAtEnd(true), 3u);
}

// Tricks

TEST_F(Events, TricksRiseWithPropsAndActOnTheBuildingsTheyServe) {
    // Building 0 stands for the ordinary buildings and 1 for the special one, as the booster
    // checks below show. The first entries of effectLevel and nextLevelExp belong to level 1: a
    // factor of 1.2 for 10 props.
    const auto addTrick = [](std::string id, int buildingId, int produce, int cost) {
        EventTrickCfgMgr::Instance().Add({.id = std::move(id),
                                          .eventTag = "peach",
                                          .buildingId = buildingId,
                                          .produce = produce,
                                          .cost = cost,
                                          .effectLevel = {1.2f, 1.5f, 2},
                                          .nextLevelExp = {10, 20, 30}});
    };
    addTrick("1", 0, 1, 0);
    addTrick("2", 0, 0, 1);
    addTrick("3", 1, 1, 0);
    Records().eventVoDict.Clear();
    Restart();
    Enter();
    EventTrickMgr& tricks = Game::eventMgr->GetEventTrickMgr();
    ASSERT_EQ(tricks.EventTrickDatas().size(), 3u);
    EventTrickData& produce = *tricks.GetEventTrickData(1);
    EventTrickData& cost = *tricks.GetEventTrickData(2);
    const auto ordinary = Open(2);
    const BigDouble base = ordinary->GetBaseIncomeCoin();
    EXPECT_EQ(ordinary->GetIncomeCoin(), base);

    // Level 1 costs 10 props and level 2 costs 20, so 30 pay for both upgrades of trick 1 and
    // leave none. The 10 for trick 2 buy its level 1.
    tricks.AddTrickProp(1, 30);
    tricks.AddTrickProp(2, 10);
    tricks.UpgradeTrick(produce);
    tricks.UpgradeTrick(produce);
    tricks.UpgradeTrick(cost);
    EXPECT_EQ(produce.GetLevel(), 2);
    EXPECT_EQ(produce.GetOwnCount(), 0);
    EXPECT_FALSE(produce.IsCanUpgrade());
    EXPECT_EQ(Running()->GetDataVo().trickLevelDict.Get("1"), 2);

    // The literals have to be float: 1.2f widened to double is not 1.2, and these comparisons are
    // exact.
    EXPECT_EQ(ordinary->GetIncomeCoin(), base * BigDouble(1.5f));
    EXPECT_EQ(ordinary->GetExpendCoin(), ordinary->GetBaseExpendCoin() / BigDouble(1.2f));
    Game::midasMgr->GetMidas().AddLeftTime();
    EXPECT_EQ(ordinary->GetIncomeCoin(), base * BigDouble(1.5f) * 2);
    // The booster carries the tricks alone. Doubling is on by now, yet produce stays at 1.5,
    // because the income applies its factor of 2 separately.
    const BuildingBooster booster = tricks.GetBuildingBooster(*ordinary, nullptr);
    EXPECT_EQ(booster.produce, BigDouble(1.5f));
    EXPECT_EQ(booster.costRate, BigDouble(1.2f));
    EXPECT_EQ(booster.timeRate, 1);
    const auto special = Game::buildingMgr->GetBuildingByIndex(1);
    // Trick 1 does not reach the special building, and trick 3, which serves it, is still at level
    // 0, so the factor stays 1.
    EXPECT_EQ(tricks.GetBuildingBooster(*special, nullptr).produce, 1);

    // Level 3 takes 30 of the 40 props. Some are left over, but at the top level no further
    // upgrade is offered.
    tricks.AddTrickProp(1, 40);
    tricks.UpgradeTrick(produce);
    EXPECT_TRUE(produce.IsMaxLevel());
    EXPECT_EQ(produce.GetLevelExp(3), 30);
    EXPECT_FALSE(produce.IsCanUpgrade());
}
