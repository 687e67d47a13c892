/*
 * Shows the two daily diamond packs and how many purchases of each are left today. The page passes
 * the manager's pack data to its items, and each item asks the manager for the count. A
 * RefreshRecord event, sent when the day's counts are cleared, draws both again while the page is
 * shown.
 */
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/ui/diamond_pack_item.h"
#include "ui/ui.h"

namespace {

/// A pack with extra diamonds, which may be rationed to so many a day.
class BuyDailyDiamondItem : public DiamondPackItem {
public:
    void InitPurchaseDiamondItemByData(const PurchaseDiamond& data) {
        ShowPack(data);
        textExtra->SetText(std::to_string(data.rewardExtraDiamond));
        ShowRation();
    }

private:
    void ShowRation() {
        const int limit = purchaseDiamond.PurchaseLimitCount;
        // With a limit of 1 and one purchase made, left is 0: the button turns grey and the label
        // reads 0/1. For an unlimited pack left means nothing, so IsLimited decides first.
        const int left = limit - Game::shopDailyDiamondMgr->GetDailyDiamondBuyCount(
                                     purchaseDiamond.PurchaseKeyTag);
        buyBtn->SetInteractableWithGray(!purchaseDiamond.IsLimited() || left > 0);
        textAvailable->SetActive(purchaseDiamond.IsLimited());
        textAvailable->SetText(Tools::NonBreakingSpace(
            Localization::Format("common_today_available", fmt::format("{}/{}", left, limit))));
    }

    void OnPaySuccess(int diamonds) override {
        FlyDiamonds(diamonds);
        // Reads the count anew, so the purchase must already be recorded for the label to change.
        ShowRation();
    }

    Bound<Text> textExtra{this, "textExtra"};
    Bound<Text> textAvailable{this, "textAvailable"};
    Bound<ScaleButton> buyBtn{this, "buyBtn"};
};

/// The two daily packs, side by side.
class BuyDailyDiamondPropDialog : public UIPage {
    void Refresh() override {
        // Cleared first, so that repeated refreshes do not stack subscriptions.
        events.Clear();
        events.On(*Game::shopDailyDiamondMgr, ShopDailyDiamondMgr::Event::RefreshRecord, this,
                  &BuyDailyDiamondPropDialog::ShowPacks);
        ShowPacks();
    }

    void Hide() override {
        events.Clear();
        UIPage::Hide();
    }

    void ShowPacks() {
        const auto& packs = ShopDailyDiamondMgr::purchaseDailyDiamond;
        buyDailyDiamondItem1->InitPurchaseDiamondItemByData(packs[0]);
        buyDailyDiamondItem2->InitPurchaseDiamondItemByData(packs[1]);
    }

    Bound<BuyDailyDiamondItem> buyDailyDiamondItem1{this, "buyDailyDiamondItem1"};
    Bound<BuyDailyDiamondItem> buyDailyDiamondItem2{this, "buyDailyDiamondItem2"};
    Subscriptions events;
};

}  // namespace

REGISTER_COMPONENT(BuyDailyDiamondItem);
REGISTER_COMPONENT(BuyDailyDiamondPropDialog);
