/*
 * Checks the daily run of island battles inside a booted game: entering a difficulty, passing
 * stages, challenges, treasures, payment and what survives a restart. Enter boots a record with a
 * fixed crew and returns the game's island, on which tests call methods directly or, through
 * WinTheStage, fight on the real battle screen. The island, the user's record and the config
 * tables are shared state, so a table row is changed before the call that should read it. Tests
 * about saving split their steps into EarlierRun blocks followed by another Boot.
 */
#include "modes/island_battle/battle_island.h"

#include "base/files.h"
#include "base/log.h"
#include "base/record_json.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/fight/battle_unit.h"
#include "battle/scene/battle_scene_view.h"
#include "battle/scene/battle_unit_view.h"
#include "battle/ui/battle_card_item.h"
#include "cards/card_order.h"
#include "cards/cards_mgr.h"
#include "config/battle_tables.h"
#include "config/card_tables.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "islands/building/building_type.h"
#include "modes/island_battle/ui/treasure_dialogs.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/const_define.h"
#include "shell/tools.h"
#include "support/game_test.h"
#include "support/odds.h"
#include "ui/ui_page.h"

namespace {

constexpr int kTabOne = 1;
/// The advert's treasure that heals the crew of the fight just won.
constexpr int kHealingTreasure = 1011;

struct IslandBattles : GameTest {
    // Boots a player with six captains at level 40, their stars ranging from 5 to 1, and the given
    // treasures already in the run. It does not start a run: a test calls the island's own Enter
    // with a difficulty for that.
    BattleIsland& Enter(int stage = ConstDefine::UnlockEscapeSkipStage,
                        std::vector<int> treasures = {}) {
        UserVo record;
        record.stage = stage;
        record.battleIslandVo.treasures = std::move(treasures);
        for (const auto& [id, star] : {std::pair{38, 5}, {39, 5}, {16, 3}, {17, 3}, {2, 1}, {3, 1}})
            record.ownedCardVos.push_back(CardVo::Make(id, star, 40));
        Boot(record);
        return *Game::battleIsland;
    }

    static BattleIsland& Island() { return *Game::battleIsland; }
    static BattleIslandVo& Record() { return Game::user->BattleIslandVo(); }

    /// A stage row of the first difficulty, changed as the test needs.
    static IsLandBattleCfg& Stage(int stage = 1) {
        // Table rows are handed out as const, and the cast lets a test change the shared row in
        // place, so the island meets the change when it looks the row up itself. Row ids are 1000
        // plus the stage, so stage 5 is row 1005. Tests that pass a row as an argument change a
        // copy instead.
        return const_cast<IsLandBattleCfg&>(
            *IsLandBattleCfgMgr::Instance().GetDataByID(1000 + stage));
    }

    /// Fights the current stage on the screen with the strongest crew, up to the treasures its
    /// win offers.
    static void WinTheStage() {
        BattleIsland& island = Island();
        const CardList crew = Game::cardsMgr()->OwnedCards();
        // The crew must have at least as many captains as the team has slots, since each slot
        // takes the card at the same index.
        for (size_t slot = 0; slot < island.GetTeam().size(); ++slot)
            island.GetTeam()[slot] = crew[slot]->GetId();
        Game::ShowBattleScene(island.GetBattleData(), {}, BuildingType::None);
        Play(1);
        // A failed ASSERT leaves just this helper, and the calling test goes on, so callers check
        // the choice or the coins themselves afterwards.
        ASSERT_TRUE(Game::battleMgr->StartBattle(0));
        ASSERT_TRUE(PlayUntil([] { return UIPage::IsOpen("TreasureSelectDialog"); }, 180));
    }

    /// The treasures that the open choice shows, slot by slot.
    static std::vector<int> ShownChoice() {
        std::vector<int> shown;
        const UIPage* choice = UIPage::FindPage("TreasureSelectDialog");
        // A page can be found and still be inactive, so both are checked. An empty result means
        // that no choice is open.
        if (!choice || !choice->isActive()) return shown;
        for (const TreasureItem* item : choice->GetNode()->GetAllInChildren<TreasureItem>()) {
            // Slots that are hidden or hold no treasure are left out, so an offer that ran short
            // gives a shorter list and not one with gaps.
            if (item->GetNode()->IsActiveInHierarchy() && item->Treasure())
                shown.push_back(item->Treasure()->GetId());
        }
        return shown;
    }

    /// Opens the run's page, as its entry does, and lets it settle.
    static void OpenTheRun() {
        UIPage::ShowPage("BattleIsLandPage", 1);
        Play(1);
    }
};

}  // namespace

TEST_F(IslandBattles, ADayOpensARunThatKeepsWhatTheLastOneReachedUnderItsOwnDifficulty) {
    BattleIsland& island = Enter();
    EXPECT_TRUE(island.IsDailyRefresh());
    EXPECT_EQ(island.MouthIndex(), 0);
    EXPECT_TRUE(island.IsShowRed());

    const int first = BattleIsland::DifficultyOfTab(kTabOne);
    ASSERT_EQ(first, 1);
    EXPECT_TRUE(island.Enter(first));
    EXPECT_FALSE(island.Enter(first)) << "the same difficulty on the same day goes on with the run";
    ASSERT_TRUE(island.GetBattleData());
    EXPECT_EQ(island.GetBattleData()->rightCards.size(), 5u);
    EXPECT_EQ(island.GetBattleData()->rewards.front().propType, PropType::IsLandCoin);
    EXPECT_LE(island.GetBattleData()->rewardTreasureIds.size(), 3u);
    EXPECT_FALSE(island.GetBattleData()->isBoss);

    for (int won = 0; won < 6; ++won) island.PassStage();
    EXPECT_EQ(island.CurStage(), 7);
    // Changing the difficulty ends the run. Six wins took it from stage 1 to 7, and 7 is what gets
    // stored under difficulty 1: the stage reached, not the last one won.
    island.Enter(3);
    EXPECT_EQ(Record().lastPassStages[1], 7) << "the ended run counts for the difficulty it was on";
    EXPECT_EQ(Record().lastPassStages[3], 0);
    EXPECT_EQ(island.CurStage(), 1);
    EXPECT_FALSE(island.Enter(3));

    // One second past the reset puts the clock on the next day, and the short play lets the game
    // take notice. Entering difficulty 3 then opens a new run, although the same call was refused
    // just before.
    Away(island.LeftResetTimeInSeconds() + 1);
    Play(0.1);
    EXPECT_TRUE(island.IsDailyRefresh());
    EXPECT_TRUE(island.Enter(3));
}

TEST_F(IslandBattles, EveryFifthStageIsABossAndTheLastWinEndsTheRun) {
    BattleIsland& island = Enter();
    island.Enter(1);
    Stage(5).challengeRate = 0;
    for (int stage = 1; stage < 5; ++stage) island.PassStage();
    EXPECT_TRUE(island.GetBattleData()->isBoss);
    while (island.CurStage() <= BattleIsland::StageCount) island.PassStage();
    // A finished run stands one past its last stage, so 21 here means a StageCount of 20. There is
    // no row to fight beyond it, and the battle data is null.
    EXPECT_EQ(island.CurStage(), 21);
    EXPECT_EQ(island.GetBattleData(), nullptr);
}

TEST_F(IslandBattles, EnemiesCopyTheStrongestCaptainsAndBeyondEveryLevelTakeTheHighest) {
    BattleIsland& island = Enter();
    island.Enter(1);
    IsLandBattleCfg row = Stage();
    // A ratio this large takes any level far beyond the table and beyond what an int can hold, so
    // the level has to be limited before it is used as a whole number.
    row.levelRatials = {1e30f, 1e30f};
    const auto battle = island.GenerateBattleByCfg(&row);
    ASSERT_TRUE(battle);
    // The highest level is looked up in the table, so the test still holds when levels are added.
    int highest = 0;
    for (const CardLevelCfg& level : CardLevelCfgMgr::Instance().Dict())
        highest = std::max(highest, level.level);
    for (const auto& enemy : battle->rightCards) {
        ASSERT_TRUE(enemy);
        EXPECT_EQ(enemy->level, highest);
        EXPECT_GT(enemy->hp, 0) << "an enemy starts at its full hit points";
    }
}

TEST_F(IslandBattles, AChallengeIsRaisedOnlyWhereThereIsOneToFight) {
    BattleIsland& island = Enter();
    island.Enter(1);
    // A rate of 1 takes chance out of it, so the refusal comes from id 999, which has no fight to
    // offer. With id 1501 the same rate raises a challenge.
    Stage().challengeRate = 1;
    Stage().challengeId = 999;
    EXPECT_FALSE(island.CheckAndShowChallenge());
    EXPECT_FALSE(island.HasChanlengeBattle());

    Stage().challengeId = 1501;
    EXPECT_TRUE(island.CheckAndShowChallenge());
    ASSERT_TRUE(island.GetChallengeBattleData());
    EXPECT_FALSE(island.GetChallengeBattleData()->isBoss);
    EXPECT_FALSE(island.CheckAndShowChallenge()) << "one at a time";
    EXPECT_TRUE(island.IsChallenge(island.GetChallengeBattleData()));
    EXPECT_FALSE(island.IsChallenge(island.GetBattleData()));
}

TEST_F(IslandBattles, TheFoeWearsItsMiddleCaptainsFaceNotThePlayersAvatar) {
    BattleIsland& island = Enter();
    island.Enter(1);
    Stage().challengeRate = 1;
    Stage().challengeId = 1501;
    ASSERT_TRUE(island.CheckAndShowChallenge());
    Record().battleData->rightPlayer = {};  // as a fight saved without a face reads back
    // The record's face was blanked after the battle had been made, so the getter itself has to
    // supply it, from the id of the captain in FaceSlot.
    for (const auto& fight : {island.GetBattleData(), island.GetChallengeBattleData()}) {
        ASSERT_TRUE(fight && fight->rightCards[BattleIsland::FaceSlot]);
        EXPECT_EQ(fight->rightPlayer.playerAvatarPack.avatarId,
                  fight->rightCards[BattleIsland::FaceSlot]->id);
    }
}

TEST_F(IslandBattles, TheAdvertsHealAfterAWinShowsOnTheCrewAtOnce) {
    BattleIsland& island = Enter();
    island.Enter(1);
    const CardList crew = Game::cardsMgr()->OwnedCards();
    for (size_t slot = 0; slot < island.GetTeam().size(); ++slot) {
        island.GetTeam()[slot] = crew[slot]->GetId();
        // Half the hit points leave room to heal; a crew at full strength could not show a rise.
        crew[slot]->SaveHp(crew[slot]->GetHp() / 2);
    }
    Game::ShowBattleScene(island.GetBattleData(), {}, BuildingType::None);
    Play(1);
    Game::battleMgr->StartBattle(0);
    ASSERT_TRUE(PlayUntil([] { return UIPage::FindPage("TreasureSelectDialog"); }, 180));
    const BattleMgr& battle = *Game::battleMgr;
    const double before = battle.GetMyCurrentHp();

    // The treasure is built from its id instead of being picked from the offer, which is drawn by
    // chance and may not hold it.
    const BattleTreasure spring(kHealingTreasure);
    Game::battleMgr->HealMyUnits(spring.GetValue(), spring.GetHitEffectRes(),
                                 spring.GetHitEffectAnimationName());
    ASSERT_GT(battle.GetMyCurrentHp(), before);
    const auto* banner = UIPage::FindPage("BattlePage")->GetNode()->Find("topLeftTf/hpText");
    ASSERT_TRUE(banner);
    // The banner shows current and full hit points around a slash. Matching up to the slash keeps
    // a prefix from passing: a current value of 12 must not match a text such as 120/300.
    EXPECT_TRUE(banner->Get<Text>()->GetText().starts_with(
        Tools::ToDisplayUnit(battle.GetMyCurrentHp()) + "/"));
    const auto* field = Scene::World()->GetInChildren<BattleSceneView>();
    for (const auto& unit : battle.GetMyUnits()) {
        // Team slots may be empty and captains may have fallen in the fight just won, so the
        // labels are compared for the living alone.
        if (!unit || !unit->IsAlive()) continue;
        EXPECT_EQ(field->ViewOf(*unit).GetNode()->Find("hpText")->Get<Text>()->GetText(),
                  Tools::ToDisplayUnit(unit->GetHp()));
    }
}

// The win owes its treasure: a game killed while the choice is open finds the stage passed and
// the same choice offered on the run's page, and once a treasure is taken it is owned once and
// the choice is gone, whatever kills come after.
TEST_F(IslandBattles, AChoiceLeftOpenByAKillIsOfferedAgainUntilATreasureIsTaken) {
    // The offer is handed to the later runs through a file, since the run that saw it ends in
    // KillNow.
    const std::filesystem::path seen = folder.Path() / "offered.json";
    EarlierRun([&] {
        Enter().Enter(1);
        WinTheStage();
        ASSERT_FALSE(ShownChoice().empty());
        ASSERT_TRUE(WriteFileAtomically(seen, ToJsonText(ShownChoice())));
        // Playing past the longest time that changes may stay unsaved gives the game its chance to
        // save by itself; a kill before that could lose the win.
        Play(User::kMostSecondsUnsaved + 1);
        KillNow();
    });
    const auto offered = FromJsonText<std::vector<int>>(ReadFile(seen).value_or("")).value();
    EarlierRun([&] {
        // Boot without a record goes on from what the killed run saved, whereas Enter would put a
        // new record in its place.
        Boot();
        EXPECT_EQ(Island().CurStage(), 2);
        EXPECT_TRUE(Island().OwnedTeasures().empty());
        OpenTheRun();
        ASSERT_EQ(ShownChoice(), offered);
        // Taking the last slot shows that the slot clicked decides which treasure is owned, as the
        // first might also be a default.
        UIPage::GetPage<TreasureSelectDialog>()->OnItemClicked(int(offered.size()) - 1);
        Play(User::kMostSecondsUnsaved + 1);
        KillNow();
    });
    Boot();
    OpenTheRun();
    EXPECT_TRUE(ShownChoice().empty());
    // Comparing the whole list also rules out a second copy of the treasure taken.
    EXPECT_EQ(Record().treasures, std::vector<int>{offered.back()});
    EXPECT_EQ(Island().CurStage(), 2);
}

// A choice declined with the close button takes nothing and is over; a new run lets go of one
// that the last run left open.
TEST_F(IslandBattles, AChoiceDeclinedOrLeftToAnEndedRunIsNotOfferedAgain) {
    BattleIsland& island = Enter();
    island.Enter(1);
    WinTheStage();
    UIPage::GetPage<TreasureSelectDialog>()->CloseSelectPage();
    ASSERT_TRUE(PlayUntil([] { return UIPage::IsOpen("BattleSuccessDialog"); }, 10));
    Game::battleMgr->CollectVictory();
    OpenTheRun();
    EXPECT_TRUE(ShownChoice().empty());
    EXPECT_TRUE(island.OwnedTeasures().empty());

    // Leaves a choice open without fighting for it. The day then turns, and opening the page
    // starts a new run that must drop the choice.
    island.KeepTreasureChoice({3001, 3002});
    Away(island.LeftResetTimeInSeconds() + 1);
    Play(0.1);
    UIPage::CloseAllUnfixedPages();
    OpenTheRun();
    EXPECT_EQ(island.CurStage(), 1) << "a new run";
    EXPECT_TRUE(ShownChoice().empty());
}

// A won fight is paid when it is settled, before its treasures, and its Collect only ends it: a
// super-VIP is paid twice, as shown, and no one a third time.
TEST_F(IslandBattles, AWinIsPaidOnceAsItIsSettledAndItsCollectPaysNothingMore) {
    for (const bool isSVip : {false, true}) {
        SCOPED_TRACE(isSVip ? "super-VIP" : "plain");
        // Both cases run from their own boot, so the coins start at nothing and the count can be
        // compared with the payment itself and not with a difference.
        EarlierRun([&] {
            BattleIsland& island = Enter();
            Game::user->Data().sVip.isGmOpen = isSVip;
            island.Enter(1);
            // Copied before the fight, because the win moves the run on and GetBattleData then
            // gives the next stage's battle.
            const RewardList rewards = island.GetBattleData()->rewards;
            ASSERT_EQ(rewards.front().propType, PropType::IsLandCoin);
            const auto coins = [] {
                return Game::bagMgr->GetSinglePropByType(PropType::IsLandCoin)->Count();
            };
            // The expected sum doubles for a super-VIP: a reward of 10 coins would be paid as 20.
            const double paid = (isSVip ? 2 : 1) * rewards.front().propNum;
            WinTheStage();
            EXPECT_EQ(coins(), paid) << "paid with the win";
            UIPage::GetPage<TreasureSelectDialog>()->OnItemClicked(0);
            ASSERT_TRUE(PlayUntil([] { return UIPage::IsOpen("BattleSuccessDialog"); }, 10));
            Game::battleMgr->CollectVictory();
            EXPECT_EQ(coins(), paid) << "and not again by the Collect";
            Game::battleMgr->CollectVictory();
            EXPECT_EQ(coins(), paid);
        });
    }
}

TEST_F(IslandBattles, TheTreasuresOfAWholeRunStayInSightOnThePage) {
    BattleIsland& island = Enter();
    island.Enter(1);
    constexpr int kRunsTreasures = 28;  // a stage's, a challenge's now and then, and the draws'
    // The ids go from 3001 to 3014 and round again, so each is taken twice. AddTreasure takes
    // repeats, and the page is to show one icon for each copy, 28 in all.
    for (int taken = 0; taken < kRunsTreasures; ++taken) island.AddTreasure(3001 + taken % 14);
    UIPage::ShowPage("BattleIsLandPage", 1);
    Play(0.5);

    const Node& page = *UIPage::FindPage("BattleIsLandPage")->GetNode();
    // The icons are held against the frame around the scroll area, in screen coordinates, so an
    // icon that can only be reached by scrolling fails the test.
    const Rect sea = page.Find("scrollRect")->Parent()->ScreenRect();
    const std::vector<Node*> icons = page.Find("ownedIcons")->Children();
    ASSERT_EQ(icons.size(), size_t(kRunsTreasures));
    for (const Node* icon : icons) EXPECT_TRUE(sea.Contains(icon->ScreenRect()));
}

TEST_F(IslandBattles, ACaptainRevivedBesideTheFieldStandsUpInTheCrewList) {
    BattleIsland& island = Enter();
    island.Enter(1);
    Game::user->AddDiamond(BattleIsland::ReviveCost, "gift");
    const std::shared_ptr<Card> fallen = Game::cardsMgr()->OwnedCards().front();
    // The captain falls before the scene is shown and is not put in the team, so his tile in the
    // crew list starts out with the death mark.
    fallen->SaveHp(0);
    Game::ShowBattleScene(island.GetBattleData(), {}, BuildingType::None);
    Play(1);
    // Looks the tile up anew at each call, so the check does not depend on the list keeping the
    // same tile objects after the revival.
    const auto tileOf = [&] {
        for (BattleCardItem* tile :
             UIPage::FindPage("BattlePage")->GetNode()->GetAllInChildren<BattleCardItem>()) {
            if (tile->GetCard() == fallen) return tile->GetNode();
        }
        // A lambda without a stated return type needs the same type from each return, and a bare
        // nullptr would not match the Node pointer above.
        return static_cast<Node*>(nullptr);
    };
    ASSERT_TRUE(tileOf());
    ASSERT_TRUE(tileOf()->Find("deathGO")->IsActiveSelf());

    ASSERT_TRUE(BattleIsland::Revive(*fallen));
    Play(0.1);
    EXPECT_FALSE(tileOf()->Find("deathGO")->IsActiveSelf());
}

TEST_F(IslandBattles, NoFightIsSavedAsNullAndReadBackAsNone) {
    BattleIsland& island = Enter();
    island.Enter(1);
    EXPECT_NE(ToJsonText(Record()).find("\"challengeBattleData\":null"), std::string::npos);

    auto copy = FromJsonText<BattleIslandVo>(ToJsonText(Record())).value();
    EXPECT_TRUE(copy.challengeBattleData) << "a null comes back as a fight of no kind";
    // The copy holds a challenge object that is not null but has no kind. Init has to treat it as
    // no challenge, so a test of the pointer alone would not do, while the real stage battle must
    // remain.
    island.Init(copy);
    EXPECT_FALSE(island.HasChanlengeBattle());
    EXPECT_TRUE(island.GetBattleData());
}

TEST_F(IslandBattles, ATreasureThatTheTablesLackStaysWithTheRunUntilItsRowReturns) {
    constexpr int kWithdrawn = 424242;
    const std::vector<int> taken = {2001, kWithdrawn, 2001};
    // Goes through Island() at each call because it is used in both runs, each with an island of
    // its own.
    const auto powerOfTwo = [] { return Island().GetPowerRate(*Game::cardsMgr()->GetCardById(2)); };
    EarlierRun([&] {
        BattleIsland& island = Enter(10, taken);
        EXPECT_EQ(island.OwnedTeasures().size(), 2u);
        // Two copies of 2001 add a tenth each: 1 + 0.1 + 0.1 = 1.2, where multiplying would give
        // 1.21. The id without a row adds nothing, and it is missing from the owned treasures
        // although the record keeps it.
        EXPECT_FLOAT_EQ(powerOfTwo(), 1.2f) << "it rests without its row; the others count";
        Game::user->Save();
    });

    // The tables are filled and the row is put back before Boot, so that the saved ids find it
    // when the island is set up. The row is a copy of 2001 under the withdrawn id, which adds the
    // third tenth: 1.3.
    FillTablesEarly();
    IsLandTreasureCfg returned = *IsLandTreasureCfgMgr::Instance().GetDataByID(2001);
    returned.ID = kWithdrawn;
    IsLandTreasureCfgMgr::Instance().Add(returned);
    Boot();
    EXPECT_EQ(Record().treasures, taken);
    EXPECT_EQ(Island().OwnedTeasures().size(), 3u);
    EXPECT_FLOAT_EQ(powerOfTwo(), 1.3f);
}

TEST_F(IslandBattles, PassiveTreasuresAddUpUntilTheNextRun) {
    BattleIsland& island = Enter();
    island.Enter(1);
    const auto card = [](int id) { return Game::cardsMgr()->GetCardById(id); };
    // The power rate below rests on this captain's country and manager type, so a change in the
    // card table fails here and not as a puzzling rate.
    ASSERT_EQ(card(38)->GetContry(), Contry::UK);
    ASSERT_EQ(card(38)->GetManagerType(), ManagerType::Economy);

    for (int id : {2001, 2005, 2005, 2007, 2008, 2009, 2009}) island.AddTreasure(id);
    EXPECT_FLOAT_EQ(island.GetPowerRate(*card(38)), 1.3f);
    EXPECT_FLOAT_EQ(island.GetDodgeRate(), 0.05f);
    EXPECT_FLOAT_EQ(island.GetCritRate(), 0.05f);
    EXPECT_TRUE(island.GetAllBattleTreasure().empty()) << "passive ones never act in a fight";
    // Passive treasures alone, at the first stage, do not count as a run in progress; the first
    // one that acts in a fight does.
    EXPECT_FALSE(island.IsRunInProgress());

    island.AddTreasure(3001);
    EXPECT_EQ(island.GetAllBattleTreasure().size(), 1u);
    EXPECT_TRUE(island.IsRunInProgress());

    // A refresh drops the treasures and with them their rates. Power returns to 1 because it is a
    // factor, while dodge returns to 0 because it is added.
    island.Refresh(1);
    EXPECT_FLOAT_EQ(island.GetPowerRate(*card(38)), 1);
    EXPECT_FLOAT_EQ(island.GetDodgeRate(), 0);
    EXPECT_TRUE(island.OwnedTeasures().empty());
    EXPECT_EQ(island.LeftTreasureCount(), BattleIsland::DailyRandomCount);
}

TEST_F(IslandBattles, OffersLeaveOutUniqueTreasuresOwnedAndRunShortWhenThePoolIsEmpty) {
    BattleIsland& island = Enter();
    island.Enter(1);
    auto& weights = RewardTreasuresWeightCfgMgr::Instance();
    weights.Clear();
    weights.Add({.ID = 3009, .group = 7, .weight = 10});  // unique
    weights.Add({.ID = 3013, .group = 7, .weight = 10});  // unique
    IsLandBattleCfg row = Stage();
    row.rewardGroup = {7};

    const std::vector<int> offer = island.GetTreasureRewards(row);
    // The group has two rows and both are unique, so the offer stops at two instead of repeating
    // one to fill a third place.
    EXPECT_EQ(offer.size(), 2u);
    EXPECT_NE(offer[0], offer[1]);
    island.AddTreasure(3009);
    island.AddTreasure(3013);
    EXPECT_TRUE(island.GetTreasureRewards(row).empty());

    auto& draws = AdTreasuresRewardWeightCfgMgr::Instance();
    draws.Clear();
    draws.Add({.ID = 3009, .weight = 5});
    EXPECT_TRUE(island.GetRandomTreasureRewards().empty());
    draws.Add({.ID = 2001, .weight = 5});
    // 3009 is owned and unique, so it is left out, and 2001, which may repeat, fills all three
    // places.
    EXPECT_EQ(island.GetRandomTreasureRewards(), (std::vector<int>{2001, 2001, 2001}));

    // The day's free draws are used one at a time, and none is given after them.
    island.SetLeftTreasureCount(1);
    EXPECT_EQ(island.UseTreasureDraw(), (std::vector<int>{2001, 2001, 2001}));
    EXPECT_EQ(island.LeftTreasureCount(), 0);
    // With no draws left the result is no value at all, which differs from a draw that was used
    // and found nothing.
    EXPECT_FALSE(island.UseTreasureDraw());
}

TEST_F(IslandBattles, TreasuresAreOfferedAsOftenAsTheirWeightsAndThoseOfWeightZeroNever) {
    BattleIsland& island = Enter();
    auto& weights = RewardTreasuresWeightCfgMgr::Instance();
    weights.Clear();
    weights.Add({.ID = 2001, .group = 7, .weight = 0});
    weights.Add({.ID = 2002, .group = 7, .weight = 30});
    weights.Add({.ID = 2003, .group = 7, .weight = 10});
    weights.Add({.ID = 2004, .group = 8, .weight = 50});
    // The expected numbers are proportions and not chances: weights 30 and 10 give 3 to 1. Row
    // 2004 has the largest weight but belongs to group 8, so a draw from group 7 must not yield
    // it.
    ExpectOdds([&] { return island.GetRewardTreasure({7}, {}); },
               std::map<int, double>{{2001, 0}, {2002, 3}, {2003, 1}, {2004, 0}});

    auto& draws = AdTreasuresRewardWeightCfgMgr::Instance();
    draws.Clear();
    draws.Add({.ID = 2001, .weight = 5});
    draws.Add({.ID = 2002, .weight = 0});
    draws.Add({.ID = 2003, .weight = 5});
    ExpectOdds([&] { return island.GetAdRewardTreasure({}); },
               std::map<int, double>{{2001, 1}, {2002, 0}, {2003, 1}});

    // Where nothing weighs anything, nothing is offered.
    weights.Add({.ID = 2002, .group = 7, .weight = 0});
    // Adding a row under an id already in the table replaces it. Group 7 now has a total weight of
    // 0, and the id 0 stands for no treasure.
    weights.Add({.ID = 2003, .group = 7, .weight = 0});
    EXPECT_EQ(island.GetRewardTreasure({7}, {}), 0);
}

TEST_F(IslandBattles, TheSkipGoesFromTheLastRunOnTheSameDifficulty) {
    BattleIsland& island = Enter();
    island.Enter(1);
    struct Case {
        int lastPass, curStage, skipped;
    };
    for (const Case& c :
         {Case{21, 1, 15}, {12, 1, 7}, {0, 1, 5}, {14, 8, 8}, {0, 6, 0}, {0, 11, 5}}) {
        // The record is set directly in place of playing two runs. Key 1 has to be the difficulty
        // entered above, since the skip reads the last run of that same difficulty.
        Record().lastPassStages[1] = c.lastPass;
        island.SetCurStage(c.curStage);
        EXPECT_EQ(island.GetSkipStage(), c.skipped) << c.lastPass << " " << c.curStage;
    }
    // With the skip already used the answer is 0, though the last case, still set, gave 5 a moment
    // ago.
    island.SetSkipCount(1);
    EXPECT_EQ(island.GetSkipStage(), 0);
}

TEST_F(IslandBattles, DescriptionsShowWhatAFactorAdds) {
    Enter();
    auto& rows = IsLandTreasureCfgMgr::Instance();
    // A value above 1 is a factor and shows what it adds, so 1.35 reads 35%. A value below 1 is
    // already the share, so 0.05 reads 5%.
    for (const auto& [value, shown] : {std::pair{1.35f, "35%"}, {0.05f, "5%"}, {0.2f, "20%"}}) {
        IsLandTreasureCfg row = *rows.GetDataByID(3002);
        row.value = value;
        rows.Add(row);
        EXPECT_NE(BattleTreasure(3002).GetDescription().find(shown), std::string::npos) << value;
    }
}

TEST_F(IslandBattles, CaptainsAreRankedByTheirPowerNotItsWholePart) {
    Enter();
    CardList cards = Game::cardsMgr()->OwnedCards();
    cards.resize(3);
    // All three powers have the whole part 10, so a comparison of whole numbers would leave the
    // order as it was. By the full values 10.7 comes first, and the two cards at 10.2 keep the
    // order they had.
    const std::map<const Card*, double> powers = {
        {cards[0].get(), 10.2}, {cards[1].get(), 10.7}, {cards[2].get(), 10.2}};
    const CardList before = cards;
    SortByPower(cards, [&](const Card& card) { return powers.at(&card); });
    EXPECT_EQ(cards, (CardList{before[1], before[0], before[2]}));
}
