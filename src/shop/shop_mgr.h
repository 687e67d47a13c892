#pragma once

#include "shell/game.h"
#include "shell/model_base.h"
#include "shell/user.h"

/// The shop's catalogue, and the exchange of diamonds for coins.
class ShopMgr : public ModelBase {
public:
    static constexpr int exchangeCoinUnlockStage = 5;

    bool IsUnLockExchangeCoinFunc() const { return Game::user->Stage() >= exchangeCoinUnlockStage; }
};
