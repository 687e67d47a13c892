/*
 * Decides when a card's level may be reset, and trades diamonds for its rum and level.
 */
#include "cards/reset/level_reset.h"

#include "cards/card.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/time_counter_vo.h"
#include "shell/user.h"

namespace LevelReset {

bool IsOffered(const Card& card) {
    return Game::IsNormalStage() && Game::user->Stage() >= ConstDefine::UnlockResetCardLevel &&
           !card.IsViewInfo() && !card.IsLinked() && card.GetLevel() > 1;
}

// The count of today's resets picks the price: 0 takes the first entry, and counts past the end
// keep the last.
int Price() {
    const auto& prices = ConstDefine::ResetCardCost;
    return prices[std::clamp<int>(Game::user->CardResetTimeCounter().Count(), 0,
                                  prices.size() - 1)];
}

double Refund(const Card& card) {
    return card.GetResetReturnedRum(card.GetLevel());
}

bool Buy(Card& card) {
    const int price = Price();
    if (!Game::user->IsDiamondEnough(price)) return false;
    Game::user->AddDiamond(-price, "ResetCardLevel");
    // The refund is worked out from the card's current level, so it must come before `ResetLevel`.
    Game::user->AddRum(Refund(card));
    DailyTimeCounterVo& resetsToday = Game::user->CardResetTimeCounter();
    resetsToday.SetCount(resetsToday.Count() + 1);
    card.ResetLevel();
    card.RemoveAllEquips();
    return true;
}

}  // namespace LevelReset
