/*
 * Runs two tables of cases, one for spending diamonds and one for earning them, through
 * ExpectEachKeptByItsFrame. In a case, `record` prepares the player's save, the optional `arrange`
 * brings the game to the point where the change is possible, `act` makes the change and reports
 * whether it happened, and the optional `expectKept` says what must hold after the restart. The
 * saves start from the same purse, so a balance can be compared with a known sum. The small
 * lookups ask the game's managers afresh at each call, because the checks run in a game that has
 * been started again.
 */
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/exchange/activity_exchange_mgr.h"
#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "base/clock.h"
#include "battle/ladder/battle_stage.h"
#include "battle/ladder/instant_battle.h"
#include "cards/card_vo.h"
#include "cards/cards_mgr.h"
#include "cards/link/link_mgr.h"
#include "cards/reset/level_reset.h"
#include "cards/skin/skin_mgr.h"
#include "cards/swap/card_swap.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "config/activity_tables.h"
#include "config/card_tables.h"
#include "config/event_tables.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_mgr.h"
#include "islands/building/building_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/naming/player_name.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/shop_ov.h"
#include "support/checked_actions.h"
#include "ui/ui_page.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_stage.h"
#include "world/new_world/new_world_vo.h"
#include "world/surprise/suprise_reward_mgr.h"
#include "world/trade/trade_mgr.h"

namespace {

/// Each way in which the game takes diamonds or gives them, through its public call, with a kill
/// once the frame in which it happened has ended: the diamonds, and what they bought, are there
/// on the next start, whichever caller changed them.
struct DiamondsKept : CheckedActions {
    /// An hour into the casino's first week.
    static void ToTheCasinosWeek() {
        // Stays null until a casino window that opens after kStartTime turns up. The first match
        // in table order is kept, which is the earliest one only if the table is sorted by time.
        const EventCfg* week = nullptr;
        for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
            if (window.type == ConstDefine::EventSlot && window.startTime > kStartTime && !week)
                week = &window;
        }
        // A failed ASSERT returns from this helper alone, which is enough to keep the lines below
        // from reading through a null pointer.
        ASSERT_NE(week, nullptr);
        // The step is measured from the present clock, not from kStartTime, so time already played
        // does not shift the goal. With 72 hours left until the window opens, the clock moves by
        // 73.
        Clock::Advance(double(week->startTime - Clock::NowSeconds()) + Clock::kHour);
        // Only the clock has jumped so far; the game plays on here before the case looks the
        // casino's event up.
        Play(2);
    }
};

// The diamonds each case starts with. The checks compare the balance with this figure, so a case
// that changed the purse in its `record` would need checks of its own.
constexpr int kPurse = 10'000;

// Makes the `record` step for a player at `stage` with a full purse. The stage is captured by
// value, because the function is called long after At has returned.
std::function<void(UserVo&)> At(int stage) {
    return [stage](UserVo& record) {
        record.stage = stage;
        record.diamond = kPurse;
    };
}

/// Five captains in the team, the first at level 10 and the rest at 40.
void WithCaptains(UserVo& record) {
    // At only builds the function, so it is called at once here to set the stage and the purse
    // before the cards are added.
    At(ConstDefine::UnlockEscapeSkipStage)(record);
    // Each tuple is id, star and level. Several cases lean on the gap between 38 at level 10 and
    // 39 at level 40: a swap must bring 38 to 40, and a reset must bring 39 down from 40 to 1.
    for (const auto& [id, star, level] :
         {std::tuple{38, 5, 10}, {39, 5, 40}, {16, 3, 40}, {17, 3, 40}, {2, 1, 40}})
        record.ownedCardVos.push_back(CardVo::Make(id, star, level));
    // The team names the same five ids as the cards above; keep the two lists in step when
    // changing either.
    record.battleTeam = {38, 39, 16, 17, 2};
}

// Looks the card up at each call, so a check after the restart sees the loaded card and not one
// held from before. The outfit case also uses the result as a test of whether the captain is
// owned.
std::shared_ptr<Card> Captain(int id) {
    return Game::cardsMgr()->GetCardById(id);
}

Recruit& PremiumPool() {
    return *Game::recruitMgr->GetRecruitByType(RecruitType::Premium);
}

int Diamonds() {
    return Game::user->Data().diamond;
}

NewWorldStage& FirstNewWorld() {
    return *Game::newWorldMgr->GetNewWorldStageById(NewWorldMgr::StartNewWorldStageId);
}

// Gives the first good that costs something, since a free one would prove nothing about spending.
// It is null when the casino's event is not there or all its goods are free, and the case then
// reports that nothing was bought.
EventCoinShopData* PricedGoodOfTheCasino() {
    EventBase* casino = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventSlot);
    if (!casino) return nullptr;
    // Taken by reference, so that the address returned is that of the shop's own good and not of a
    // copy that ends with the loop.
    for (EventCoinShopData& good : casino->eventCoinShopMgr->CoinShopDatas()) {
        if (!good.IsFree()) return &good;
    }
    return nullptr;
}

// The first good on the shelf, or null when the shelf is empty, which the case checks before using
// it.
const ActivityExchangeShopData* GoodOfTheExchange() {
    const auto& goods = Game::activityExchangeMgr->ShopDatas();
    return goods.empty() ? nullptr : &goods.front();
}

TEST_F(DiamondsKept, EverySpendOutlastsAKillOnceItsFrameHasEnded) {
    // A case must start at a stage where its feature is unlocked, which is why most take the stage
    // from the feature's own constant. An `act` that returns false means the purchase did not
    // happen, so there would be nothing to keep.
    ExpectEachKeptByItsFrame({
        {.what = "a daily offer",
         .record = At(5),
         .act = [] { return Game::dailyShopMgr->GetDailyShops().front()->Buy(); },
         .expectKept = [] { EXPECT_TRUE(Game::dailyShopMgr->GetDailyShops().front()->IsBuy()); }},
        {.what = "a re-roll of the daily shop",
         .record = At(5),
         .act = [] { return Game::dailyShopMgr->BuyRefresh(); },
         .expectKept =
             [] {
                 // A count of 1 shows that the re-roll itself was saved, and not only its price.
                 EXPECT_EQ(Game::user->ShopOv().dailyShopVo.refreshTimes, 1)
                     << "the old shelf is not back";
                 // The exact balance, 10'000 less one refresh, tells a single charge from none and
                 // from two.
                 EXPECT_EQ(Diamonds(), kPurse - DailyShopMgr::dailyShopRefreshCostDiamond);
             }},
        {.what = "coins for diamonds",
         .record = At(ShopMgr::exchangeCoinUnlockStage),
         .act = [] { return Game::shopMgr->ExchangeCoin(ShopMgr::exchangeCoins.front()); }},
        {.what = "a draw for diamonds",
         .record = At(RecruitMgr::DiamondRecruitUnlockStage),
         .arrange = [] { ASSERT_EQ(PremiumPool().SingleOrder().propType, PropType::Diamond); },
         .act =
             [] {
                 // The result of the draw is not looked at; the fall of the purse below 10'000
                 // shows that it was paid for. That holds only because `arrange` has made sure
                 // that a single draw is priced in diamonds.
                 PremiumPool().DoRecruit(PremiumPool().SingleOrder());
                 return Diamonds() < kPurse;
             }},
        {.what = "a myth draw",
         .record = At(RecruitMythMgr::UnLockStage),
         .act = [] { return !Game::recruitMythMgr->BuyDraws(1).empty(); }},
        {.what = "the absence bonus",
         .record = At(7),
         .arrange =
             [] {
                 // The absence has to come first, as the offline reward is recorded from it, and
                 // the bonus is then bought on that reward.
                 Away(100);
                 Game::buildingMgr->RecordBuldingsOfflineReward();
             },
         .act = [] { return Game::offlineRewardMgr->BuyDiamondBonus(); }},
        {.what = "an extra order of trade",
         .record = At(TradeMgr::AddMoreUnLockLevel),
         .act = [] { return Game::tradeMgr->BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds); },
         .expectKept =
             [] {
                 // Read after the restart: one order fewer than the daily count means that the
                 // purchase was remembered as well as paid.
                 EXPECT_EQ(Game::tradeMgr->GetRemainExtraCount(), TradeMgr::DailyExtraCount - 1);
             }},
        {.what = "ten fights of the ladder skipped",
         .record =
             [](UserVo& record) {
                 WithCaptains(record);
                 // One run is already on record, so the saved count must go from 1 to 2. This
                 // comes after WithCaptains, which fills in the rest of the save.
                 record.battleStageVo.instantBattleCount = 1;
             },
         .act = [] { return InstantBattle::Run().has_value(); },
         .expectKept = [] { EXPECT_EQ(Game::battleStage->InstantBattleCount(), 2); }},
        {.what = "challenges of the arena",
         .record = At(ConstDefine::UnlockPvP),
         .act = [] { return Game::pvpMgr->BuyChallenges() == PvPMgr::Purchase::Bought; },
         .expectKept = [] { EXPECT_EQ(Game::pvpMgr->TodayBuyChallengCount(), 1); }},
        {.what = "a second name",
         .record = At(5),
         .arrange = [] { ASSERT_TRUE(PlayerName::Rename("First")); },
         .act = [] { return PlayerName::Rename("Second"); },
         .expectKept = [] { EXPECT_EQ(Game::user->Name(), "Second"); }},
        {.what = "an avatar",
         .record = At(5),
         .act = [] { return Game::avatarMgr->GetAvatarDataById("3")->Buy(); }},
        {.what = "talent coins",
         .record = At(10),
         .act = [] { return TalentCoins::Buy(TalentCoins::kOffers[0]); }},
        {.what = "talent bag places",
         .record = WithCaptains,
         .act = [] { return Captain(38)->GetTalentMgr()->BuyBagPlaces(5); },
         .expectKept = [] { EXPECT_EQ(Captain(38)->GetTalentMgr()->GetMaxBagCapacity(), 105); }},
        {.what = "a level reset",
         .record = WithCaptains,
         .act = [] { return LevelReset::Buy(*Captain(39)); },
         .expectKept = [] { EXPECT_EQ(Captain(39)->GetLevel(), 1); }},
        {.what = "a swap",
         .record = WithCaptains,
         .act = [] { return CardSwap::WithDiamonds(*Captain(39), *Captain(38)); },
         .expectKept = [] { EXPECT_EQ(Captain(38)->GetLevel(), 40); }},
        {.what = "an unlink",
         .record = WithCaptains,
         .arrange = [] { Game::linkMgr->LinkCard(*Captain(38), *Captain(39)); },
         .act = [] { return Game::linkMgr->BuyUnLink(*Captain(38), *Captain(39)); },
         .expectKept = [] { EXPECT_FALSE(Captain(38)->IsLinked()); }},
        {.what = "an outfit",
         .record = WithCaptains,
         .act =
             [] {
                 // Tries to buy the first open outfit whose captain the player owns, and returns
                 // that purchase's result without trying later rows.
                 for (const CardSkinCfg& row : CardSkinCfgMgr::Instance().Dict()) {
                     if (row.isOpen && Captain(row.cardId)) return Game::skinMgr->BuySkin(row.ID);
                 }
                 // With no outfit to suit the team the case reports failure, so a change to the
                 // table cannot make it pass without a purchase.
                 return false;
             }},
        {.what = "a captain of the island battles revived",
         .record = WithCaptains,
         .arrange =
             [] {
                 // Zero health makes the captain count as dead, so that there is someone to
                 // revive; the check afterwards is that IsDead no longer holds.
                 Game::battleIsland->Enter(1);
                 Captain(38)->SaveHp(0);
             },
         .act = [] { return BattleIsland::Revive(*Captain(38)); },
         .expectKept = [] { EXPECT_FALSE(BattleIsland::IsDead(*Captain(38))); }},
        {.what = "a box of the island for diamonds",
         .record = At(SupriseRewardMgr::UnLockStage),
         .arrange = [] { Game::supriseRewardMgr->SendOut(SupriseRewardType::Rum); },
         .act =
             [] {
                 SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
                 // Claims the same type of box that `arrange` sent out. An empty result means that
                 // no box was claimed.
                 return surprise.ClaimBox(*surprise.GetRewardData(), SupriseRewardType::Rum, true)
                     .has_value();
             }},
        {.what = "the treasure pass's experience",
         .record = At(ActivityTreasureMgr::UnLockStage),
         .arrange = [] { Play(1.5); },
         .act = [] { return Game::activityTreasureMgr->GetActivityTreasure()->BuyExp(); }},
        {.what = "a day of the seven-day login",
         .record = At(6),
         .arrange = [] { Play(1.5); },
         .act = [] { return Game::activitySevenLoginMgr->PayForLoginDay(); }},
        {.what = "a spin of the prize wheel",
         .record = At(ActivityPrizeWheelMgr::UnlockStage + 2),
         .arrange = [] { Game::activityPrizeWheelMgr->SetChooseIndex(1); },
         .act =
             [] {
                 // An empty result means that no spin took place. The choice of index 1 is made
                 // beforehand, in `arrange`.
                 return Game::activityPrizeWheelMgr
                     ->SpinOne(ActivityPrizeWheelMgr::Payment::Diamond)
                     .has_value();
             }},
        {.what = "a card of the card master",
         .record = At(ActivityCardMasterMgr::UnlockStage),
         .arrange =
             [] {
                 // The choice must succeed before the cards are shuffled; if it fails, the
                 // assertion leaves this step without shuffling.
                 ASSERT_TRUE(Game::activityCardMasterMgr->Choose(3));
                 Game::activityCardMasterMgr->ShuffleCard();
             },
         .act =
             [] {
                 ActivityCardMasterMgr& cards = *Game::activityCardMasterMgr;
                 return cards.TurnAndGrant(cards.RewardDatas().at(0).GetDataCfg().id).has_value();
             }},
        {.what = "a good of the exchange",
         .record = At(14),
         .act =
             [] {
                 const ActivityExchangeShopData* good = GoodOfTheExchange();
                 // The good must still lack something that diamonds make up for. If
                 // MissingDiamonds were 0, buying it would not show that a spend of diamonds is
                 // kept, so the case fails instead.
                 return good && good->MissingDiamonds() > 0 && good->BuyWithDiamonds();
             }},
        {.what = "a good of the casino's shop",
         .record = At(EventMgr::LevelLimit),
         .arrange = ToTheCasinosWeek,
         .act =
             [] {
                 EventCoinShopData* good = PricedGoodOfTheCasino();
                 return good && good->Buy();
             }},
        {.what = "the tasks of a stage of the new world",
         .record = At(16),
         .arrange =
             [] {
                 // The starting stage is made the current one before moving on to it.
                 // FirstNewWorld looks up the same id, so the steps below act on this very stage.
                 Game::newWorldMgr->SetCurNewWorldStage(
                     Game::newWorldMgr->GetNewWorldStageById(NewWorldMgr::StartNewWorldStageId));
                 Game::newWorldMgr->NextToStage();
                 // Progress is written straight to the stage's data, which stands in for playing
                 // it through, and leaves only the purchase of the tasks' rewards to be tried.
                 FirstNewWorld().GetDataStageVo()->keyPointProgress = NewWorldMgr::keyPointTarget;
             },
         .act = [] { return FirstNewWorld().BuyImmediateRewards(); },
         .expectKept = [] { EXPECT_EQ(FirstNewWorld().GetState(), NewWorldStageState::Finished); }},
        {.what = "tickets of the exchange",
         .record = At(14),
         .act = [] { return Game::activityExchangeMgr->BuyTickets(1); },
         .expectKept = [] { EXPECT_EQ(Game::activityExchangeMgr->TicketCount(), 1); }},
    });
}

TEST_F(DiamondsKept, EveryEarningOutlastsAKillOnceItsFrameHasEnded) {
    // The cases have the same shape as those for spending, with the gain made in `act`. Where a
    // gain needs something bought or unlocked first, `arrange` does it, so that the change under
    // test is the last one before the kill.
    ExpectEachKeptByItsFrame({
        {.what = "a pack of diamonds from the store",
         .record = At(ShopMgr::exchangeCoinUnlockStage),
         .act =
             [] {
                 const PurchaseDiamond& pack = ShopDailyDiamondMgr::purchaseDailyDiamond.front();
                 // Starting the purchase does not yet grant the pack. If it is refused there is no
                 // store page to look for, so the case ends here.
                 if (!ShopMgr::BuyDiamondPack(pack, {})) return false;
                 // Presses the confirm button of the test store's page, as a player would, to
                 // complete the purchase.
                 UIPage::FindPage("TestStorePage")
                     ->GetNode()
                     ->Find("storeConfirmBtn")
                     ->Get<Button>()
                     ->onClick.Emit();
                 // The balance must already be above 10'000 when `act` returns, which shows that
                 // the grant belongs to this frame.
                 return Diamonds() > kPurse;
             }},
        {.what = "the growth fund's diamonds",
         .record = At(5),
         .arrange =
             [] {
                 // The fund is started and marked as bought before anything is collected from it.
                 Game::grouthDiamonMgr->CheckActiveStart(5, 5, true);
                 Game::grouthDiamonMgr->MarkBuyed();
             },
         .act =
             [] {
                 GrouthDiamonMgr& fund = *Game::grouthDiamonMgr;
                 // Collects the entry at index 0 by the id in its row. Collect gives a number, and
                 // zero counts as a failure.
                 return fund.Collect(fund.GetCfgById(0)->id) > 0;
             }},
        {.what = "a box of the endless treasure",
         .record = At(6),
         .act =
             [] {
                 ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
                 return treasure.OpenBox(&treasure, treasure.RewardIds().front());
             }},
        {.what = "a reward's diamonds, as tasks, islands, mail and the fish give them",
         .record = At(5),
         .act =
             [] {
                 // The result here is a plain true, so the proof rests on the check below: 10'000
                 // and 5 make exactly 10'005 after the restart, neither lost nor given twice.
                 Game::rewardMgr->ApplyReward(RewardData(PropType::Diamond, 5), "Task");
                 return true;
             },
         .expectKept = [] { EXPECT_EQ(Diamonds(), kPurse + 5); }},
        {.what = "a like in the hall of fame",
         .record = At(ConstDefine::UnlockPvP),
         .act = [] { return Game::pvpMgr->Worship(); },
         .expectKept = [] { EXPECT_FALSE(Game::pvpMgr->CanWorship()); }},
    });
}

}  // namespace
