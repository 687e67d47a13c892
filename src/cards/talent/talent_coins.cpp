/*
 * Keeps the balance of talent coins in the bag and counts rolls as coins, at 100 a roll. Both
 * purchases check first and move the currencies only after that check, so a refusal leaves them
 * untouched.
 */
#include "cards/talent/talent_coins.h"

#include "cards/talent/card_talent_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/user.h"

namespace TalentCoins {

double Held() {
    return Game::bagMgr->GetSinglePropByType(PropType::TalentCoin)->Count();
}
int PriceOfRolls(int rolls) {
    return rolls * CardTalentMgr::SpendTalentCoin;
}
bool CoverRolls(int rolls) {
    return Held() >= PriceOfRolls(rolls);
}
void Add(int coins) {
    Game::bagMgr->AddBagProp(PropType::TalentCoin, coins, 0);
}

bool PayForRolls(int rolls) {
    if (!CoverRolls(rolls)) return false;
    // Spending is an addition of a negative amount: three rolls add -300.
    Add(-PriceOfRolls(rolls));
    return true;
}

bool Buy(Offer offer) {
    if (!Game::user->IsDiamondEnough(offer.diamonds)) return false;
    Game::user->AddDiamond(-offer.diamonds, "buyTalentCoinProp");
    Add(PriceOfRolls(offer.rolls));
    return true;
}

}  // namespace TalentCoins
