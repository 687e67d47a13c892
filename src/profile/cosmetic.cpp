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
    return true;
}

bool Cosmetic::Use() const {
    if (!IsOwn()) return false;
    Choose();
    return true;
}
