/*
 * Holds purchases for cards to their exact price, limit and cooldown, and checks that what was
 * bought is still there after the game is killed. The first tests use the fixture's round numbers:
 * they leave the player one unit short, expect a refusal, add the missing unit and expect success.
 * The later ones hand lists of cases to the helpers of CheckedActions, where a case prepares a
 * record, arranges cards and then acts. These steps capture nothing and look up their cards and
 * rows again when they run, so a case holds no object from an earlier step.
 */
#include "card_fixture.h"
#include "cards/exchange/card_exchange.h"
#include "cards/link/link_mgr.h"
#include "cards/skin/skin_mgr.h"
#include "cards/swap/card_swap.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "config/card_tables.h"
#include "rewards/bag/prop_use.h"
#include "shell/const_define.h"
#include "shell/tools.h"
#include "support/checked_actions.h"

namespace {

using CardActions = CardFixture;

// Going from level 5 to 6 costs 5 rum and from 6 to 7 costs 6, so two levels cost 11. With 10 rum
// the order fails as a whole, though one level would be covered; with 11 the purse ends at 0.
TEST_F(CardActions, LevelsAreBoughtForTheirExactRumUpToTheStarsLimit) {
    const auto card = Own(kUkEconomy, 5);
    Game::user->AddRum(5 + 6 - 1);
    ExpectRefused([&] { return card->BuyLevels(2); }, "a rum short of two levels");
    Game::user->AddRum(1);
    EXPECT_TRUE(card->BuyLevels(2));
    EXPECT_EQ(card->GetLevel(), 7);
    EXPECT_EQ(Game::user->Rum(), 0);

    // With rum in plenty, the refusals below can come from the level count alone. Five stars allow
    // 10 * 5 + 10 = 60 levels, so 53 are left from level 7, and an order for 54 must fail instead
    // of being cut to 53.
    Game::user->AddRum(1e9);
    const int toTheLimit = card->GetMaxLevel() - card->GetLevel();
    ExpectRefused([&] { return card->BuyLevels(toTheLimit + 1); }, "one beyond the limit");
    ExpectRefused([&] { return card->BuyLevels(0); }, "no level");
    ExpectRefused([&] { return card->BuyLevels(-1); }, "a level taken back");
    EXPECT_TRUE(card->BuyLevels(toTheLimit)) << "up to the limit itself";
    ExpectRefused([&] { return card->BuyLevels(1); }, "at the limit");
}

TEST_F(CardActions, TalentRollsAreBoughtOnlyWithTheCoinsForAllOfThem) {
    const auto talents = Own(kUkMilitary)->GetTalentMgr();
    TalentCoins::Add(10 * CardTalentMgr::SpendTalentCoin - 1);
    ExpectRefused([&] { return !talents->BuyRolls(10).empty(); }, "a coin short of ten");
    // Nine rolls leave one coin less than a single roll costs, so the next refusal tests the
    // leftover of a real purchase.
    EXPECT_EQ(talents->BuyRolls(9).size(), 9u);
    ExpectRefused([&] { return !talents->BuyRolls(1).empty(); }, "a coin short of one");
    TalentCoins::Add(1);
    ExpectAllowedTimes(1, [&] { return talents->BuyRolls(1).size() == 1; });
}

TEST_F(CardActions, ASwapForDiamondsWaitsOutItsWholeCooldownAndTakesItsWholePrice) {
    const auto veteran = Own(kUkEconomy, 30);
    const auto recruit = Own(kSpainEconomy);
    const int64_t now = Tools::GetSystemTimeInSeconds();
    Game::user->SetAdCounter(ConstDefine::CardSwapCost);
    // One second of the cooldown is left while the diamonds suffice, so the time alone can refuse.
    // The next attempt turns this round: the cooldown is over and one diamond is missing.
    Game::user->SetLastSwapTime(now - ConstDefine::CardSwapCD + 1);
    ExpectRefused([&] { return CardSwap::WithDiamonds(*veteran, *recruit); },
                  "a second before the cooldown ends");
    Game::user->SetLastSwapTime(now - ConstDefine::CardSwapCD);
    Game::user->SetAdCounter(ConstDefine::CardSwapCost - 1);
    ExpectRefused([&] { return CardSwap::WithDiamonds(*veteran, *recruit); }, "a diamond short");
    Game::user->SetAdCounter(ConstDefine::CardSwapCost);
    ExpectAllowedTimes(1, [&] { return CardSwap::WithDiamonds(*veteran, *recruit); });
    // A second swap would carry the level back to the veteran, so 30 here also shows that the swap
    // went through once.
    EXPECT_EQ(recruit->GetLevel(), 30);
}

/// On the real tables, where a save of the record is a save of the game.
struct CardActionsOnDisk : CheckedActions {
    // Takes the first open row, so repeated calls name the same outfit. The table must hold such a
    // row, because the result is dereferenced without a check.
    static const CardSkinCfg& SkinOnSale() {
        return *std::ranges::find_if(CardSkinCfgMgr::Instance().Dict(),
                                     [](const CardSkinCfg& row) { return row.isOpen; });
    }
    /// The first two S captains, the first at level 10.
    static std::pair<int, int> TwoCaptains() {
        const auto ids = PropUse::UniversalShardChoices();
        return {ids.at(0), ids.at(1)};
    }
    // New cards start at level 1, so nine more levels make the first captain level 10 while the
    // second stays at 1. That difference is what the swap case looks for.
    static void OwnTwoCaptains() {
        const auto [first, second] = TwoCaptains();
        Game::cardsMgr_->AddCard(first, 1);
        Game::cardsMgr_->AddCard(second, 1);
        Game::cardsMgr()->GetCardById(first)->AddLevel(9);
    }
    static std::shared_ptr<Card> Captain(int id) { return Game::cardsMgr()->GetCardById(id); }
    /// An A captain with twenty spare copies to trade.
    static int Donor() {
        // Asked again after the copies are added, so the order of the cards must not depend on
        // owning them.
        return Game::cardsMgr()
            ->GetAllCard(Quality::A, Contry::None, ManagerType::None, false)
            .front()
            ->GetId();
    }
    static constexpr int kSpares = 20;
};

TEST_F(CardActionsOnDisk, AnOutfitASwapALinkAndAnExchangeOutlastAKillStraightAfter) {
    // The returned lambda outlives this call, so it has to capture the diamonds by value.
    const auto withDiamonds = [](int diamonds) {
        return [=](UserVo& record) {
            record.stage = 10;
            record.diamond = diamonds;
        };
    };
    ExpectEachKept({
        {.what = "an outfit",
         .record = withDiamonds(SkinMgr::kPrice),
         .arrange = [] { Game::cardsMgr_->AddCard(SkinOnSale().cardId, 1); },
         .act = [] { return Game::skinMgr->BuySkin(SkinOnSale().ID); },
         .expectKept =
             [] {
                 EXPECT_TRUE(Game::skinMgr->IsSkinOwned(SkinOnSale().ID));
                 // The record began with exactly the price, so 0 shows that the payment was kept
                 // along with the outfit.
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
        {.what = "a swap for diamonds",
         .record = withDiamonds(ConstDefine::CardSwapCost),
         .arrange = OwnTwoCaptains,
         .act =
             [] {
                 const auto [first, second] = TwoCaptains();
                 return CardSwap::WithDiamonds(*Captain(first), *Captain(second));
             },
         .expectKept =
             [] {
                 EXPECT_EQ(Captain(TwoCaptains().second)->GetLevel(), 10);
                 EXPECT_EQ(Game::user->Data().diamond, 0);
             }},
        {.what = "a link",
         .record = withDiamonds(0),
         .arrange = OwnTwoCaptains,
         .act =
             [] {
                 const auto [first, second] = TwoCaptains();
                 // LinkCard does not return a plain success flag, so the case asks the card
                 // itself.
                 Game::linkMgr->LinkCard(*Captain(first), *Captain(second));
                 return Captain(first)->IsLinked();
             },
         .expectKept = [] { EXPECT_TRUE(Captain(TwoCaptains().first)->IsLinked()); }},
        {.what = "an exchange of copies",
         .record = withDiamonds(0),
         .arrange = [] { Game::cardsMgr_->AddCard(Donor(), 1 + kSpares); },
         .act =
             [] {
                 CardExchange trade(ExchangeCardCfgMgr::Instance().Dict().front());
                 // Without chosen copies the exchange gives back an empty list, which would count
                 // as a failed act.
                 trade.AutoSelect();
                 return !trade.ExcuteExchangeCard().cardIds.empty();
             },
         .expectKept = [] { EXPECT_LT(Captain(Donor())->Count(), kSpares); }},
    });
}

TEST_F(CardActionsOnDisk, AnOutfitAndASwapAreSoldForTheirDiamondsAndNotOneLess) {
    const auto atTen = [](UserVo& record) { record.stage = 10; };
    ExpectEachSoldForItsPrice({
        {.what = "an outfit",
         .record = atTen,
         .arrange = [] { Game::cardsMgr_->AddCard(SkinOnSale().cardId, 1); },
         .price = [] { return SkinMgr::kPrice; },
         .act = [] { return Game::skinMgr->BuySkin(SkinOnSale().ID); }},
        {.what = "a swap",
         .record = atTen,
         .arrange = OwnTwoCaptains,
         .price = [] { return ConstDefine::CardSwapCost; },
         .act =
             [] {
                 const auto [first, second] = TwoCaptains();
                 return CardSwap::WithDiamonds(*Captain(first), *Captain(second));
             }},
    });
}

}  // namespace
