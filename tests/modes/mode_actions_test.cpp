#include "base/clock.h"
#include "cards/card.h"
#include "cards/card_vo.h"
#include "cards/cards_mgr.h"
#include "config/world_tables.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_vo.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/island_shop.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/time_counter_vo.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "support/checked_actions.h"

namespace {

/// The arena's purchases and claims through its own calls, as its pages make them.
struct ArenaActions : CheckedActions {
    static void InArena(UserVo& record) { record.stage = ConstDefine::UnlockPvP; }
    PvPMgr& Enter(int diamonds = 0) {
        UserVo record;
        InArena(record);
        record.diamond = diamonds;
        Boot(record);
        return *Game::pvpMgr;
    }
    static bool Bought(PvPMgr::Purchase purchase) { return purchase == PvPMgr::Purchase::Bought; }
    /// Two levels of the pass reached.
    static constexpr int kTwoLevels = 6;
};

using ModeActions = CheckedActions;

TEST_F(ArenaActions,
       ChallengesAreSoldUpToTheDaysLastPriceUntilTheNextDayAndOnlyForTheDiamondsHeld) {
    int allPrices = 0;
    for (const int price : ConstDefine::PvpBuyCountCost) allPrices += price;
    PvPMgr& arena = Enter(allPrices);
    const int bought = arena.LeftBuyedChallengeCount();
    ExpectAllowedTimes(int(ConstDefine::PvpBuyCountCost.size()),
                       [&] { return Bought(arena.BuyChallenges()); });
    EXPECT_EQ(arena.BuyChallenges(), PvPMgr::Purchase::AtLimit);
    EXPECT_EQ(Game::user->Data().diamond, 0);
    EXPECT_EQ(arena.LeftBuyedChallengeCount(),
              bought + PvPMgr::ChallengesPerPurchase * int(ConstDefine::PvpBuyCountCost.size()));

    Away(Clock::kDay);
    Play(1.1);
    EXPECT_EQ(arena.TodayBuyChallengCount(), 0) << "the next day sells them again";
    Game::user->AddDiamond(ConstDefine::PvpBuyCountCost[0] - 1, "test");
    ExpectRefused([&] { return Bought(arena.BuyChallenges()); }, "a diamond short");
    EXPECT_EQ(arena.BuyChallenges(), PvPMgr::Purchase::TooFewDiamonds);
    EXPECT_EQ(arena.TodayBuyChallengCount(), 0) << "nothing bought counts against the day";
}

TEST_F(ArenaActions, TheDaysFreeAndPassChallengesComeBackEachDayAndThoseBoughtStay) {
    PvPMgr& arena = Enter();
    arena.ActiveToken();
    arena.SetLeftBuyedChallengeCount(2);
    ASSERT_GT(arena.ActivityLeftTimeInSeconds(), 2 * Clock::kDay) << "no new season meanwhile";
    const int daily = PvPVo::DailyFreeChallengeCount + PvPMgr::DailyTokenChallengeCount;
    EXPECT_EQ(arena.GetLeftChallengeCount(), daily + 2);
    for (int fight = 0; fight <= daily; ++fight) arena.SubOneChallengeCount();
    EXPECT_EQ(arena.LeftBuyedChallengeCount(), 1) << "the day's are used before those bought";

    Away(Clock::kHour);
    Play(1.1);
    EXPECT_EQ(arena.GetLeftChallengeCount(), 1) << "nothing more the same day";
    Away(Clock::kDay);
    Play(1.1);
    EXPECT_EQ(arena.GetLeftChallengeCount(), daily + 1);
}

TEST_F(ArenaActions,
       TheHallOfFamesLikeAndTheDaysFreeChallengesComeBackAtTheirTimeAndNotASecondSooner) {
    ExpectEachDueAtItsTime({
        {.what = "a like in the hall of fame",
         .record = InArena,
         // Its wait is over once the second after it has begun.
         .wait = [] { return PvPMgr::WorshipWaitSeconds + 1; },
         .act = [] { return Game::pvpMgr->Worship(); }},
        {.what = "the day's last free challenge",
         .record = InArena,
         .arrange =
             [] {
                 PvPMgr& arena = *Game::pvpMgr;
                 ASSERT_GT(arena.ActivityLeftTimeInSeconds(), Clock::kDay) << "one season";
                 ASSERT_EQ(arena.GetLeftChallengeCount(), PvPVo::DailyFreeChallengeCount);
                 for (int fight = 1; fight < PvPVo::DailyFreeChallengeCount; ++fight)
                     arena.SubOneChallengeCount();
             },
         .wait =
             [] { return Tools::GetDailyResetTimeInSeconds() - Tools::GetSystemTimeInSeconds(); },
         .act =
             [] {
                 // The day's challenges come back on the frame's beat, which comes before any tap.
                 TimeAutoReset::Tick();
                 PvPMgr& arena = *Game::pvpMgr;
                 arena.Tick(0);
                 const int left = arena.GetLeftChallengeCount();
                 arena.SubOneChallengeCount();
                 return arena.GetLeftChallengeCount() == left - 1;
             }},
    });
}

TEST_F(ArenaActions, APassLevelIsPaidOnceWhenReachedAndItsAdvancedHalfOnlyWithThePass) {
    PvPMgr& arena = Enter();
    arena.SetTokenScore(kTwoLevels);
    ExpectRefused([&] { return arena.CollectTokenReward(3, false); }, "a level not reached");
    ExpectRefused([&] { return arena.CollectTokenReward(1, true); }, "the pass not bought");
    EXPECT_TRUE(arena.CollectTokenReward(2, false)) << "the last level reached";
    ExpectRefused([&] { return arena.CollectTokenReward(2, false); }, "paid already");

    arena.ActiveToken();
    const RewardList all = arena.CollectAllTokenRewards();
    EXPECT_EQ(all.size(), 3u) << "the first level's free half and both advanced halves";
    ExpectRefused([&] { return !arena.CollectAllTokenRewards().empty(); }, "all paid already");
}

TEST_F(ArenaActions, PassClaimsOutlastAKillStraightAfter) {
    const auto reached = [] { Game::pvpMgr->SetTokenScore(kTwoLevels); };
    const auto bothPaid = [] {
        PvPMgr& arena = *Game::pvpMgr;
        EXPECT_EQ(arena.GetTokenRewardState(1, false), RewardState::Collected);
        EXPECT_EQ(arena.GetTokenRewardState(2, false), RewardState::Collected);
    };
    ExpectEachKept({
        {.what = "one level",
         .record = InArena,
         .arrange = reached,
         .act = [] { return Game::pvpMgr->CollectTokenReward(1, false); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::pvpMgr->GetTokenRewardState(1, false), RewardState::Collected);
                 EXPECT_FALSE(Game::pvpMgr->CollectTokenReward(1, false));
             }},
        {.what = "all levels",
         .record = InArena,
         .arrange = reached,
         .act = [] { return !Game::pvpMgr->CollectAllTokenRewards().empty(); },
         .expectKept = bothPaid},
    });
}

/// A run of the island battles, with five captains.
void InAnIslandRun(UserVo& record) {
    record.stage = ConstDefine::UnlockEscapeSkipStage;
    record.diamond = BattleIsland::ReviveCost;
    for (const auto& [id, star] : {std::pair{38, 5}, {39, 5}, {16, 3}, {17, 3}, {2, 1}})
        record.ownedCardVos.push_back(CardVo::Make(id, star, 40));
}

TEST_F(ModeActions, IslandRunRevivalsAndTreasureDrawsOutlastAKillStraightAfter) {
    const auto fallen = [] {
        Game::battleIsland->Enter(1);
        Game::cardsMgr()->GetCardById(38)->SaveHp(0);
    };
    const auto standsAgain = [] {
        EXPECT_FALSE(BattleIsland::IsDead(*Game::cardsMgr()->GetCardById(38)));
    };
    ExpectEachKept({
        {.what = "a captain revived for diamonds",
         .record = InAnIslandRun,
         .arrange = fallen,
         .act = [] { return BattleIsland::Revive(*Game::cardsMgr()->GetCardById(38)); },
         .expectKept =
             [&] {
                 standsAgain();
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
        {.what = "a captain revived after an advert",
         .record = InAnIslandRun,
         .arrange = fallen,
         .act = [] { return Game::battleIsland->ReviveOneFallen() != nullptr; },
         .expectKept = standsAgain},
        {.what = "a treasure draw",
         .record = InAnIslandRun,
         .arrange =
             [] {
                 Game::battleIsland->Enter(1);
                 Game::battleIsland->SetLeftTreasureCount(2);
             },
         .act = [] { return Game::battleIsland->UseTreasureDraw().has_value(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::battleIsland->LeftTreasureCount(), 1);
                 EXPECT_EQ(Game::battleIsland->OpenTreasureChoice().size(), 3u)
                     << "the draw spent still owes its choice";
             }},
    });
}

TEST_F(ModeActions, TheDaysFreeTreasureDrawsComeBackWithItsRunAtMidnightAndNotASecondSooner) {
    ExpectEachDueAtItsTime({
        {.what = "the day's last free treasure draw",
         .record = InAnIslandRun,
         .arrange =
             [] {
                 ASSERT_TRUE(Game::battleIsland->Enter(1));
                 for (int draw = 1; draw < BattleIsland::DailyRandomCount; ++draw)
                     ASSERT_TRUE(Game::battleIsland->UseTreasureDraw());
             },
         .wait =
             [] { return Tools::GetDailyResetTimeInSeconds() - Tools::GetSystemTimeInSeconds(); },
         .act =
             [] {
                 // The day turns on the frame's beat, which comes before the page opens the run.
                 TimeAutoReset::Tick();
                 Game::battleIsland->Tick(0);
                 Game::battleIsland->Enter(1);
                 return Game::battleIsland->UseTreasureDraw().has_value();
             }},
    });
}

// The server counts an arena fight as soon as it is sent, so a kill in the first second of its
// playback must find the challenge spent, the pass's point and the placement's win kept.
TEST_F(ModeActions, AnArenaFightIsKeptByTheEndOfTheFrameThatSendsIt) {
    ExpectEachKeptByItsFrame({
        {.what = "an arena fight won in placement",
         .record = ArenaActions::InArena,
         .act =
             [] {
                 PlayerProfileVo robot;
                 robot.playerId = -1;
                 Game::pvpMgr->UploadBattleRecord(robot, true, 7);
                 return true;
             },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::pvpMgr->GetLeftChallengeCount(),
                           PvPVo::DailyFreeChallengeCount - 1);
                 EXPECT_EQ(Game::pvpMgr->TokenScore(), 1);
                 EXPECT_EQ(Game::user->Data().newPvpVo.determineCount, 1);
             }},
    });
}

/// Enough for every reward of the arena's score.
constexpr int kHighScore = 100'000;

/// The running window of the dungeon or the conquest, as the calendar has it.
void AtModesStage(UserVo& record) {
    record.stage = DungeonMgr::UnLockStage;
}

void DungeonOpen() {
    ASSERT_TRUE(Game::dungeonMgr->IsActive());
}

void ConquestOpen() {
    ASSERT_TRUE(Game::occupyBattleMgr->IsActive());
}

/// The first of the conquest's levels whose reward may be doubled.
int DoubledConquestLevel() {
    for (const OcupyStageCfg& row : Game::occupyBattleMgr->GetStages()) {
        if (row.isDouble) return row.level;
    }
    return 0;
}

// What the player does in a mode is written by the record's beat within seconds, or at once; a
// change left to idle progress would wait for the minute and be undone by a kill before it.
TEST_F(ModeActions, EveryPlayersActionInAModeOutlastsAKillSecondsLater) {
    ExpectEachKeptSecondsLater({
        {.what = "a dungeon level passed",
         .record = AtModesStage,
         .arrange = DungeonOpen,
         .act =
             [] {
                 Game::dungeonMgr->SetCurLevel(2);
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(Game::dungeonMgr->CurLevel(), 2); }},
        {.what = "a dungeon level's rewards doubled",
         .record = AtModesStage,
         .arrange = DungeonOpen,
         .act =
             [] {
                 Game::dungeonMgr->MarkDoubleRewarded(1);
                 return true;
             },
         .expectKept = [] { EXPECT_TRUE(Game::dungeonMgr->IsLevelRewardDoubled(1)); }},
        {.what = "a dungeon level's reward collected",
         .record = AtModesStage,
         .arrange =
             [] {
                 DungeonOpen();
                 Game::dungeonMgr->SetCurLevel(2);
             },
         .act = [] { return Game::dungeonMgr->CollectChallengeReward(1, false).has_value(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::dungeonMgr->GetChallengeRewardState(1, false),
                           RewardState::Collected);
             }},
        {.what = "a conquest level won",
         .record = AtModesStage,
         .arrange = ConquestOpen,
         .act =
             [] {
                 Game::occupyBattleMgr->SaveLevelStar(1, 2);
                 return true;
             },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::occupyBattleMgr->GetLevelStarCount(1), 2);
                 EXPECT_EQ(Game::occupyBattleMgr->GetMaxUnlockedLevel(), 2);
             }},
        {.what = "a conquest level's reward collected",
         .record = AtModesStage,
         .arrange =
             [] {
                 ConquestOpen();
                 Game::occupyBattleMgr->SaveLevelStar(1, 1);
             },
         .act = [] { return Game::occupyBattleMgr->CollectReward(1, 1).has_value(); },
         .expectKept =
             [] {
                 EXPECT_EQ(Game::occupyBattleMgr->GetRewardState(1, 1), RewardState::Collected);
             }},
        {.what = "a conquest chest of stars",
         .record = AtModesStage,
         .arrange =
             [] {
                 ConquestOpen();
                 OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
                 for (int level = 1; level <= OccupyBattleMgr::kMaxLevel; ++level)
                     conquest.SaveLevelStar(level, 3);
             },
         .act =
             [] {
                 OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
                 return conquest.CollectStarReward(conquest.GetStarRewards().front().ID)
                     .has_value();
             },
         .expectKept =
             [] {
                 OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
                 EXPECT_EQ(conquest.GetStarRewardState(conquest.GetStarRewards().front().ID),
                           StarRewardState::Collected);
             }},
        {.what = "a conquest level's reward doubled",
         .record = AtModesStage,
         .arrange = ConquestOpen,
         .act = [] { return Game::occupyBattleMgr->DoubleLevelReward(DoubledConquestLevel()); },
         .expectKept =
             [] {
                 EXPECT_TRUE(Game::occupyBattleMgr->IsLevelRewardDoubled(DoubledConquestLevel()));
             }},
        {.what = "the arena's rewards for its score",
         .record = ArenaActions::InArena,
         .arrange = [] { Game::pvpMgr->SetScore(kHighScore); },
         .act = [] { return !Game::pvpMgr->CollectScoreRewards().empty(); },
         .expectKept = [] { EXPECT_EQ(Game::pvpMgr->CollectedRewardScore(), kHighScore); }},
        {.what = "a good of the island shop, a minute after the last save",
         .record =
             [](UserVo& record) {
                 InAnIslandRun(record);
                 record.bagPropVos.push_back(
                     std::make_shared<BagPropVo>(PropType::IsLandCoin, 100'000, 0));
             },
         .act =
             [] {
                 // The good's payment and the good itself then save at once, before the rest.
                 PlayUntil(
                     [] {
                         return Tools::GetSystemTimeInSeconds() - Game::user->LastSavedTime() > 60;
                     },
                     120);
                 return IslandShop::Slots().back().Buy() == IslandShopData::Result::Bought;
             },
         .expectKept = [] { EXPECT_TRUE(IslandShop::Slots().back().IsBought()); }},
        {.what = "an island run begun",
         .record = InAnIslandRun,
         .act = [] { return Game::battleIsland->Enter(1); },
         .expectKept = [] { EXPECT_EQ(Game::battleIsland->Difficulty(), 1); }},
        {.what = "an island battle won",
         .record = InAnIslandRun,
         .arrange = [] { Game::battleIsland->Enter(1); },
         .act =
             [] {
                 Game::battleIsland->PassStage();
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(Game::battleIsland->CurStage(), 2); }},
        {.what = "an island treasure taken",
         .record = InAnIslandRun,
         .arrange = [] { Game::battleIsland->Enter(1); },
         .act =
             [] {
                 Game::battleIsland->AddTreasure(
                     Game::battleIsland->GetBattleData()->rewardTreasureIds.at(0));
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(Game::battleIsland->OwnedTeasures().size(), 1u); }},
    });
}

}  // namespace
