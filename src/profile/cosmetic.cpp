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

void Cosmetic::Buy() const {
    if (!IsForSale()) return;
    Game::user->AddDiamond(-price, purchaseSource);
    owned->Add(id, false);
}

bool Cosmetic::Use() const {
    if (!IsOwn()) return false;
    Choose();
    return true;
}
