/*
 * Plays the island battle's economy from start to finish: the shop's slots, the skip over easy
 * stages, the revival of a captain and the item dialog. Each test enters a run, sets the purse to
 * an exact amount, makes a purchase or a skip, and compares the purse, the bag and the cards
 * afterwards. Refusals matter as much as sales, so most tests try once too poor or once too often
 * and check that nothing was taken. The skip has a fixed order: Begin, then TakeNext and Advance
 * until no choice is left, then Collect.
 */
#include "modes/island_battle/island_shop.h"

#include <unistd.h>

#include "base/clock.h"
#include "base/files.h"
#include "cards/cards_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/stage_skip.h"
#include "modes/island_battle/ui/buy_item_dialog.h"
#include "modes/island_battle/ui/island_card_dialogs.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/const_define.h"
#include "support/game_test.h"

namespace {

// The record stands at the stage that unlocks the skip and owns five captains. Captain 11 isn't
// among them, which the tests of buying a new one rely on.
struct IslandRun : GameTest {
    BattleIsland& Enter(bool isSVip = false) {
        UserVo record;
        record.stage = ConstDefine::UnlockEscapeSkipStage;
        record.sVip.isGmOpen = isSVip;
        for (const auto& [id, star] : {std::pair{38, 5}, {39, 5}, {16, 3}, {17, 3}, {2, 1}})
            record.ownedCardVos.push_back(CardVo::Make(id, star, 40));
        Boot(record);
        Game::battleIsland->Enter(1);
        return *Game::battleIsland;
    }

    // Looked up in the bag on each call, so the answer belongs to the game that is running, also
    // after a second boot.
    static std::shared_ptr<BagProp> Coins() {
        return Game::bagMgr->GetSinglePropByType(PropType::IsLandCoin);
    }
    /// The island coins that a skip gathered from its stages and challenges.
    static double CoinsGathered(const StageSkip& skip) {
        // The amount before any doubling, so a test states the factor itself.
        double coins = 0;
        for (const RewardList& list : {skip.StageRewards(), skip.ChallengeRewards()}) {
            for (const RewardData& reward : list) {
                if (reward.propType == PropType::IsLandCoin) coins += reward.propNum;
            }
        }
        return coins;
    }
};

}  // namespace

// One coin short buys nothing, and the exact price leaves 0.
TEST_F(IslandRun, ASlotSellsOnceARunForItsExactPrice) {
    Enter();
    // The slot is a copy, yet its bought state changes with the run: Refresh on the island makes
    // the same copy buyable again, so the state isn't kept in the slot's own data.
    const IslandShopData sack = IslandShop::Slots()[IslandShop::CardSlots + 4];
    ASSERT_EQ(sack.rewardData.propType, PropType::Coin4Hour);
    Coins()->SetCount(sack.costCoin - 1);
    EXPECT_EQ(sack.Buy(), IslandShopData::Result::TooFewCoins);
    EXPECT_FALSE(sack.IsBought());

    Coins()->SetCount(sack.costCoin);
    EXPECT_EQ(sack.Buy(), IslandShopData::Result::Bought);
    EXPECT_EQ(Coins()->Count(), 0);
    EXPECT_EQ(Game::bagMgr->GetSinglePropByType(PropType::Coin4Hour)->Count(), 1);
    // The purse is filled again so that a refusal can't come from a lack of coins.
    Coins()->SetCount(sack.costCoin);
    EXPECT_EQ(sack.Buy(), IslandShopData::Result::AlreadyBought);
    EXPECT_EQ(Coins()->Count(), sack.costCoin);

    Game::battleIsland->Refresh(1);
    EXPECT_FALSE(sack.IsBought());
}

TEST_F(IslandRun, ALockedCaptainIsUnlockedAndAnOwnedOneGainsACopy) {
    BattleIsland& island = Enter();
    // One past the last index of the rotation, which must come round to 0 and not read beyond the
    // end.
    island.SetMouthIndex(IslandShop::Months);
    const auto slots = IslandShop::Slots();
    EXPECT_EQ(island.MouthIndex(), 0) << "the rotation starts again";
    ASSERT_EQ(slots[0].rewardData.param, 11);
    // Enough for both purchases below.
    Coins()->SetCount(2 * IslandShop::cardCost);
    EXPECT_EQ(slots[0].Buy(), IslandShopData::Result::NewCard);
    EXPECT_TRUE(Game::cardsMgr()->IsCardUnlocked(11));

    // A slot sells once a run, so the second purchase needs a fresh one. The first purchase
    // unlocked the captain without adding a copy, so the count is 1 after the second.
    island.Refresh(1);
    EXPECT_EQ(IslandShop::Slots()[0].Buy(), IslandShopData::Result::Bought);
    EXPECT_EQ(Game::cardsMgr()->GetCardById(11)->GetSaveData()->count, 1);
}

// Planning a skip costs nothing. Begin is what uses it up and tells the tasks, and Collect is what
// pays.
TEST_F(IslandRun, ASkipPassesItsStagesWithTheirRewardsMerged) {
    BattleIsland& island = Enter();
    ASSERT_EQ(island.GetSkipStage(), 5);
    // The first stage's coins serve as a yardstick: five stages merged into one reward must come
    // to more than four times this.
    const double coins = island.GetBattleData()->rewards.front().propNum;
    // The tasks count the skipped stages as fights, when the skip begins and not before.
    std::map<EventKey, BigDouble> counted;
    Owner listener;
    for (const EventKey kind : {TaskEvent::BattleCompleted, TaskEvent::IslandBattle}) {
        Game::islandMgr->taskManager->On(
            kind, EventHandler(&listener, [&counted, kind](const IEventParam* param) {
                if (const auto* amount = param ? param->As<BigDouble>() : nullptr)
                    counted[kind] += *amount;
            }));
    }

    StageSkip skip(island.GetSkipStage());
    EXPECT_EQ(skip.Stages(), (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> offer;
    EXPECT_FALSE(skip.TakeNext(offer)) << "nothing passes before the show has ended";
    EXPECT_EQ(island.GetSkipStage(), 5) << "leaving during the show keeps the skip";
    // Checked before the map is read by key below, since such a read would itself add an entry.
    EXPECT_TRUE(counted.empty());

    ASSERT_TRUE(skip.Begin());
    EXPECT_EQ(island.GetSkipStage(), 0);
    EXPECT_EQ(counted[TaskEvent::BattleCompleted], 5);
    EXPECT_EQ(counted[TaskEvent::IslandBattle], 5);
    EXPECT_FALSE(StageSkip(5).Begin()) << "a second skip planned during the show is refused";
    EXPECT_FALSE(skip.Begin());

    int choices = 0;
    // TakeNext hands out the next choice and Advance moves on past it. A challenge on the way can
    // add a choice of its own, so the five stages give a lower bound, not an exact number.
    for (; skip.TakeNext(offer); ++choices) skip.Advance();
    EXPECT_GE(choices, 5);
    EXPECT_EQ(island.CurStage(), 6);
    EXPECT_FALSE(island.HasChanlengeBattle()) << "a challenge raised on the way is taken at once";
    const RewardList rewards = skip.StageRewards();
    ASSERT_GE(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].propType, PropType::IsLandCoin);
    EXPECT_EQ(rewards[1].propType, PropType::Rum);
    EXPECT_GT(rewards[0].propNum, 4 * coins) << "five stages of coins in one reward";

    ASSERT_TRUE(skip.Collect(true));  // the slot bonus pays it all once more
    // The purse holds exactly twice the gathered coins, so it was empty until now: the stages paid
    // nothing while they were being passed.
    EXPECT_EQ(Coins()->Count(), 2 * CoinsGathered(skip));
    EXPECT_FALSE(skip.Collect(true)) << "a second tap pays nothing";
    EXPECT_EQ(Coins()->Count(), 2 * CoinsGathered(skip));
}

// Here the doubling comes from the super VIP alone, as Collect is called without the slot bonus.
TEST_F(IslandRun, ASuperVipsSkipPaysTwiceAndOutlastsAKillAfterTheCollect) {
    const auto expected = folder.Path() / "expected_coins";
    EarlierRun([&] {
        BattleIsland& island = Enter(true);
        StageSkip skip(island.GetSkipStage());
        ASSERT_TRUE(skip.Begin());
        for (std::vector<int> offer; skip.TakeNext(offer);) skip.Advance();
        // Taken just before the collect, so the check measures the collect's own payment.
        const double coins = Coins()->Count();
        ASSERT_TRUE(skip.Collect(false));
        EXPECT_EQ(Coins()->Count(), coins + 2 * CoinsGathered(skip));
        WriteFileAtomically(expected, std::to_string(Coins()->Count()));
        // Killed at once: no quit, and no save but the collect's own.
        KillNow();
    });
    Boot();
    EXPECT_EQ(std::to_string(Coins()->Count()), ReadFile(expected).value_or(""));
}

// The price is taken from AdCounter. One short of it leaves the captain dead, and double the price
// pays for one revival with one price left over.
TEST_F(IslandRun, AFallenCaptainComesBackForTenDiamonds) {
    Enter();
    const auto card = Game::cardsMgr()->GetCardById(38);
    card->SaveHp(0);
    Game::user->SetAdCounter(BattleIsland::ReviveCost - 1);
    EXPECT_FALSE(BattleIsland::Revive(*card));
    EXPECT_TRUE(BattleIsland::IsDead(*card));

    Game::user->SetAdCounter(2 * BattleIsland::ReviveCost);
    EXPECT_TRUE(BattleIsland::Revive(*card));
    EXPECT_EQ(Game::user->AdCounter(), BattleIsland::ReviveCost);
    // Enough for a second revival is still there, so the refusal comes from the captain being
    // alive, and it must not charge.
    EXPECT_FALSE(BattleIsland::Revive(*card)) << "a captain who stands";
    EXPECT_EQ(Game::user->AdCounter(), BattleIsland::ReviveCost);
    EXPECT_EQ(card->GetHpPercent(), 1);
    EXPECT_FALSE(Game::battleIsland->IsInTeam(38)) << "a revived captain does not rejoin by itself";
}

// The dialog checks the purse when the button is pressed. A refusal changes nothing and doesn't
// call back; a sale pays, delivers, calls back once and closes.
TEST_F(IslandRun, TheItemDialogSellsForIslandCoinsOnlyWhenThereAreEnough) {
    Enter();
    int bought = 0;
    const auto offer = [&] {
        return BuyItemDialog::Show(BagPropVo(PropType::NormalRecruitTicket, 10), 600,
                                   BuyItemType::IslandCoin, [&] { ++bought; });
    };
    const auto tickets = [] {
        return Game::bagMgr->GetSinglePropByType(PropType::NormalRecruitTicket)->Count();
    };
    const double before = tickets();
    Coins()->SetCount(599);
    BuyItemDialog* dialog = offer();
    ASSERT_TRUE(dialog);
    dialog->OnBuyClicked();
    EXPECT_EQ(Coins()->Count(), 599);
    EXPECT_EQ(tickets(), before);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(UIPage::IsOpen("BuyItemDialog")) << "too few coins leave the dialog open";

    Coins()->SetCount(600);
    // The same dialog is pressed again: it stayed open and sees the new amount.
    dialog->OnBuyClicked();
    EXPECT_EQ(Coins()->Count(), 0);
    EXPECT_EQ(tickets(), before + 10);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(UIPage::IsOpen("BuyItemDialog"));

    // Five of captain 11 are asked for, but a single one is delivered. It goes into the unlocking,
    // so no copies are left over. The empty callback shows that a sale works without one.
    Coins()->SetCount(IslandShop::cardCost);
    BuyItemDialog::Show(BagPropVo(PropType::Card, 5, 11), IslandShop::cardCost,
                        BuyItemType::IslandCoin, {})
        ->OnBuyClicked();
    EXPECT_TRUE(Game::cardsMgr()->IsCardUnlocked(11));
    EXPECT_EQ(Game::cardsMgr()->GetCardById(11)->GetSaveData()->count, 0)
        << "a captain is sold one at a time";
}
