/*
 * Plays the casino event through a booted game and checks what the slot machine takes, draws, pays
 * and saves, and also the event's shop draw, end rewards, tasks, boosts and score board. Enter
 * does the shared setup: it boots a player, moves the clock into an event window, goes to the
 * event island and buys a hall. Tests then usually pin the outcome by rewriting row weights, set
 * the star count, spin, and compare the balances before and after. The config tables and the
 * reward multiplier are global, so a test sets the ones it depends on. The tests on kills enter
 * the game inside an earlier run and boot again to read what was saved, while the board tests run
 * against a server of their own.
 */
#include <unistd.h>
#include <algorithm>
#include <map>
#include <set>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "cards/cards_mgr.h"
#include "config/event_tables.h"
#include "config/task_tables.h"
#include "engine/draw/image.h"
#include "engine/scene/scene.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_rank_vo.h"
#include "events/event_shop_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/event_vo.h"
#include "events/slot/slot_machine.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/offline/ui/offline_reward_dialog.h"
#include "islands/task/task.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "map/building_info_view.h"
#include "net/client/server_api.h"
#include "platform/http.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/tools.h"
#include "support/game_test.h"
#include "support/odds.h"
#include "support/test_server.h"

namespace {

// The prop that a spin takes as its stake: five of them at multiplier 1, fifteen at multiplier 3.
constexpr auto kStar = PropType::EventCasinoLuckyStar;

/// On the casino's island, an hour into its first week of 2027, at the island that opens events.
class Casino : public GameTest {
protected:
    void SetUp() override { Enter(); }

    // Kept apart from SetUp so that CasinoKilled can run the same steps inside an earlier run
    // instead of before the test body.
    void Enter() {
        const EventCfg* week = nullptr;
        UserVo record;
        record.stage = EventMgr::LevelLimit;
        Boot(record);
        // The first slot window in table order that starts after kStartTime is taken; the check on
        // week passes over later matches.
        for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
            if (window.type == ConstDefine::EventSlot && window.startTime > kStartTime && !week)
                week = &window;
        }
        ASSERT_NE(week, nullptr);
        // The difference lands exactly on the window's start, and the extra hour puts the clock
        // inside it. A window 7200 seconds after kStartTime gives a jump of 7200 seconds plus one
        // hour.
        Clock::Advance(double(week->startTime - kStartTime) + Clock::kHour);
        Play(2);
        event = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventSlot);
        ASSERT_NE(event, nullptr);
        Game::eventMgr->GotoEvent(event->GetId());
        // The stage has to have changed before the hall is bought below, because Game::buildingMgr
        // is asked for a hall of the event's island.
        ASSERT_TRUE(PlayUntil([] { return Game::IsEventStage(); }));
        Play(1);
        // A hall of coins beside the casino's chips, so that every face pays something.
        ASSERT_TRUE(Game::buildingMgr->GetBuildingByIndex(2)->Buy());
        // The multiplier is static, so a value of 3 set by one test would still hold in the next
        // test of the same process.
        SlotConfig::RewardMul = 1;
    }

    static double Stars() {
        return Game::eventMgr->GetBagMgr()->GetSinglePropByType(kStar)->Count();
    }
    // Replaces the count rather than adding to it, so tests know the exact balance before a spin.
    static void SetStars(double count) {
        Game::eventMgr->GetBagMgr()->GetSinglePropByType(kStar)->SetCount(count);
    }
    /// Only these rows are ever drawn, with these weights.
    static void OnlyRows(const std::map<int, int>& weights) {
        // The rows are copied first, because Add writes to the same table that the iterators walk.
        std::vector<EventGamblingCfg> rows(EventGamblingCfgMgr::Instance().Dict().begin(),
                                           EventGamblingCfgMgr::Instance().Dict().end());
        for (EventGamblingCfg& row : rows) {
            // A row that the map leaves out gets weight 0, so {{0, 1}} makes row 0 the only
            // possible draw. Each call sets every row again, so nothing of an earlier call's
            // weights remains.
            row.weight = weights.contains(row.ID) ? weights.at(row.ID) : 0;
            EventGamblingCfgMgr::Instance().Add(row);
        }
    }
    // Sums the owned count over all tricks. A trick payout picks its kind at random, so only the
    // total can be predicted.
    static int TrickProps() {
        int props = 0;
        for (EventTrickData& trick : Game::eventMgr->GetEventTrickMgr().EventTrickDatas()) {
            props += trick.GetOwnCount();
        }
        return props;
    }

    // Null until Enter has found the event, so the helpers that use it must not be called earlier.
    EventBase* event = nullptr;
    // The display amounts belong to this object and change only on OnRefresh, whereas the
    // multiplier behind them is shared by all machines.
    SlotConfig machine;
};

}  // namespace

TEST_F(Casino, TheCasinoIsTheFreeBuildingAndEveryHallHasACaptain) {
    Building* casino = Game::eventMgr->GetSpecialBuilding();
    ASSERT_NE(casino, nullptr);
    EXPECT_EQ(casino->Index(), 1);
    EXPECT_EQ(machine.GetItemCount(), 5);
    for (const auto& hall : Game::buildingMgr->Buildings()) {
        // The casino itself is left out: the captain rule is checked for the other halls only.
        if (hall->IsSpecailBuilding()) continue;
        bool isRun = false;
        // One owned card that can manage the hall is enough, since isRun stays true once it has
        // been set.
        for (const auto& card : Game::cardsMgr()->OwnedCards()) {
            isRun = isRun || hall->CheckCardIsCanManagerBuild(*card);
        }
        EXPECT_TRUE(isRun) << hall->GetName();
    }
}

TEST_F(Casino, ASpinTakesItsStakeOrNothing) {
    // One star short of the stake of 5, so the spin must be refused and the four stars must stay.
    SetStars(4);
    EXPECT_FALSE(machine.Spin());
    EXPECT_EQ(Stars(), 4);

    SlotConfig::RewardMul = 3;
    // Exactly one stake at multiplier 3, as 3 * 5 = 15. The spin empties the purse, and the next
    // one must be refused.
    SetStars(15);
    OnlyRows({{0, 1}});  // coins alone, so that no stars come back
    const auto spin = machine.Spin();
    ASSERT_TRUE(spin);
    EXPECT_EQ(Stars(), 0);
    EXPECT_FALSE(machine.Spin());
}

TEST_F(Casino, TheOutcomeRowDecidesTheFaces) {
    // Triples only through rows 3 and up; rows 5, 7 and 6 are three of faces 0, 1 and 2.
    const std::vector<std::pair<int, std::vector<int>>> triples = {
        {3, {3, 3, 3}}, {4, {4, 4, 4}}, {5, {0, 0, 0}}, {6, {2, 2, 2}}, {7, {1, 1, 1}}};
    // Rows 3 and up give fixed faces, so one call for each is enough. The rows below them may vary
    // in order, hence the repeated draws that follow.
    for (const auto& [row, faces] : triples) EXPECT_EQ(SlotConfig::FacesOf(row), faces) << row;
    for (int draw = 0; draw < 30; ++draw) {
        auto pairOfCoins = SlotConfig::FacesOf(0);
        // Sorted because the position of the odd face is not part of the rule: {2, 0, 0} and {0,
        // 2, 0} both count as a pair of coins.
        std::ranges::sort(pairOfCoins);
        EXPECT_EQ(pairOfCoins, (std::vector<int>{0, 0, 2}));
        auto pairOfChips = SlotConfig::FacesOf(2);
        std::ranges::sort(pairOfChips);
        EXPECT_EQ(pairOfChips, (std::vector<int>{0, 2, 2}));
        // Only the single diamond is fixed here. The other two faces may be anything that leaves
        // exactly one face 1 and no triple.
        const auto diamond = SlotConfig::FacesOf(1);
        EXPECT_EQ(std::ranges::count(diamond, 1), 1);
        EXPECT_FALSE(SlotSpin{.faces = diamond}.IsTriple());
    }
}

TEST_F(Casino, ASpinDrawsEachRowAsOftenAsItsWeightAndARowOfWeightZeroNever) {
    // The row, read back from the faces that it shows.
    const auto rowOf = [](std::vector<int> faces) {
        std::ranges::sort(faces);
        // Triples must be sorted out first: {1, 1, 1} also contains face 1 and would otherwise be
        // read as row 1 instead of row 7.
        if (SlotSpin{.faces = faces}.IsTriple()) return SlotConfig::TripleRow(faces[0]);
        if (std::ranges::count(faces, 1) > 0) return 1;
        // Only faces 0 and 2 can be left here, so the number of 2s tells the pairs apart: {0, 0,
        // 2} has one and is row 0, {0, 2, 2} has two and is row 2.
        return std::ranges::count(faces, 2) == 1 ? 0 : 2;
    };
    // Rows of weight 0 lead, where a pick that is off by one draws them.
    const std::map<int, int> fixture = {{0, 0}, {1, 0}, {2, 3}, {3, 1}, {6, 2}};
    OnlyRows(fixture);
    // Read back from the table rather than taken from the fixture, so that rows the fixture leaves
    // out are expected too, with weight 0. The weights add up to 6, so 1000 spins should give
    // about 500 of row 2, 167 of row 3 and 333 of row 6.
    std::map<int, double> weights;
    for (const EventGamblingCfg& row : EventGamblingCfgMgr::Instance().Dict()) {
        weights[row.ID] = row.weight;
    }
    constexpr int kSpins = 1000;
    // The stakes for all spins are put in beforehand, because value() throws if a spin is refused
    // for lack of stars.
    SetStars(SlotConfig::SpinCost() * kSpins);
    ExpectOdds([&] { return rowOf(machine.Spin().value().faces); }, weights, kSpins);
}

TEST_F(Casino, SinglesPayTheirFacesAndTheRowsOfTheFirstThreeNeverMakeATriple) {
    OnlyRows({{0, 50}, {1, 0}, {2, 20}, {5, 0}});
    // Forty stakes of 5 at multiplier 1, so no spin in the loop can be refused.
    SetStars(5 * 40);
    for (int spin = 0; spin < 40; ++spin) {
        const auto result = machine.Spin();
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->IsTriple());
        // A spin without a triple pays once for each reel, in reel order, even when two reels show
        // the same face.
        ASSERT_EQ(result->payouts.size(), 3u);
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(result->payouts[reel].reel, reel);
            // With true, GetCount takes a face and gives the amount for a single; with false it
            // takes an outcome row and gives the amount for a triple.
            EXPECT_EQ(result->payouts[reel].reward.propNum,
                      machine.GetCount(result->faces[reel], true));
        }
    }
}

TEST_F(Casino, DiamondFacesShowTwoHundredAStarWhileTriplesPayTheRow) {
    EXPECT_EQ(machine.GetDisplayCount(1), "x200");
    EXPECT_EQ(machine.GetCount(1, true), 200);
    SlotConfig::RewardMul = 3;
    EXPECT_EQ(machine.GetDisplayCount(1), "x200");  // read again only once refreshed
    machine.OnRefresh();
    EXPECT_EQ(machine.GetDisplayCount(1), "x600");
    // The first entry of rewardCounts is the amount at the casino's starting key point, before the
    // multiplier. GetCount applies the multiplier at once, without the refresh that the display
    // text needs.
    const double tripleRow = EventGamblingCfgMgr::Instance().GetDataByID(7)->rewardCounts[0];
    EXPECT_EQ(machine.GetCount(7, false), 3 * tripleRow);

    const int diamonds = Game::user->AdCounter();
    OnlyRows({{7, 1}});
    SetStars(15);
    const auto spin = machine.Spin();
    ASSERT_TRUE(spin && spin->IsTriple());
    // A triple makes one payout for the whole line, not one for each reel, so the diamonds rise by
    // 3 * tripleRow just once.
    ASSERT_EQ(spin->payouts.size(), 1u);
    EXPECT_EQ(Game::user->AdCounter(), diamonds + 3 * tripleRow);
}

TEST_F(Casino, NoSpinAtTheLowestStakePaysMoreDiamondsThanADayOfPlay) {
    // A free player earns about this many a day from everything but the casino, once a day; three
    // times a day, some 170.
    constexpr int kDiamondsADayOfPlay = 130;
    // The rows that can really be drawn are gathered before the loop below, because OnlyRows
    // overwrites the weights they are chosen by.
    std::vector<int> drawn;
    size_t keyPoints = 0;
    for (const EventGamblingCfg& row : EventGamblingCfgMgr::Instance().Dict()) {
        if (row.weight > 0) drawn.push_back(row.ID);
        keyPoints = std::max(keyPoints, row.rewardCounts.size());
    }
    ASSERT_FALSE(drawn.empty());
    Building& casino = *Game::eventMgr->GetSpecialBuilding();
    for (;;) {
        for (const int row : drawn) {
            OnlyRows({{row, 1}});
            // Exactly one stake at multiplier 1, set again for each row so that earlier winnings
            // play no part.
            SetStars(5);
            const int diamonds = Game::user->AdCounter();
            ASSERT_TRUE(machine.Spin());
            EXPECT_LE(Game::user->AdCounter() - diamonds, kDiamondsADayOfPlay)
                << "row " << row << " at key point " << casino.GetKeyPointIndex();
        }
        const int keyPoint = casino.GetKeyPointIndex();
        // Runs through the key points until the longest list of amounts is used up. With five
        // amounts, key point 4 still leads to an upgrade, while key point 5 is played and then
        // ends the loop.
        if (keyPoint >= static_cast<int>(keyPoints)) break;
        while (casino.GetKeyPointIndex() == keyPoint) casino.UpdgradeBuilding(1);
    }
}

TEST_F(Casino, TheCasinosKeyPointRaisesEveryAmount) {
    Building& casino = *Game::eventMgr->GetSpecialBuilding();
    const double before = machine.GetCount(3, false);
    const std::string shown = machine.GetDisplayCount(2);
    while (casino.GetKeyPointIndex() < 5) casino.UpdgradeBuilding(1);
    EXPECT_GT(machine.GetCount(3, false), before);
    // The amount that would be paid has already risen, but the text keeps its old value until
    // OnRefresh reads it again.
    EXPECT_EQ(machine.GetDisplayCount(2), shown);
    machine.OnRefresh();
    EXPECT_NE(machine.GetDisplayCount(2), shown);
}

TEST_F(Casino, ARandomTrickTriplePaysSingleTricksOfAnyKind) {
    OnlyRows({{4, 1}});
    SetStars(5);
    const int props = TrickProps();
    const auto spin = machine.Spin();
    ASSERT_TRUE(spin);
    const double amount = machine.GetCount(4, false);
    // The row's amount is rounded up to whole tricks, one payout for each: an amount of 2.5 would
    // give three payouts.
    ASSERT_EQ(spin->payouts.size(), static_cast<size_t>(std::ceil(amount)));
    for (const auto& payout : spin->payouts) {
        EXPECT_EQ(payout.reward.propType, PropType::EventCasinoTrick);
        EXPECT_GE(payout.reward.param, 1);
        EXPECT_LE(payout.reward.param, SlotConfig::kTrickIds);
    }
    // The total rises by one for each payout, which shows that each of them was credited as a
    // single trick.
    EXPECT_EQ(TrickProps(), props + static_cast<int>(spin->payouts.size()));
}

TEST_F(Casino, TheTutorialsLastLineGivesTheFirstSpin) {
    SetStars(0);
    // Starting from no stars, the grant must equal one stake exactly, neither less nor more.
    Game::eventMgr->EventGuideEnded();
    EXPECT_EQ(Stars(), SlotConfig::SpinCost());
}

// A spin is paid the moment it is made: a game killed while the reels turn keeps both the stake
// and the payout.
class CasinoKilled : public Casino {
protected:
    // Left empty because the casino has to be entered within EarlierRun; the test body boots the
    // game again afterwards.
    void SetUp() override {}
};

TEST_F(CasinoKilled, ASpinIsPaidAndSavedBeforeTheReelsStop) {
    EarlierRun([&] {
        Enter();
        OnlyRows({{3, 1}});  // three stars pay more stars
        // One stake exactly, so the count saved after the spin should be the payout alone. With a
        // payout of 20 the record must say 20; 25 would mean that the stake had not been saved.
        SetStars(5);
        ASSERT_TRUE(machine.Spin());
        KillNow();
    });
    Boot();
    // Read from the loaded user record, so the check is on what was saved rather than on a count
    // worked out after the boot.
    const auto& events = Game::user->EventMgrVo().eventVoDict;
    ASSERT_EQ(events.Count(), 1);
    double stars = 0;
    for (const auto& prop : events.Values().front()->bagPropVos) {
        if (prop->type == kStar) stars = prop->count;
    }
    const double paid = EventGamblingCfgMgr::Instance().GetDataByID(3)->rewardCounts[0];
    EXPECT_EQ(stars, paid);
}

TEST_F(CasinoKilled, TheEndClaimIsPaidOnceAndOutlastsAKill) {
    // The expected total crosses the kill in a file. If the file is missing, it reads as an empty
    // string, which no number matches, so the test fails.
    const auto expected = folder.Path() / "expected_diamonds";
    EarlierRun([&] {
        Enter();
        event->SetMyRank(2);
        Game::islandMgr->GotoNormalStage(false);
        ASSERT_TRUE(PlayUntil([] { return !Game::IsEventStage(); }));
        // One second past the countdown, so that the event is over when its rewards are claimed.
        Clock::Advance(double(event->GetEndCountdown()) + 1);
        // Saved a moment before, as play does, so that only the claim's own save can keep it.
        Game::user->Save();
        const int diamonds = Game::user->AdCounter();
        const RewardList paid = event->ClaimEndRewards();
        ASSERT_FALSE(paid.empty());
        EXPECT_GT(Game::user->AdCounter(), diamonds);
        WriteFileAtomically(expected, std::to_string(Game::user->AdCounter()));
        KillNow();
    });
    Boot();
    EXPECT_EQ(std::to_string(Game::user->AdCounter()), ReadFile(expected).value_or(""));
    // Gives the booted game time to deal with the ended event. The total is compared again
    // afterwards, to show that those frames paid nothing more.
    Play(2);
    EXPECT_EQ(Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventSlot), nullptr)
        << "the claimed event has gone, with nothing left to claim again";
    EXPECT_EQ(std::to_string(Game::user->AdCounter()), ReadFile(expected).value_or(""));
}

TEST_F(Casino, ADrawThatThePurseDoesNotCoverTakesNothing) {
    const auto& pools = event->eventShopMgr->ShopRecruits();
    ASSERT_EQ(pools.size(), 2u);
    EevntShopRecruit& chest = *pools.back();
    ASSERT_FALSE(chest.IsFree());
    const RecruitInfo order = chest.SingleOrder();
    ASSERT_EQ(order.propType, PropType::Coin);
    const BigDouble coins = event->GetCoin();
    const int drawn = chest.TotalNum();
    EXPECT_FALSE(Recruit::CanPay(order));
    // Called although CanPay said no, to show that DoRecruit itself refuses: neither the coins nor
    // the number of draws may change.
    chest.DoRecruit(order, 1);
    EXPECT_EQ(event->GetCoin(), coins);
    EXPECT_EQ(chest.TotalNum(), drawn);

    // Adds exactly the price, so a paid draw must bring the purse back to the balance noted
    // earlier.
    event->AddCoin(order.expendCount);
    chest.DoRecruit(order, 1);
    EXPECT_EQ(event->GetCoin(), coins);
    EXPECT_EQ(chest.TotalNum(), drawn + 1);
    Log::TakeErrors();  // the reveal has no screen to open on
}

TEST_F(Casino, TheEndPaysThePlaceOnTheBoardWithTheMilestones) {
    event->SetMyRank(2);
    const auto second = event->GetRankRewards(2);
    ASSERT_GE(second.size(), 2u);
    Game::islandMgr->GotoNormalStage(false);
    ASSERT_TRUE(PlayUntil([] { return !Game::IsEventStage(); }));
    Clock::Advance(double(event->GetEndCountdown()) + 1);
    const int diamonds = Game::user->AdCounter();
    const RewardList paid = event->ClaimEndRewards();
    EXPECT_EQ(paid.size(), second.size());
    // The first entry of the rank's rewards is taken to be the diamonds, and its propNum must be
    // the whole rise. A further entry that paid diamonds would break this check.
    EXPECT_EQ(Game::user->AdCounter(), diamonds + second.front().propNum);
}

TEST_F(Casino, ASpinCountsItsStakeForTheKeysTask) {
    // The key's task of spins counts what the machine reports: the stake of each spin.
    BigDouble counted = 0;
    // Declared after counted and therefore destroyed before it, so the owner of the handler is
    // gone before the counter that the handler captures by reference.
    Owner listener;
    Game::islandMgr->taskManager->On(
        TaskEvent::Gambling, EventHandler(&listener, [&](const IEventParam* param) {
            // An event without a parameter, or with one of another type, adds nothing.
            if (const auto* stake = param ? param->As<BigDouble>() : nullptr) counted += *stake;
        }));
    SlotConfig::RewardMul = 3;
    SetStars(15);
    OnlyRows({{0, 1}});
    ASSERT_TRUE(machine.Spin());
    // The report carries the multiplier, not the stars: 15 stars are spent, and the task counts 3.
    EXPECT_EQ(counted, 3);
    EXPECT_TRUE(TaskTypeCfgMgr::Instance().GetDataByID(1019));
}

TEST_F(Casino, TheMachinesTaskPaysABoostThatLightsItsRowAndRaisesTheIncome) {
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    // The island's tasks come one at a time: the two first halls, then the machine's spins.
    const auto claimFinished = [&tasks] {
        std::vector<RewardData> paid;
        // Walks a copy, because a claim may change the manager's own list. A task that appears
        // through a claim is left for the next call, which is why the test claims after each step.
        for (const auto& task : std::vector(tasks.Tasks())) {
            if (!task->IsFinished()) continue;
            const auto rewards = tasks.Claim(task);
            if (rewards) paid.insert(paid.end(), rewards->begin(), rewards->end());
        }
        return paid;
    };
    // Claims what the hall bought in Enter has finished, so that the task for the next hall can
    // come up.
    claimFinished();
    event->AddCoin(1000);
    ASSERT_TRUE(Game::buildingMgr->GetBuildingByIndex(3)->Buy());
    claimFinished();
    SetStars(15);
    OnlyRows({{0, 1}});
    // Three stakes of 5 use up the 15 stars, and row 0 pays none back.
    for (int spin = 0; spin < 3; ++spin) ASSERT_TRUE(machine.Spin());
    const std::vector<RewardData> paid = claimFinished();
    ASSERT_NE(std::ranges::find(paid, PropType::EventBoost10x1Hour, &RewardData::propType),
              paid.end());

    // The boost waits in the casino's own boosts, not the game's, until it is used.
    BoostMgr& boosts = *event->boostMgr;
    EXPECT_TRUE(Game::boostMgr->GetOwnedBoosts().empty());
    const auto owned = boosts.GetOwnedBoosts();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned.front()->type, PropType::EventBoost10x1Hour);
    Building& hall = *Game::buildingMgr->GetBuildingByIndex(2);
    // Taken before the boost is used, as the base that the factor of 10 is measured against.
    const BigDouble income = hall.GetIncomeCoin();
    boosts.UseBoost(owned.front());
    // Using a boost takes it out of the owned list; from then on it shows only as an active row.
    EXPECT_TRUE(boosts.GetOwnedBoosts().empty());
    const auto rows = boosts.GetActiveBoosts();
    const auto lit = std::ranges::find_if(rows, [](const BoostItemVo& row) {
        return row.IsActiveAt(Tools::GetSystemTimeInSeconds());
    });
    ASSERT_NE(lit, rows.end());
    EXPECT_EQ(lit->mul, 10);
    EXPECT_EQ(hall.GetIncomeCoin(), income * 10);
}

TEST_F(Casino, EveryBoostRowButTheAdvertsIsPaidByATaskOfTheCasino) {
    // The x2 row is the advert's; each other row of the boost dialog lights with a boost that a
    // task of the casino pays.
    BoostMgr& boosts = *event->boostMgr;
    // Rows are told apart by their multiplier, so two rows with the same one count as a single
    // entry.
    std::set<int> shown;
    for (const BoostItemVo& row : boosts.GetActiveBoosts()) shown.insert(row.mul);
    for (const IslandTaskCfg* row : TaskMgr::GetIslandTaskCfgs(event->GetIslandId())) {
        for (const RewardData& reward : Game::rewardMgr->ParseReward(row->task0_reward)) {
            // The boost is switched on directly, without finishing the task, since the question is
            // only which rows the tasks' rewards can light.
            if (IsEventBoost(reward.propType)) boosts.ActiveBoost(reward.propType);
        }
    }
    boosts.OnMidasAddTwoHours();
    std::set<int> lit;
    for (const BoostItemVo& row : boosts.GetActiveBoosts()) {
        if (row.IsActiveAt(Tools::GetSystemTimeInSeconds())) lit.insert(row.mul);
    }
    // A row that neither a task nor the advert lights is missing from lit and makes the sets
    // differ.
    EXPECT_EQ(lit, shown);
}

TEST_F(Casino, TheWelcomeBackShowsTheCasinosCoinBesideItsCoinsAndItsChipsBesideTheChips) {
    // The icon that stands beside a sum in its strip.
    const auto iconBeside = [](const Node& dialog, const char* sum) {
        // Relies on the layout of the strip: the icon is the first child of the node that holds
        // the sum.
        const Image* icon = dialog.Find(sum)->Parent()->Children().front()->Get<Image>();
        // A missing image or sprite gives "none" instead of a null access, so the comparison fails
        // with a readable value.
        return icon && icon->ShownSprite() ? icon->ShownSprite()->path : std::string("none");
    };
    Game::user->SetStage(OfflineRewardMgr::UnLockStage);
    // Emptied halls each fill one batch while the player is away.
    Game::buildingMgr->CollectAllCoins();
    Game::islandMgr->OnEnterBackground();
    // The clock moves between the background and foreground calls, so the two hours count as time
    // away.
    Clock::Advance(2 * Clock::kHour);
    Game::islandMgr->OnEnterForeground();
    Play(1);
    const auto* dialog = UIPage::FindPage<OfflineRewardMultipleDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(iconBeside(*dialog->GetNode(), "textRewardCount"), event->GetResPath() + "/coin");
    EXPECT_EQ(iconBeside(*dialog->GetNode(), "textRewardCount1"),
              event->GetResPath() + "/OfflineRumRewardIcon");
}

TEST_F(Casino, TheCasinosPlateMarksItAsTheBuildingOfTheCasinosChips) {
    const BuildingInfoView* plate = nullptr;
    for (const BuildingInfoView* view : Scene::World()->GetAllInChildren<BuildingInfoView>()) {
        // Plates are matched by building index, and the test fails below if none belongs to the
        // casino.
        if (view->GetBuildingIndex() == Game::eventMgr->GetSpecialBuilding()->Index()) plate = view;
    }
    ASSERT_NE(plate, nullptr);
    const Image* mark = plate->GetNode()->Find("specailIconGo")->Get<Image>();
    ASSERT_TRUE(mark && mark->ShownSprite());
    EXPECT_EQ(mark->ShownSprite()->path, event->GetResPath() + "/rum");
}

/// The casino with its board on a server of its own.
struct CasinoOnAServer : Casino {
    // Done in the constructor because the test framework runs it before SetUp, and the options
    // must be in place when Enter boots the game.
    CasinoOnAServer() {
        options.offline = false;
        options.serverUrl = server.url;
        // The server knows the casino's board as the game's tables have it.
        server.options.loadRules = [this] {
            // Starts from a copy of the server's own rules and replaces only the boards, so the
            // other rules stay as the test server set them.
            server::GameRules rules = server.rules;
            rules.boards = server::GameRules::FromTables().boards;
            return rules;
        };
        server.Start();
    }

    /// The score that the board holds for the player.
    double ScoreOnTheBoard() {
        // Empty until the answer arrives, which keeps a missing answer apart from a score of 0.
        // The fallback of -1 then matches no score that was earned.
        std::optional<double> score;
        Game::serverAPI->GetEventRankList(
            &asker, event->GetRankKey(), 1, 1,
            [&](const std::vector<EventRankVo>&, int64_t, double mine) { score = mine; }, {});
        // Must come before the return: the callback writes to a local variable, and the score is
        // read straight afterwards.
        Http::Settle();
        EXPECT_TRUE(score);
        return score.value_or(-1);
    }
    /// Seconds pass on the event's own beat, without frames that would earn coins.
    static void Tick(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            // The clock and the beat move together, one second at a time, so Tick(61) gives 61
            // beats; a single long jump would give only one.
            Clock::Advance(1);
            Game::eventMgr->TickPerSecond();
        }
        Http::Settle();
    }
    double Earned() const { return event->GetDataVo().mileStoneCoin.ToDouble(); }

    TestServer server;
    Owner asker;
};

TEST_F(CasinoOnAServer, TheBoardHearsTheScoreOnceAMinuteAndMissesNothingEarnedBetween) {
    Tick(61);  // past whatever the casino's first seconds sent
    // The quiet 61 seconds have used up any earlier wait, so this score goes up at once and starts
    // a new minute.
    event->AddCoin(100);
    Http::Settle();
    const double sent = Earned();
    EXPECT_EQ(ScoreOnTheBoard(), sent);

    // 30 seconds, 50 coins and 30 more seconds make 60, at which the board must still hold the old
    // score. The next second sends the 50 coins without another AddCoin to prompt it.
    Tick(30);
    event->AddCoin(50);
    Tick(30);
    EXPECT_EQ(ScoreOnTheBoard(), sent) << "a minute has not passed since the last upload";
    Tick(1);
    EXPECT_EQ(ScoreOnTheBoard(), sent + 50) << "the minute is over, and nothing was earned since";
}

TEST_F(CasinoOnAServer, AScoreWaitingForItsMinuteGoesUpWhenTheGamePausesOrQuits) {
    struct Leaving {
        const char* how;
        void (*leave)();
        // Does nothing for the quit case, which has no matching call to return with.
        void (*comeBack)();
    };
    const Leaving leavings[] = {
        {"paused", [] { Game::OnApplicationPause(true); }, [] { Game::OnApplicationPause(false); }},
        {"quit", [] { Game::OnApplicationQuit(); }, [] {}},
    };
    for (const auto& [how, leave, comeBack] : leavings) {
        // Also clears the wait left by the previous round, including its last 20 coins, so that
        // the 100 coins below go up at once.
        Tick(61);
        event->AddCoin(100);
        Tick(10);
        // Earned ten seconds after an upload, so these coins are still waiting when the game is
        // left; only the upload made on leaving can bring them to the board.
        event->AddCoin(50);
        leave();
        Http::Settle();
        EXPECT_EQ(ScoreOnTheBoard(), Earned()) << "the game was " << how << " within the minute";
        comeBack();

        event->AddCoin(20);
        Tick(10);
        // The 20 coins earned after the return must still be held back, so the board is behind by
        // exactly that amount.
        EXPECT_EQ(ScoreOnTheBoard(), Earned() - 20)
            << "the score sent as the game was " << how << " starts a new minute";
    }
}

TEST_F(CasinoOnAServer, ThePlaceOnTheIslandFollowsTheScoreThatTheBoardHolds) {
    // The island's panel and the board read one place; each score that reaches the board asks
    // for it again, so that neither waits for the board to be opened.
    WirePlayer rival = server.Join("rival");
    // The rival's score goes straight to the server under the same board key, and must be there
    // before the player's first upload for the place to come out as 2.
    rival.Call<message::ActivityRankUpdate>(
        fmt::format("type: '{}' score: 1000", event->GetRankKey()));
    Tick(61);
    event->AddCoin(500);
    Http::Settle();
    EXPECT_EQ(event->MyRank(), 2) << "behind the rival";

    // Brings the player to at least 1500 against the rival's 1000. The place changes only after
    // the 61 seconds, because the upload that asks for it has to wait out its minute.
    event->AddCoin(1000);
    Tick(61);
    EXPECT_EQ(event->MyRank(), 1) << "past the rival once the minute's score went up";
}
