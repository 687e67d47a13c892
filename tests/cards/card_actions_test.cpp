#include "card_fixture.h"
#include "cards/swap/card_swap.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "shell/const_define.h"
#include "shell/tools.h"
#include "support/checked_actions.h"

namespace {

using CardActions = CardFixture;

TEST_F(CardActions, LevelsAreBoughtForTheirExactRumUpToTheStarsLimit) {
    const auto card = Own(kUkEconomy, 5);
    Game::user->AddRum(5 + 6 - 1);
    ExpectRefused([&] { return card->BuyLevels(2); }, "a rum short of two levels");
    Game::user->AddRum(1);
    EXPECT_TRUE(card->BuyLevels(2));
    EXPECT_EQ(card->GetLevel(), 7);
    EXPECT_EQ(Game::user->Rum(), 0);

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
    Game::user->SetLastSwapTime(now - ConstDefine::CardSwapCD + 1);
    ExpectRefused([&] { return CardSwap::WithDiamonds(*veteran, *recruit); },
                  "a second before the cooldown ends");
    Game::user->SetLastSwapTime(now - ConstDefine::CardSwapCD);
    Game::user->SetAdCounter(ConstDefine::CardSwapCost - 1);
    ExpectRefused([&] { return CardSwap::WithDiamonds(*veteran, *recruit); }, "a diamond short");
    Game::user->SetAdCounter(ConstDefine::CardSwapCost);
    ExpectAllowedTimes(1, [&] { return CardSwap::WithDiamonds(*veteran, *recruit); });
    EXPECT_EQ(recruit->GetLevel(), 30);
}

}  // namespace
