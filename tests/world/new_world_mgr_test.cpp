/*
 * Follows the stages of the new world through their life: opening with the voyage's island,
 * holding rewards while played, paying out at home, restarting, rolling over with the day and
 * coming back after a kill. A test boots a game at a chosen island, then either writes into a
 * stage's record or sails there and plays. The manager keeps the current stage, which NextToStage
 * works from, so tests set it first. The stage moves between its states, and its record holds the
 * coins, talents, key points and unclaimed rewards that the tests compare.
 */
#include "world/new_world/new_world_mgr.h"

#include <unistd.h>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "cards/card.h"
#include "config/world_tables.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/island_vo.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_manager.h"
#include "support/game_test.h"
#include "support/odds.h"
#include "ui/ui_page.h"
#include "world/new_world/new_world_building.h"
#include "world/new_world/new_world_stage.h"
#include "world/new_world/new_world_vo.h"

namespace {

// The stages that follow are kFirst + 1 and kFirst + 2; they open with the islands 15, 16 and 17
// in turn.
constexpr int kFirst = NewWorldMgr::StartNewWorldStageId;

/// A booted game on the voyage's island `stage`, where the new world has opened.
struct NewWorld : GameTest {
    NewWorldMgr& BootAt(int stage, bool isSVip = false) {
        UserVo record;
        record.stage = stage;
        if (isSVip) record.sVip.isGmOpen = true;
        Boot(record);
        return *Game::newWorldMgr;
    }

    // The id must be that of an existing stage, as the result is used unchecked.
    static NewWorldStage& Stage(int id) { return *Game::newWorldMgr->GetNewWorldStageById(id); }
    // Ask again after a restart or a rollover instead of keeping the reference, since the record
    // may have been replaced by then.
    static NewWorldStageVo& Record(int id) { return *Stage(id).GetDataStageVo(); }

    /// Sails to the stage's island, as its entry dialog does.
    static void Enter(int id) {
        // The current stage is set before sailing, so that the manager and the island agree on
        // arrival.
        Game::newWorldMgr->SetCurNewWorldStage(Game::newWorldMgr->GetNewWorldStageById(id));
        Game::islandMgr->GotoNewWorldStage(id, {});
        // Sailing takes time, here at most 10 s. A failed ASSERT leaves this helper but not the
        // test that called it.
        ASSERT_TRUE(PlayUntil([&] { return Game::islandMgr->IsNewWorldModel(); }, 10));
    }
    static void GoHome() {
        Game::islandMgr->GotoNormalStage(false);
        ASSERT_TRUE(PlayUntil([] { return Game::islandMgr->IsNormalModel(); }, 10));
    }
    /// Counts the island's tasks done without playing them.
    static void CompleteTasks(int count) {
        for (int n = 0; n < count; ++n) {
            // Read again on each pass, because finishing a task changes the list.
            const auto& tasks = Game::islandMgr->taskManager->Tasks();
            ASSERT_FALSE(tasks.empty());
            Game::islandMgr->taskManager->FindNextTask(tasks.front());
        }
    }
    // Diamonds are kept in the user's ad counter, so SetAdCounter in the tests sets the diamonds.
    static int Diamonds() { return Game::user->AdCounter(); }
};

}  // namespace

TEST_F(NewWorld, OpensAtItsIslandAndKeepsTwoStagesInPlay) {
    NewWorldMgr& world = BootAt(14);
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Locked);
    EXPECT_FALSE(world.IsShowRedPoint());

    Game::user->GotoNextStage();  // to 15
    ASSERT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Opened);
    EXPECT_TRUE(Record(kFirst).isNewStage);
    // A fresh record starts with 50 coins; later tests take this number as the sign that a record
    // was renewed.
    EXPECT_EQ(Record(kFirst).coin, 50);
    EXPECT_EQ(Record(kFirst).talents.size(), NewWolrdTalentGroupCfgMgr::Instance().Dict().size());
    EXPECT_TRUE(world.IsShowRedPoint());
    world.ChangeRenewState();
    world.ClearNewStageTag();
    EXPECT_FALSE(world.IsShowRedPoint());

    // The next stage waits for the player's own island, and the one before it stays in play.
    Game::user->GotoNextStage();  // to 16
    world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst));
    world.NextToStage();
    EXPECT_EQ(Game::user->NewWorldVo().curStage, kFirst + 1);
    EXPECT_EQ(Stage(kFirst + 1).GetState(), NewWorldStageState::Opened);
    EXPECT_TRUE(world.IsTwoNewStage(kFirst));
    EXPECT_TRUE(world.IsNewStage(kFirst + 1));

    world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst + 1));
    world.NextToStage();  // stage 2003 needs island 17
    EXPECT_EQ(Stage(kFirst + 2).GetState(), NewWorldStageState::Locked);
    EXPECT_TRUE(world.IsTwoNewStage(kFirst)) << "while the newest is shut, two below stay open";
    EXPECT_TRUE(world.IsNewStage(kFirst + 1));

    // Opening the third drops the first, which first pays out what it holds.
    Record(kFirst).keyPointRewards.push_back({PropType::Diamond, 5.0});
    Game::user->GotoNextStage();  // to 17
    EXPECT_EQ(Stage(kFirst + 2).GetState(), NewWorldStageState::Opened);
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Finished);
    Stage(kFirst).ClaimRewards();
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Discard);

    // Completing an older stage moves nothing on.
    world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst + 1));
    // The current stage here is the second, while the player has reached the third, so curStage
    // must not move.
    world.NextToStage();
    EXPECT_EQ(Game::user->NewWorldVo().curStage, kFirst + 2);
}

TEST_F(NewWorld, HoldsWhatTheStagePaysAndPaysItOnceAtHome) {
    BootAt(15);
    const int diamonds = Diamonds();
    Enter(kFirst);
    EXPECT_EQ(Game::islandMgr->GetIsland()->GetCoin(), 50);

    // The source decides: a diamond reward from "Task" is held by the stage, one from "Mail" goes
    // straight to the user. Talent points are not held but count at once, so one task reward is
    // waiting below.
    Game::rewardMgr->ApplyReward({PropType::Diamond, 7.0}, "Task");
    Game::rewardMgr->ApplyReward({PropType::TalentPoint, 2.0}, "Task");
    Game::rewardMgr->ApplyReward({PropType::Diamond, 4.0}, "Mail");  // not the stage's
    EXPECT_EQ(Diamonds(), diamonds + 4);
    EXPECT_EQ(Game::newWorldMgr->GetTalentPoint(), 2);
    ASSERT_EQ(Stage(kFirst).GetTaskRewards().size(), 1);

    // A key point reached pays its reward into the stage, once.
    CompleteTasks(Game::newWorldMgr->GetTaskPprogressTarget());
    EXPECT_EQ(Record(kFirst).keyPointProgress, 1);
    ASSERT_EQ(Stage(kFirst).GetKeyPointRewards().size(), 1);
    // The reward is also queued once for its flight on the screen.
    EXPECT_EQ(NewWorldMgr::flyKeyPointRewards.size(), 1);

    Stage(kFirst).StageEnd();
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Finished);
    GoHome();
    // Ending the stage and going home pay nothing yet; the sum still holds just the 4 from the
    // mail.
    EXPECT_EQ(Diamonds(), diamonds + 4);
    // Copied before the claim, which empties the list it comes from.
    const RewardData keyPoint = Stage(kFirst).GetKeyPointRewards().front();

    Stage(kFirst).ClaimRewards();
    // Finds nothing left to pay.
    Stage(kFirst).ClaimRewards();
    // The 4 from the mail, the 7 from the task, and the key point's reward if that happens to be
    // diamonds.
    EXPECT_EQ(
        Diamonds(),
        diamonds + 4 + 7 +
            (keyPoint.propType == PropType::Diamond ? static_cast<int>(keyPoint.propNum) : 0));
    EXPECT_TRUE(Stage(kFirst).GetTaskRewards().empty());
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::ClaimRewared) << "claimed the same day";
    // The progress outlasts the claim, unlike the rewards and the island's own record.
    EXPECT_EQ(Record(kFirst).keyPointProgress, 1);
    EXPECT_FALSE(Game::user->islandVos().ContainsKey(kFirst));
}

TEST_F(NewWorld, PaysASuperVipTwiceWhatItShowsTwice) {
    BootAt(15, true);
    const int diamonds = Diamonds();
    // The record holds the plain 6; the doubling to 12 comes with the payment.
    Record(kFirst).taskRewards.push_back({PropType::Diamond, 6.0});
    Stage(kFirst).ClaimRewards();
    EXPECT_EQ(Diamonds(), diamonds + 12);
}

TEST_F(NewWorld, AnOlderStagesTaskRewardsAreBoughtOnceForTenDiamonds) {
    NewWorldMgr& world = BootAt(16);
    world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst));
    world.NextToStage();
    // Moving on has made the first stage an older one, and full progress on its key points puts it
    // up for sale; the newest stage is refused.
    Record(kFirst).keyPointProgress = NewWorldMgr::keyPointTarget;
    EXPECT_FALSE(Stage(kFirst + 1).BuyImmediateRewards()) << "the newest stage";
    // Counted before the purchase, which must put just as many rewards into the record.
    const size_t shown = Stage(kFirst).GetShowClaimImmediateRewards().size();
    ASSERT_GT(shown, 0u);

    // One diamond short: the purchase fails and neither takes diamonds nor adds rewards.
    Game::user->SetAdCounter(NewWorldMgr::immediateRewardCostDiamond - 1);
    EXPECT_FALSE(Stage(kFirst).BuyImmediateRewards());
    EXPECT_EQ(Diamonds(), NewWorldMgr::immediateRewardCostDiamond - 1);
    EXPECT_TRUE(Stage(kFirst).GetTaskRewards().empty());

    // Enough for two purchases, so the second refusal below is due to the first purchase and not
    // to a lack of diamonds.
    Game::user->SetAdCounter(2 * NewWorldMgr::immediateRewardCostDiamond);
    ASSERT_TRUE(Stage(kFirst).BuyImmediateRewards());
    EXPECT_EQ(Diamonds(), NewWorldMgr::immediateRewardCostDiamond);
    EXPECT_EQ(Record(kFirst).taskRewards.size(), shown);
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Finished);
    EXPECT_FALSE(Stage(kFirst).BuyImmediateRewards()) << "bought already";
    EXPECT_EQ(Diamonds(), NewWorldMgr::immediateRewardCostDiamond);
}

TEST_F(NewWorld, RestartingLosesTheTaskRewardsAndKeepsTheKeyPoints) {
    BootAt(15);
    Enter(kFirst);
    Game::rewardMgr->ApplyReward({PropType::Diamond, 7.0}, "Task");
    Record(kFirst).keyPointRewards.push_back({PropType::Diamond, 3.0});
    // These coins go with the restart: the new record has 50 again.
    Game::newWorldMgr->AddCoin(1000);
    Stage(kFirst).StageReStart();
    // The island stops with its record: nothing earns on into a record that is gone.
    EXPECT_TRUE(Game::buildingMgr->Buildings().empty());
    GoHome();
    EXPECT_TRUE(Stage(kFirst).GetTaskRewards().empty());
    EXPECT_EQ(Record(kFirst).coin, 50);
    // Finished and not yet Opened, because the key point's reward still waits to be claimed.
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Finished);
    Stage(kFirst).ClaimRewards();
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Opened) << "a restart opens it again";
}

TEST_F(NewWorld, RollsOverOnceAfterManyDaysAndKeepsTheKeyPoints) {
    NewWorldMgr& world = BootAt(15);
    Enter(kFirst);
    Game::newWorldMgr->AddCoin(500);
    Record(kFirst).keyPointProgress = 2;
    Record(kFirst).talentPoint = 3;
    GoHome();
    // Sailing home keeps the island's record, so its absence after the rollover means something.
    ASSERT_TRUE(Game::user->islandVos().ContainsKey(kFirst));
    // Clears the renewal mark, so that finding it set below shows the rollover did it.
    world.ChangeRenewState();

    // Three days pass at one stroke, and play goes on for 1.5 s so that the game can notice.
    Clock::Advance(3 * Clock::kDay);
    Play(1.5);
    EXPECT_EQ(Record(kFirst).coin, 50);
    EXPECT_EQ(Record(kFirst).talentPoint, 0);
    // Progress on the key points survives the day, while coins and talent points start over.
    EXPECT_EQ(Record(kFirst).keyPointProgress, 2);
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Opened);
    EXPECT_FALSE(Game::user->islandVos().ContainsKey(kFirst));
    EXPECT_TRUE(Game::user->NewWorldVo().isRenew);
    // The countdown runs to the coming daily reset and does not lag by the days that were skipped.
    EXPECT_EQ(Game::user->NewWorldVo().leftTime, Tools::GetDailyResetTimeInSeconds());
}

TEST_F(NewWorld, ARollOverOnTheIslandStopsItAndOffersTheWayHome) {
    BootAt(15);
    Enter(kFirst);
    Clock::Advance(Clock::kDay);
    Play(1.5);
    // The island's buildings go with the old record, so the player is left with the prompt.
    EXPECT_TRUE(Game::buildingMgr->Buildings().empty());
    EXPECT_TRUE(UIPage::IsOpen("PromptDialog"));
}

TEST_F(NewWorld, ALevelOffersTwoDifferentTalentsEachDrawnByItsWeight) {
    BootAt(15);
    ASSERT_NE(Stage(kFirst).GetDataStageVo(), nullptr);
    auto& groups = NewWolrdTalentGroupCfgMgr::Instance();
    // The tables are shared singletons, so the test puts its own rows in place of the loaded ones:
    // one group to draw from and four talents in it.
    groups.Clear();
    groups.Add({.ID = 1, .group1 = 1});
    auto& boosts = NewWolrdTalentBoostCfgMgr::Instance();
    boosts.Clear();
    // The weights add up to 6. Talent 2 weighs nothing and must not be offered.
    const std::map<int, double> weights = {{1, 3}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& [id, weight] : weights) {
        boosts.Add({.ID = id, .group = 1, .produce = 2, .weight = int(weight)});
    }
    // The first by its weight, the second by its weight among the others.
    std::map<std::pair<int, int>, double> pairs;
    for (const auto& [first, w1] : weights) {
        for (const auto& [second, w2] : weights) {
            // For the pair 1 then 3 this is 3/6 * 1/3 = 1/6, and for 3 then 1 it is 1/6 * 3/5 =
            // 1/10. The order matters, and a pair with talent 2 gets 0.
            if (first != second) pairs[{first, second}] = w1 / 6 * w2 / (6 - w1);
        }
    }
    ExpectOdds(
        [&] {
            // Emptied for each draw, so that InitTalent makes a new offer.
            Record(kFirst).talents.clear();
            Stage(kFirst).InitTalent();
            const NewWorldTalent& offer = *Record(kFirst).talents.at(0);
            return std::pair(offer.talentId1, offer.talentId2);
        },
        pairs, 20'000);
}

TEST_F(NewWorld, ChosenTalentsChangeProductionAtOnce) {
    BootAt(15);
    auto& boosts = NewWolrdTalentBoostCfgMgr::Instance();
    boosts.Clear();
    // Every building earns x2; a British manager x3; Economy buildings twice as fast; all cost /2.
    boosts.Add({.ID = 1, .group = 1, .produce = 2, .weight = 1});
    boosts.Add({.ID = 2, .group = 1, .country = 1, .produce = 3, .weight = 1});
    boosts.Add({.ID = 3, .group = 1, .managerType = 2, .interval = 2, .weight = 1});
    boosts.Add({.ID = 4, .group = 1, .cost = 2, .weight = 1});
    boosts.Add({.ID = 5, .group = 1, .country = 1, .managerType = 2, .produce = 9, .weight = 1});
    Enter(kFirst);
    NewWorldMgr& world = *Game::newWorldMgr;
    auto& talents = Record(kFirst).talents;
    talents.clear();
    // Six rows for five upgrades: the last stays unchosen. The rows offer talents 1 and 2, but
    // UpgradeTalent is given the id to select and takes 3, 4 and 5 too.
    for (int level = 1; level <= 6; ++level) {
        talents.push_back(std::make_shared<NewWorldTalent>(
            NewWorldTalent{.level = level, .talentId1 = 1, .talentId2 = 2}));
    }
    Record(kFirst).talentPoint = 6;

    const auto building = Game::buildingMgr->GetBuildingByIndex(1);
    building->SetUnLockBuilding(true);
    // Both incomes are taken before the upgrades, as the checks compare against them.
    const BigDouble before = building->GetIncomeCoin();
    const BigDouble perSecond = Game::buildingMgr->PerSecondCoins();
    for (int id : {1, 2, 3, 4, 5}) world.UpgradeTalent(*talents[id - 1], id);
    EXPECT_GT(Game::buildingMgr->PerSecondCoins(), perSecond) << "the island's income at once";
    // This building is the one that earns, so the island's total equals its own.
    EXPECT_EQ(Game::buildingMgr->PerSecondCoins(), building->CalcPerSecondCoins());
    // Each of the five upgrades cost one of the 6 points.
    EXPECT_EQ(Record(kFirst).talentPoint, 1);

    const Card british(55);  // any card will do for the question; its flag decides
    // Without a manager the talents bound to a country do not count: production is 2. An interval
    // of 2 halves the time to 0.5 for Economy and leaves Military at 1.
    struct Case {
        ManagerType type;
        const Card* manager;
        double produce, timeRate, costRate;
    } cases[] = {{ManagerType::Economy, nullptr, 2, 0.5, 2},
                 {ManagerType::Military, nullptr, 2, 1, 2}};
    for (const Case& c : cases) {
        const BuildingBooster booster = world.GetBuildingBooster(c.type, c.manager);
        EXPECT_EQ(booster.produce, c.produce);
        EXPECT_EQ(booster.timeRate, c.timeRate);
        EXPECT_EQ(booster.costRate, c.costRate);
    }
    const bool isBritish = british.GetContry() == Contry::UK;
    // Talents multiply: 2 * 3 = 6 under a British manager. Talent 5 names both a country and a
    // type and adds nothing, or the result would be 54.
    EXPECT_EQ(world.GetBuildingBooster(ManagerType::Economy, &british).produce, isBritish ? 6 : 2);
    // A card's own booster counts the talent for its country, 3, and not the 2 that goes to
    // buildings.
    EXPECT_EQ(world.GetCardBooster(&british).produce, isBritish ? 3 : 1);
    EXPECT_EQ(building->GetIncomeCoin(), before * 2) << "no manager: the flag does not count";

    // A row left unchosen ends the walk.
    talents[1]->selectTalentId = 0;
    EXPECT_EQ(world.GetBuildingBooster(ManagerType::Economy, nullptr).timeRate, 1);
}

TEST_F(NewWorld, HeroesGoRoundTheCollection) {
    BootAt(15);
    // Both heroes come up twice: stage 2028 has the hero of 2002, and 2056 that of 2001.
    for (const auto& [stage, hero] : {std::pair{2001, 27}, {2002, 2}, {2028, 2}, {2056, 27}}) {
        NewWorldStage shown;
        shown.Init(stage);
        EXPECT_EQ(shown.GetHeroCard()->GetId(), hero) << stage;
    }
}

TEST_F(NewWorld, BoughtTaskRewardsOutlastAKillAndAreNotSoldAgain) {
    // The expected state travels through a file, since nothing in memory outlives the kill.
    const auto expected = folder.Path() / "expected";
    const auto state = [] {
        return std::to_string(Diamonds()) + " " + std::to_string(Record(kFirst).taskRewards.size());
    };
    EarlierRun([&] {
        NewWorldMgr& world = BootAt(16);
        world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst));
        world.NextToStage();
        Record(kFirst).keyPointProgress = NewWorldMgr::keyPointTarget;
        // Leaves enough for another purchase, so the refusal after the reload has to come from the
        // saved record.
        Game::user->SetAdCounter(2 * NewWorldMgr::immediateRewardCostDiamond);
        ASSERT_TRUE(Stage(kFirst).BuyImmediateRewards());
        WriteFileAtomically(expected, state());
        // Killed at once: no quit, and no save but the purchase's own.
        KillNow();
    });
    // Boots without a record of its own, so the state compared is the one the purchase saved.
    Boot();
    EXPECT_EQ(state(), ReadFile(expected).value_or(""));
    EXPECT_EQ(Stage(kFirst).GetState(), NewWorldStageState::Finished);
    EXPECT_FALSE(Stage(kFirst).BuyImmediateRewards());
}
