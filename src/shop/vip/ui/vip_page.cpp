/*
 * Shows both VIP cards as a tab of the pack shop, or a notice naming the stage that opens them.
 * Refresh chooses between the two by the player's stage, and Hide ends the listening that showing
 * the panels began.
 */
#include "shop/vip/ui/vip_page.h"

#include "shell/game.h"
#include "shell/user.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/vip/ui/shop_vip_group.h"
#include "shop/vip/vip_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(VipPage);
// The tab's isShown asks about the stage: VipMgr::IsActive holds from stage 6 on, even when
// neither card is running.
REGISTER_PACK_TAB({.type = PackFuncType::Vip,
                   .order = 10,
                   .page = "VipPage",
                   .icon = "crown",
                   .text = "function_vip",
                   .isShown = [] { return Game::vipMgr->IsActive(); },
                   .badge = "VipRewardMarks"});

namespace {

bool IsUnlocked() {
    return Game::user->Stage() >= VipMgr::VipUnLockStage;
}

}  // namespace

void VipPage::Refresh() {
    const bool isOpen = IsUnlocked();
    lockedGo->SetActive(!isOpen);
    if (!isOpen) {
        lockedText->SetText(Localization::Format("common_unlockTip", VipMgr::VipUnLockStage));
        shopVipGroup->Hide();
        shopSVipGroup->Hide();
        return;
    }
    shopVipGroup->Show(Game::vipMgr->GetVip());
    shopSVipGroup->Show(Game::vipMgr->GetSVip());
}

void VipPage::Hide() {
    UIPage::Hide();
    // Without this the hidden panels would go on redrawing with each second's CountDown event.
    shopVipGroup->Hide();
    shopSVipGroup->Hide();
}
