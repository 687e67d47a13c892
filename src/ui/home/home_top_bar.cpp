/*
 * Shows the three balances and answers taps on them. On enabling, the bar offers its icons as
 * targets for flying rewards, subscribes to the user's changes and writes the current amounts.
 * Coins and diamonds share one unlock check before their dialogs open, while rum leads to the
 * battles through HomeBottomPage.
 */
#include "ui/home/home_top_bar.h"

#include "rewards/prop_type.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/shop_mgr.h"
#include "ui/home/home_bottom_page.h"
#include "ui/ui.h"

REGISTER_COMPONENT(HomeTopBar);

namespace {

void OfferToBuy(const char* dialog) {
    if (Game::shopMgr->IsUnLockExchangeCoinFunc()) {
        UIPage::ShowPage(dialog);
    } else {
        TipMgr::Show(
            Localization::Format("HomeBottomPage_prompt2", ShopMgr::exchangeCoinUnlockStage));
    }
}

}  // namespace

void HomeTopBar::OnEnable() {
    // These targets are shared by all bars, so the bar enabled last holds them.
    RewardFlyMgr::HomeTopBarCoinTran = IconOf(PropType::Coin);
    RewardFlyMgr::HomeTopBarRumTran = IconOf(PropType::Rum);
    RewardFlyMgr::HomeTopBarDiamondTran = IconOf(PropType::Diamond);
    User& user = *Game::user;
    subscriptions.On(user, User::Event::CoinChange, this, &HomeTopBar::ShowCoins);
    subscriptions.On(user, User::Event::RumChange, this, &HomeTopBar::ShowRum);
    subscriptions.On(user, User::Event::DiamonChange, this, &HomeTopBar::ShowDiamonds);
    // The events tell only of later changes, so amounts that changed while the bar was disabled
    // are caught up here.
    ShowCoins(user.Coin());
    ShowRum(user.Rum());
    ShowDiamonds(user.AdCounter());
}

void HomeTopBar::ShowCoins(BigDouble coins) {
    coinText->SetText(Tools::ToDisplayUnit(coins));
}

void HomeTopBar::ShowRum(double rum) {
    rumText->SetText(Tools::ToDisplayUnit(rum));
}

void HomeTopBar::ShowDiamonds(int diamonds) {
    diamondText->SetText(Tools::ToDisplayUnit(diamonds));
}

Node* HomeTopBar::IconOf(PropType propType) const {
    switch (propType) {
        case PropType::Coin: return coinIconGo;
        case PropType::Rum: return rumIconGo;
        case PropType::Diamond: return diamondIconGo;
        default: return nullptr;
    }
}

void HomeTopBar::OnCoinClicked() {
    OfferToBuy("BuyCoinPropDialog");
}

void HomeTopBar::OnDiamondClicked() {
    OfferToBuy("BuyDiamondPropDialog");
}

void HomeTopBar::OnRumClicked() {
    if (UIPage::IsOpen("BattleListPage")) return;
    UIPage::CloseAllUnfixedPages();
    // This goes through the battle gate, so a player without battles gets the unlock tip, with the
    // other pages already closed.
    UIPage::GetPage<HomeBottomPage>()->OnChangeSelect(HomeFuncType::Battle);
}
