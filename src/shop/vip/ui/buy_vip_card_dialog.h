#pragma once

#include "shop/vip/ui/shop_vip_group.h"
#include "ui/ui_page.h"

/// The base of the dialogs that show one of the two cards. Its data is the `VipType`.
class VipCardDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

protected:
    virtual void OnVipStatusChange() = 0;
    ShopVipGroup& CurGroup() const { return vipType == VipType::SVip ? *svipGroup : *vipGroup; }

    VipType vipType = VipType::Vip;

private:
    Bound<ShopVipGroup> vipGroup{this, "vipGroup"};
    Bound<ShopVipGroup> svipGroup{this, "svipGroup"};
    Subscriptions events;
};

/// Offers a card, and the free trial to whoever has not had it. It closes when either begins.
class BuyVipCardDialog : public VipCardDialog {
public:
    /// Opens it with the perk that brought the player here marked.
    static void ShowPerk(VipType type, VipFuncType perk);

    void Refresh() override;

private:
    HANDLER(OnFreeTrialClicked);
    void OnVipStatusChange() override { Close(); }

    Bound<Node> freeTrialBtn{this, "freeTrialBtn"};
};
