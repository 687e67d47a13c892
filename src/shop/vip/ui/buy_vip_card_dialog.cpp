/*
 * Shows a VIP card in a dialog and reacts when its status changes. VipCardDialog picks the card
 * from the page's data, shows its panel and listens to it; each subclass decides what a change
 * means, closing the offer or logging the trial. The small-print page works apart from them and
 * only reads its data.
 */
#include "shop/vip/ui/buy_vip_card_dialog.h"

#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/ui/shop_vip_group.h"
#include "shop/vip/vip_mgr.h"
#include "ui/links.h"
#include "ui/ui.h"

namespace {

/// The card as the player has it on trial.
class FreeTrialDialog : public VipCardDialog {
    void Refresh() override {
        // Runs first because it sets vipType, which Report sends.
        VipCardDialog::Refresh();
        Report("free_trial_show");
    }
    void OnVipStatusChange() override { Report("free_trial_suc"); }
    void Report(std::string_view event) const {
        EventAnalyticsMgr::LogEvent(event, "vipType", static_cast<int>(vipType));
    }
};

/// The small print of a card. Its data is the `VipType`.
class VipDetailDialog : public UIPage {
    void Refresh() override {
        const bool isSuper = Data<VipType>() == VipType::SVip;
        objVip->SetActive(!isSuper);
        objSVip->SetActive(isSuper);
        textTitle->SetText(Localization::Get(isSuper ? "function_svip" : "function_vip"));
        textDesc->SetText(Localization::Get(isSuper ? "SVipCardItem_desc2" : "VipCardItem_desc2"));
    }

    HANDLER(OnTermsClicked);
    HANDLER(OnPrivacyClicked);

    Bound<Text> textTitle{this, "titleText"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Node> objVip{this, "objVip"};
    Bound<Node> objSVip{this, "objSVip"};
};

void VipDetailDialog::OnTermsClicked() {
    Links::ShowTerms();
}

void VipDetailDialog::OnPrivacyClicked() {
    Links::ShowPrivacy();
}

}  // namespace

REGISTER_COMPONENT(BuyVipCardDialog);
REGISTER_COMPONENT(FreeTrialDialog);
REGISTER_COMPONENT(VipDetailDialog);

void VipCardDialog::Refresh() {
    vipType = Data<VipType>();
    Vip& line = Game::vipMgr->Get(vipType);
    // Hide leaves the last card in view, so both panels are put away here; otherwise opening SVip
    // after Vip would show the two together.
    vipGroup->Hide();
    svipGroup->Hide();
    CurGroup().Show(line);
    // Drops the earlier subscription, so a repeated Refresh neither listens twice nor keeps
    // following the other card.
    events.Clear();
    events.On(line, Vip::Event::VipStatusChange, this, &VipCardDialog::OnVipStatusChange);
}

void VipCardDialog::Hide() {
    events.Clear();
    CurGroup().StopListening();
    UIPage::Hide();
}

void BuyVipCardDialog::ShowPerk(VipType type, VipFuncType perk) {
    // The mark is set after the page is shown, since Refresh chooses the panel that CurGroup
    // returns and clears its marks.
    ShowPage<BuyVipCardDialog>(type)->CurGroup().SelectFuncType(perk);
}

void BuyVipCardDialog::Refresh() {
    VipCardDialog::Refresh();
    freeTrialBtn->SetActive(vipType == VipType::Vip && Game::freeTrialMgr->IsCanFreeTrial());
}

void BuyVipCardDialog::OnFreeTrialClicked() {
    // A granted trial goes through Vip::Buy, whose VipStatusChange closes this dialog by way of
    // OnVipStatusChange.
    Game::freeTrialMgr->FreeTrial();
    TipMgr::Show(Localization::Get("BuyVipCardDialog_trialBegun"));
}
