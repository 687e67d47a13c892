/*
 * Shows the voucher in three places that share the state of PackDiamondMgr: a dialog to claim or
 * refuse it, the diamond tab with its bonus, and a reminder that leads to either. The manager's
 * events drive them: the one-second tick refreshes the times, and the claim event makes an open
 * tab unroll the bonus strips. The reminder opens the dialog and waits for its answer through a
 * callback, while the tab's registration asks the manager to present a waiting voucher itself.
 */
#include "shop/voucher/ui/pack_diamond_pages.h"

#include "base/random.h"
#include "engine/layout/layout_box.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/shop_mgr.h"
#include "shop/ui/diamond_pack_item.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackDiamondVoucherDialog);
REGISTER_COMPONENT(PackDiamondPage);
REGISTER_COMPONENT(PackDiamondEntry);
REGISTER_PACK_TAB({.type = PackFuncType::PackDiamond,
                   .order = 70,
                   .page = "PackDiamondPage",
                   .icon = "diamond",
                   .text = "PackDiamondPage_tab",
                   .isShown = [] { return Game::packDiamondMgr->IsActive(); },
                   .timeLeft =
                       [] {
                           // A voucher not yet claimed gives 0 here, even while its own countdown
                           // runs.
                           const PackDiamondMgr& voucher = *Game::packDiamondMgr;
                           return voucher.IsBonusRunning() ? voucher.GetCountDown() : 0;
                       },
                   .after = [] { Game::packDiamondMgr->CheckShowVoucherDialog(); }});

namespace {

/// The room that the event shop leaves beside its own bar.
constexpr float kEventShopInset = 62;

/// The cells' strips unroll one after another, each after its own short wait.
constexpr float kFirstUnroll = 0.1f;
constexpr float kUnrollSpread = 0.3f;

}  // namespace

void PackDiamondVoucherDialog::Refresh() {
    VoucherCallBack = nullptr;
    const PackDiamondMgr& voucher = *Game::packDiamondMgr;
    imgVoucherPro->SetValue(voucher.GetVoucherValue());
    // Refresh may run again on the same page, so the old subscription goes first; otherwise one
    // tick would be handled twice.
    events.Clear();
    events.On(*Game::packDiamondMgr, PackDiamondMgr::Event::CountDonw, this,
              &PackDiamondVoucherDialog::OnCountDown);
    textDesc->SetText(
        Localization::Format("PackDiamondVoucherDialog_desc", 1, voucher.GetVoucherValue()));
    // Fills in the time at once instead of leaving the old text until the next tick.
    OnCountDown();
}

void PackDiamondVoucherDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void PackDiamondVoucherDialog::OnCountDown() {
    const int64_t left = Game::packDiamondMgr->GetCountDown();
    textTime->SetText(Tools::FormatTime(left));
    // A countdown of 0 is still shown; the tick after it closes the dialog, which counts as a
    // refusal and discards the voucher.
    if (left < 0) OnCloseClicked();
}

void PackDiamondVoucherDialog::OnCloseClicked() {
    // The callback is taken out before it is called, so one opening gives at most one answer.
    if (const auto answer = std::exchange(VoucherCallBack, nullptr)) answer(false);
    Close();
    // A voucher that is not taken is let go for the rest of its window.
    Game::packDiamondMgr->DiscardVoucher();
}

void PackDiamondVoucherDialog::OnClaimVoucherClicked() {
    Close();
    // The answer goes out before the claim is recorded, so a callback that reads IsClaimVouchered
    // still sees the state from before this click.
    if (const auto answer = std::exchange(VoucherCallBack, nullptr)) answer(true);
    Game::packDiamondMgr->ClaimVoucher();
}

void PackDiamondPage::OnCreate() {
    comingSoonInfo = {0, PackDiamondMgr::UnlockStage};
    // Remembers the layout's own margin, which Refresh restores after the event shop has changed
    // it.
    packShopInset = scrollViewGo->margin.left;
}

void PackDiamondPage::ShowFromEventShop() {
    // Has to follow Refresh, which would put the pack shop's margin back.
    scrollViewGo->margin.left = kEventShopInset;
    Layout::Rebuild(*GetNode());
}

void PackDiamondPage::Refresh() {
    const bool isOpen = Game::user->Stage() >= PackDiamondMgr::UnlockStage;
    if (isOpen) {
        comingSoonPrompt->Hide();
    } else {
        comingSoonPrompt->Show(comingSoonInfo);
    }
    infoGo->SetActive(isOpen);
    // The layout is rebuilt just when the margin really changes.
    if (scrollViewGo->margin.left != packShopInset) {
        scrollViewGo->margin.left = packShopInset;
        Layout::Rebuild(*GetNode());
    }
    events.Clear();
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    events.On(voucher, PackDiamondMgr::Event::ClaimVoucher, this,
              &PackDiamondPage::OnVoucherClaimed);
    events.On(voucher, PackDiamondMgr::Event::CountDonw, this, &PackDiamondPage::OnCountDown);
    OnCountDown();
    // Opening the tab fills the cells without the unrolling that follows a claim.
    RefreshItems(false);
}

void PackDiamondPage::Hide() {
    events.Clear();
    UIPage::Hide();
}

void PackDiamondPage::RefreshItems(bool acticonTag) {
    const std::vector<PurchaseDiamondItem*> items =
        itemsRoot->GetAllInChildren<PurchaseDiamondItem>();
    // Cells and packs are paired by position up to the shorter list; surplus cells are not given a
    // pack and surplus packs are not shown.
    for (size_t i = 0; i < items.size() && i < ShopMgr::purchaseDiamonds.size(); ++i) {
        items[i]->InitPurchaseDiamondItemByData(ShopMgr::purchaseDiamonds[i]);
    }
    const PackDiamondMgr& voucher = *Game::packDiamondMgr;
    voucherGo->SetActive(voucher.IsBonusRunning());
    textInfo->SetActive(!voucher.IsBonusRunning());
    textVoucherValue->SetText(
        Localization::Format("BuyDiamondPropDialog_voucher", voucher.GetVoucherValue()));
    if (!acticonTag || !voucher.IsBonusRunning()) return;
    for (PurchaseDiamondItem* item : items) {
        // A random value of 0.5 waits 0.5 * 0.3 + 0.1 = 0.25, so the strips do not start together.
        item->ShowVoucherInfo(true, Random::Cosmetic().Value() * kUnrollSpread + kFirstUnroll);
    }
}

void PackDiamondPage::OnCountDown() {
    const int64_t left = Game::packDiamondMgr->GetCountDown();
    // Covers negative values too: a discarded voucher has an end time of 0, which puts its
    // countdown far below zero.
    textTime->SetText(left < 1 ? "00:00:00" : Tools::FormatTime(left));
}

void PackDiamondEntry::OnCreate() {
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    voucher.On(PackDiamondMgr::Event::OpenNewPack, this, &PackDiamondEntry::CheckShow);
    voucher.On(PackDiamondMgr::Event::CountDonw, this, &PackDiamondEntry::CheckShow);
    CheckShow();
}

void PackDiamondEntry::CheckShow() {
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    // Asked before the countdown is read, because this query may replace a lapsed record and so
    // change the time shown below.
    SetActive(voucher.IsCanShowVoucherEntry());
    textTime->SetText(Tools::FormatTime(voucher.GetCountDown()));
}

void PackDiamondEntry::OnEntryClicked() {
    redPoint->SetActive(false);
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    // With nothing to present, or with a claim already on record, there is no question to ask and
    // the click leads straight to the tab.
    if (!voucher.IsCanShowVoucherEntry() || voucher.IsClaimVouchered()) return OpenDiamondTab();
    UIPage::ShowPage<PackDiamondVoucherDialog>();
    PackDiamondVoucherDialog::VoucherCallBack = [this](bool isClaim) { OnAnswer(isClaim); };
}

void PackDiamondEntry::OnAnswer(bool isClaim) {
    // Hides the reminder without waiting for a tick. The dialog then discards the voucher, which
    // clears its flag and keeps later checks from showing it again.
    if (!isClaim) return SetActive(false);
    // Must come before the tab opens: the tab's `after` step presents a voucher whose flag is
    // still set, so the player would be asked twice.
    Game::packDiamondMgr->ChangeShowTips();
    OpenDiamondTab();
}

void PackDiamondEntry::OpenDiamondTab() {
    PackTabs::Open(PackFuncType::PackDiamond);
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "PackDiamond");
}
