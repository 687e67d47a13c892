#include "profile/cosmetic.h"

#include "config/localization.h"
#include "shell/game.h"
#include "shell/user.h"

std::string Cosmetic::GetName() const {
    return Localization::Get(nameKey);
}

std::string Cosmetic::GetDesc() const {
    return Localization::Get(descKey);
}

bool Cosmetic::Buy() const {
    if (!IsForSale() || !Game::user->IsDiamondEnough(price)) return false;
    Game::user->AddDiamond(-price, purchaseSource);
    owned->Add(id, false);
    // Bought for diamonds, so a kill straight after must neither lose the look nor the price.
    Game::user->Save();
    return true;
}

bool Cosmetic::Use() const {
    if (!IsOwn()) return false;
    Choose();
    return true;
}
