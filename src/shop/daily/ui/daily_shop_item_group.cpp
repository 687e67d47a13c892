/*
 * Fills the daily shop's tab and sells its offers for diamonds. DailyShopItemGroup subscribes to
 * shop and VIP events in Show and draws everything once; later events redraw the part they concern
 * until Hide unsubscribes. A clicked cell passes its offer to the confirmation dialog, which does
 * the buying and calls back into the cell to update its mask. A re-roll goes through DailyShopMgr,
 * whose data change event refills the shelves.
 */
#include "shop/daily/ui/daily_shop_item_group.h"

#include "base/numbers.h"
#include "config/shop_tables.h"
#include "rewards/prop_type.h"
#include "rewards/ui/prop_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/ui/buy_goods_dialog.h"
#include "shop/vip/vip_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

namespace {

constexpr int kEmptySlots = 2;
constexpr float kStockSeconds = 0.25f;
constexpr float kStockStagger = 0.04f;

// The result goes to bgProp. The half-price test comes first because such a rate is also above 0:
// 50 gives 5, 49.5 gives 3 and 0 gives 2.
int BackgroundFor(float saleRate) {
    constexpr int kPlain = 2, kSale = 3, kHalfPrice = 5;
    if (saleRate >= 50) return kHalfPrice;
    return saleRate > 0 ? kSale : kPlain;
}

/// Asks before an offer is bought. Its data is the offer.
class BuyDailyShopItemDialog : public BuyGoodsDialog {
public:
    /// Holds for one opening.
    std::function<void()> buySuccessCallBack;

private:
    void Refresh() override {
        // A callback from an earlier opening would otherwise run for this offer, so the opener has
        // to set its own after the page is shown.
        buySuccessCallBack = nullptr;
        dailyShop = Data<std::shared_ptr<DailyShop>>();
        if (dailyShop)
            ShowGoods(dailyShop->GetRewardData(), PropType::Diamond, dailyShop->GetPrice());
    }

    HANDLER(OnBuyClicked);

    std::shared_ptr<DailyShop> dailyShop;
};

void BuyDailyShopItemDialog::OnBuyClicked() {
    Close();
    // The sold state is asked again because it may have changed while the dialog stood open. The
    // callback at the end runs only when Buy succeeds.
    if (!dailyShop || dailyShop->IsBuy()) return;
    if (!dailyShop->Buy()) return OfferMoreDiamonds();
    if (buySuccessCallBack) buySuccessCallBack();
}

}  // namespace

REGISTER_COMPONENT(BuyDailyShopItemDialog);
REGISTER_COMPONENT(DailyShopItem);
REGISTER_COMPONENT(DailyShopItemGroup);

void DailyShopItem::InitDailyShopItem(const std::shared_ptr<DailyShop>& offer) {
    dailyShop = offer;
    noneGo->SetActive(!offer);
    btnBuyGo->SetActive(offer != nullptr);
    if (!offer) return;

    const RewardData& goods = offer->GetRewardData();
    propItem->InitPropItem(goods.propType, goods.param)->SetPropNum(goods.propNum);
    // The name comes from propItem, so the item has to be initialised first.
    textName->SetText(propItem->GetName());
    textRewardCount->SetText("x" + Tools::ToDisplayUnit(goods.propNum));
    ShowPrice();
    SetMask();
}

void DailyShopItem::ShowPrice() {
    textPrice->Show(PropType::Diamond, dailyShop->GetPrice());
    objSale->SetActive(dailyShop->IsOnSale());
    textOldPrice->SetText(std::to_string(dailyShop->GetDataCfg().discountPrice));
    textSaleRate->SetText(GeneralText(dailyShop->GetSaleRate()) + "%");
    bgProp->SetValue(BackgroundFor(dailyShop->GetSaleRate()));
}

void DailyShopItem::SetMask() {
    if (!dailyShop) return;
    objMask->SetActive(dailyShop->IsBuy());
    objSaleRate->SetActive(!dailyShop->IsBuy() && dailyShop->IsOnSale());
}

void DailyShopItem::OnItemClicked() {
    if (!dailyShop || dailyShop->IsBuy()) return;
    UIPage::ShowPage<BuyDailyShopItemDialog>(dailyShop)->buySuccessCallBack = [this] {
        propItem->ShowFlyEffect();
        SetMask();
    };
}

void DailyShopItemGroup::Show() {
    using Self = DailyShopItemGroup;
    DailyShopMgr& shop = *Game::dailyShopMgr;
    // Drops earlier subscriptions first, so that a second Show without a Hide does not run each
    // handler twice.
    events.Clear();
    events.On(shop, DailyShopMgr::Event::DailyShopDataChange, this, &Self::InitItems);
    events.On(shop, DailyShopMgr::Event::RefreshCountDown, this, &Self::ShowCountDown);
    events.On(Game::vipMgr->GetSVip(), Vip::Event::VipStatusChange, this, &Self::RefreshTimes);
    InitItems();
    ShowCountDown();
}

void DailyShopItemGroup::Hide() {
    events.Clear();
    SetActive(false);
}

void DailyShopItemGroup::InitItems() {
    std::vector<std::shared_ptr<DailyShop>> slots = Game::dailyShopMgr->GetDailyShops();
    // Judged before the empty places are added, since the list is never empty after that. A hidden
    // tab stays subscribed, so a later data change can bring it back. Six offers make eight cells,
    // the last two holding null.
    SetActive(!slots.empty());
    slots.resize(slots.size() + kEmptySlots);
    Layout::Fill<DailyShopItem>(*shelves, slots,
                                [](DailyShopItem& cell, const auto& offer, int index) {
                                    cell.InitDailyShopItem(offer);
                                    Node* node = cell.GetNode();
                                    // A refill can come while the last pop-in still runs; ending
                                    // that tween first keeps two of them from driving one scale.
                                    // The delay grows with the index: index 3 waits 0.12 seconds.
                                    Tweens::Kill(node);
                                    node->SetScale(0.8f);
                                    Tweens::Scale(node, 1, kStockSeconds)
                                        .SetEase(Ease::OutBack)
                                        .SetDelay(static_cast<float>(index) * kStockStagger);
                                });
    RefreshTimes();
}

void DailyShopItemGroup::RefreshTimes() {
    const DailyShopMgr& shop = *Game::dailyShopMgr;
    const int left = std::max(shop.GetRfreshTimes(), 0);
    textTimes->SetText(fmt::format("{}/{}", left, shop.GetDailyShopRefreshTimes()));
    textRefreshCost->Show(PropType::Diamond, DailyShopMgr::dailyShopRefreshCostDiamond);
    btnSVipRefresh->SetActive(shop.GetIsShowSVipBtn());
    btnRefresh->SetActive(!shop.GetIsShowSVipBtn());
    btnRefresh->SetInteractableWithGray(left > 0);
}

void DailyShopItemGroup::ShowCountDown() {
    const int64_t left = std::max<int64_t>(Game::dailyShopMgr->GetRefreshCountDown(), 0);
    textCountDown->SetText(Localization::Get("refresh_time") + " " + Tools::FormatTime(left));
}

void DailyShopItemGroup::OnRefreshClicked() {
    const std::string question =
        Game::dailyShopMgr->GetIsShowSVipBtn()
            ? Localization::Get("ShopPage_tip1")
            : Localization::Format("ShopPage_tip2", DailyShopMgr::dailyShopRefreshCostDiamond);
    PromptDialog::ShowTip(question, [] { Game::dailyShopMgr->BuyRefresh(); });
}
