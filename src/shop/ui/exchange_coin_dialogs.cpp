/*
 * Holds two dialogs for changing diamonds into coins: one shows the row of offers, the other
 * confirms the offer that was tapped. The confirmation works on the tapped cell, from which it
 * reads the prop type and on which it plays the effect afterwards.
 */
#include "base/clock.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shop/shop_mgr.h"
#include "shop/ui/buy_goods_dialog.h"
#include "shop/ui/exchange_coin_group.h"
#include "ui/ui.h"

namespace {

/// The coin exchange by itself, behind the plus of the coin counter.
class BuyCoinPropDialog : public UIPage {
    void Refresh() override {
        exchangeCoinGroup->Show();
        // Scaling comes after `Show`, because it reaches only the cells that exist by then.
        exchangeCoinGroup->SetItemsScale(kCellScale);
    }

    static constexpr float kCellScale = 0.92f;
    Bound<ExchangeCoinGroup> exchangeCoinGroup{this, "exchangeCoinGroup"};
};

/// Asks before diamonds are changed into hours of coins. Its data is the cell that was tapped.
class ExchangeCoinDialog : public BuyGoodsDialog {
    void Refresh() override;

    HANDLER(OnBuyClicked);
    HANDLER(OnInfoClicked);
    HANDLER(OnHideTips);

    Bound<Node> objInfo{this, "objInfo"};
    Bound<Text> textTips{this, "textTips"};
    Handle<ExchangeCoinItem> exchangeCoinItem;
};

void ExchangeCoinDialog::Refresh() {
    exchangeCoinItem = Data<ExchangeCoinItem*>();
    if (!exchangeCoinItem) return;
    const PropType type = exchangeCoinItem->GetPropType();
    ShowGoods(RewardData(type, 1.0), PropType::Diamond, ShopMgr::dictPrice.Get(type));
    // Held as an int, so the tip names whole hours.
    const int hours = RewardManager::GetHourRewardMultiple(type) / Clock::kHour;
    textTips->SetText(Localization::Format("ShopPage_tip3", hours));
    OnHideTips();
}

void ExchangeCoinDialog::OnBuyClicked() {
    Close();
    // The cell can disappear while the dialog is open. The dialog then just closes, and nothing is
    // exchanged.
    if (!exchangeCoinItem) return;
    // A refused exchange is answered with the offer of more diamonds; the flight is played only
    // after a successful one.
    if (!Game::shopMgr->ExchangeCoin(exchangeCoinItem->GetPropType())) return OfferMoreDiamonds();
    exchangeCoinItem->ShowFlyEffect();
}

void ExchangeCoinDialog::OnInfoClicked() {
    objInfo->SetActive(true);
}

void ExchangeCoinDialog::OnHideTips() {
    objInfo->SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(BuyCoinPropDialog);
REGISTER_COMPONENT(ExchangeCoinDialog);
