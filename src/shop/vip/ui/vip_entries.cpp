// The buttons and marks that lead to the VIP cards. Layouts name them; no code does.

#include "activities/ui/activity_side_bar.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/ui/buy_vip_card_dialog.h"
#include "shop/vip/ui/shop_vip_group.h"
#include "shop/vip/vip_mgr.h"
#include "ui/badges/red_point_base.h"
#include "ui/ui.h"

namespace {

/// Stands beside a perk on any page, for as long as the player lacks the card that gives it.
class BuyVipCardButton : public Component {
    void Configure(LayoutAttributes& attributes) override {
        attributes.ReadChoice("vipType", vipType, {"Vip", "SVip"});
        ReadVipFuncType(attributes, "vipFuncType", vipFuncType);
    }
    void OnCreate() override {
        if (!Game::IsEnteredGame) return;
        Game::vipMgr->Get(vipType).On(Vip::Event::VipStatusChange, this,
                                      &BuyVipCardButton::CheckShow);
        CheckShow();
    }
    void CheckShow() { SetActive(!Game::vipMgr->Get(vipType).IsActive()); }

    HANDLER(OnClicked);

    VipType vipType = VipType::Vip;
    VipFuncType vipFuncType = VipFuncType::None;
};

void BuyVipCardButton::OnClicked() {
    BuyVipCardDialog::ShowPerk(vipType, vipFuncType);
}

/// The base of the home screen's entries that come and go with the free trial.
class TrialEntry : public Component {
protected:
    void OnCreate() override {
        Game::freeTrialMgr->On(FreeTrialMgr::Event::FreeTrialStateChange, this,
                               &TrialEntry::CheckShow);
        Game::vipMgr->GetVip().On(Vip::Event::VipStatusChange, this, &TrialEntry::CheckShow);
        CheckShow();
    }
    virtual void CheckShow() = 0;
};

/// Counts the trial down.
class FreeTrialEntry : public TrialEntry {
    void OnCreate() override {
        Game::vipMgr->GetVip().On(Vip::Event::CountDown, this, &FreeTrialEntry::CheckShow);
        TrialEntry::OnCreate();
    }
    void CheckShow() override {
        const bool isRunning = Game::freeTrialMgr->HasFreeTrialVip();
        if (isRunning) textTime->SetText(Tools::FormatTime(Game::vipMgr->GetVip().CountDown()));
        SetActive(isRunning);
    }

    HANDLER(OnClicked);

    Bound<Text> textTime{this, "textTime"};
};

void FreeTrialEntry::OnClicked() {
    UIPage::ShowPage("FreeTrialDialog", VipType::Vip);
}

/// Invites the player to subscribe, on the day after the trial.
class VipEntry : public TrialEntry {
    void CheckShow() override { SetActive(Game::freeTrialMgr->IsCanShowVipEntry()); }

    HANDLER(OnClicked);
};

void VipEntry::OnClicked() {
    UIPage::ShowPage<BuyVipCardDialog>();
}

/// A daily reward waits: one mark for each card.
class HomeShopVip : public RedPointBase {
    void Bind() override { Watch(*Game::vipMgr, VipMgr::Event::ClaimableChange); }
    void UpdateShow() override {
        SetShowRedPoint(Game::vipMgr->GetVip().IsCanClaimReward());
        svipGo->SetActive(Game::vipMgr->GetSVip().IsCanClaimReward());
    }

    Bound<Node> svipGo{this, "svipGo"};
};

}  // namespace

// Both stand in the activities' column and show and hide themselves with the trial; the column
// resizes when the trial or the card changes.
static ActivitySideRegistration::Watches TrialChanges() {
    return {{Game::freeTrialMgr, FreeTrialMgr::Event::FreeTrialStateChange},
            {&Game::vipMgr->GetVip(), Vip::Event::VipStatusChange}};
}

ACTIVITY_SIDE_ENTRY(FreeTrial, {.order = ActivitySideEntry::kFreeTrial,
                                .layout = "UI/FreeTrial/FreeTrialEntry",
                                .running = ActivitySideRegistration::Always,
                                .watch = TrialChanges});
ACTIVITY_SIDE_ENTRY(Vip, {.order = ActivitySideEntry::kVip,
                          .layout = "UI/FreeTrial/VipEntry",
                          .running = ActivitySideRegistration::Always,
                          .watch = TrialChanges});

REGISTER_COMPONENT(BuyVipCardButton);
REGISTER_COMPONENT(FreeTrialEntry);
REGISTER_COMPONENT(VipEntry);
REGISTER_COMPONENT(HomeShopVip);
