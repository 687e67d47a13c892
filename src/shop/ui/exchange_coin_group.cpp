/*
 * Builds the row of coin offers, one cell for each entry of `ShopMgr::exchangeCoins`, and opens
 * the confirmation for a tapped cell. The coin values are worked out while the row is filled, so
 * `Show` has to run again to renew them.
 */
#include "shop/ui/exchange_coin_group.h"

#include "rewards/prop_type.h"
#include "rewards/ui/prop_look.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/shop_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(ExchangeCoinItem);
REGISTER_COMPONENT(ExchangeCoinGroup);

namespace {

constexpr int kBestValueBackground = 1;
constexpr int kPlainBackground = 5;

}  // namespace

void ExchangeCoinItem::InitExchangeCoinItem(PropType type, int index) {
    propType = type;
    // The icon goes by the cell's position, so the order of `exchangeCoins` has to match the order
    // of the icons.
    imgIconPro->SetValue(index);
    imgBgPro->SetValue(type == PropType::Coin24Hour ? kBestValueBackground : kPlainBackground);
    textName->SetText(PropLook::Of(type, 0).name);
    textPrice->Show(PropType::Diamond, ShopMgr::dictPrice.Get(type));
    textCoinCount->SetText(Tools::ToDisplayUnit(Game::shopMgr->GetCoinValue(type)));
}

void ExchangeCoinItem::OnExchangeCoinClicked() {
    // The dialog reads its data as an `ExchangeCoinItem*`, so exactly this type must be passed.
    UIPage::ShowPage("ExchangeCoinDialog", this);
}

void ExchangeCoinItem::ShowFlyEffect() const {
    RewardFlyMgr::FlyReward(RewardData(propType, 1.0), *imgIconPro->GetNode());
}

void ExchangeCoinGroup::Show() {
    SetActive(Game::shopMgr->IsUnLockExchangeCoinFunc());
    Layout::Fill<ExchangeCoinItem>(*GetNode(), ShopMgr::exchangeCoins,
                                   std::mem_fn(&ExchangeCoinItem::InitExchangeCoinItem));
}

void ExchangeCoinGroup::SetItemsScale(float scale) {
    for (Node* cell : GetNode()->Children()) cell->SetScale(scale);
}
