/*
 * Fills the diamond page with its packs and shows either the voucher banner or the plain info,
 * depending on whether a bonus is running. Claiming a voucher while the page is open redraws
 * everything in its final state, then replays the banner's entrance and unrolls the strips on the
 * packs. The voucher's countdown event keeps the remaining time current until `Hide` drops the
 * subscriptions.
 */
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/ui/diamond_pack_item.h"
#include "shop/vip/ui/buy_vip_card_dialog.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

namespace {

constexpr float kBannerDelay = 0.3f;
constexpr float kBannerFadeSeconds = 1;
constexpr float kBannerBounceStep = 0.25f;
constexpr float kStripStagger = 0.15f;

/// Sells the diamond packs, under a banner while a voucher raises what they pay.
class BuyDiamondPropDialog : public UIPage {
    void Refresh() override;
    void Hide() override;

    HANDLER(OnVipClicked);
    void RefreshItems();
    void OnVoucherClaimed();
    void UnrollStrips();
    void OnCountDown();

    Bound<Node> itemsRoot{this, "itemsRoot"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<Node> voucherGo{this, "voucherGo"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textVoucherValue{this, "textVoucherValue"};
    std::vector<PurchaseDiamondItem*> items;
    Subscriptions events;
};

void BuyDiamondPropDialog::Refresh() {
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    events.Clear();
    events.On(voucher, PackDiamondMgr::Event::ClaimVoucher, this,
              &BuyDiamondPropDialog::OnVoucherClaimed);
    events.On(voucher, PackDiamondMgr::Event::CountDonw, this, &BuyDiamondPropDialog::OnCountDown);
    RefreshItems();
    // Called once by hand, so the time is right at once and not only after the next countdown
    // event.
    OnCountDown();
}

void BuyDiamondPropDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void BuyDiamondPropDialog::RefreshItems() {
    items = itemsRoot->GetAllInChildren<PurchaseDiamondItem>();
    for (size_t i = 0; i < items.size(); ++i) {
        // Cells and packs are paired by position, so the layout must not hold more cells than
        // there are packs.
        items[i]->InitPurchaseDiamondItemByData(ShopMgr::purchaseDiamonds.at(i));
    }

    const PackDiamondMgr& voucher = *Game::packDiamondMgr;
    // An entrance still under way is stopped, and alpha and scale are put back to full. Otherwise
    // the banner could stay half faded or shrunken.
    Tweens::Kill(voucherGo.Get());
    voucherGo->SetActive(voucher.IsBonusRunning());
    voucherGo->SetAlpha(1);
    voucherGo->SetScale(1);
    infoGo->SetActive(!voucher.IsBonusRunning());
    textVoucherValue->SetText(
        Localization::Format("BuyDiamondPropDialog_voucher", voucher.GetVoucherValue()));
}

void BuyDiamondPropDialog::OnVoucherClaimed() {
    RefreshItems();
    // `RefreshItems` has just set the banner's visibility; without a running bonus there is
    // nothing to animate.
    if (!voucherGo->IsActiveSelf()) return;
    voucherGo->SetAlpha(0);
    voucherGo->SetScale(0);
    // The wait and the fade are tied to the banner's node, the one whose tweens `RefreshItems`
    // kills. The strips wait for the bounce to end.
    Tweens::Delay(voucherGo.Get(), kBannerDelay, [this] {
        BhvScalePingPong::ScalePingPongOnce(voucherGo, 1.2f, 0.9f, 1, kBannerBounceStep,
                                            [this] { UnrollStrips(); });
        Tweens::Fade(voucherGo.Get(), 1, kBannerFadeSeconds);
    });
}

void BuyDiamondPropDialog::UnrollStrips() {
    for (size_t i = 0; i < items.size(); ++i) {
        // The strips follow one another: the first starts at once, the third after 2 × 0.15 = 0.3
        // seconds.
        items[i]->ShowVoucherInfo(true, static_cast<float>(i) * kStripStagger);
    }
}

void BuyDiamondPropDialog::OnCountDown() {
    const int64_t left = Game::packDiamondMgr->GetCountDown();
    // A finished or negative countdown is shown as zeros and never reaches the formatter.
    textTime->SetText(left < 1 ? "00:00:00" : Tools::FormatTime(left));
}

void BuyDiamondPropDialog::OnVipClicked() {
    Close();
    BuyVipCardDialog::ShowPerk(VipType::Vip, VipFuncType::PreDay);
}

}  // namespace

REGISTER_COMPONENT(BuyDiamondPropDialog);
