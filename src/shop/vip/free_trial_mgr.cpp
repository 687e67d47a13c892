/*
 * Runs the free trial as two windows kept in the player's record: a day of VIP, then a day of the
 * offer to subscribe. FreeTrial opens both at once. The end of the first arrives from the card
 * through VipEndCallBack, and the end of the second is found by the tick.
 */
#include "shop/vip/free_trial_mgr.h"

#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/vip/free_trial_vo.h"
#include "shop/vip/vip_mgr.h"
#include "ui/ui_page.h"

namespace {

FreeTrialVo& Trial() {
    return Game::user->FreeTrialVo();
}

}  // namespace

void FreeTrialMgr::Init() {
    // Covers a trial that ran out while the game was closed. It comes before the checks below,
    // because IsCanShowVipEntry is false while the trial flag is set.
    if (!Game::user->IsVip()) VipEndCallBack();
    isShowVipEntryTag = IsCanShowVipEntry();
    if (HasFreeTrialVip()) EventAnalyticsMgr::LogEvent("free_trial_freeing");
    if (isShowVipEntryTag) EventAnalyticsMgr::LogEvent("free_trial_vip_entry");
}

void FreeTrialMgr::TickPerSecond() {
    const bool wasShown = std::exchange(isShowVipEntryTag, IsCanShowVipEntry());
    // Reports just the closing of the offer; its opening is announced when VipEndCallBack clears
    // the flag.
    if (wasShown && !isShowVipEntryTag) Emit(Event::FreeTrialStateChange);
}

bool FreeTrialMgr::IsCanFreeTrial() const {
    // A nonzero endTime doubles as the mark of a used trial, so it must not be reset when the
    // offer ends.
    return Trial().endTime == 0 && !Game::user->IsVip();
}

bool FreeTrialMgr::FreeTrial() {
    if (!IsCanFreeTrial()) return false;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    Trial().isFreeTrialVip = true;
    // With now at 1000 and a day of D seconds, the card ends at D + 999 and the offer at 2D + 999.
    // Both fields are set before Buy, whose status event makes listeners read them.
    Trial().endTime = now + 2 * FreeTime - 1;
    Game::vipMgr->GetVip().Buy(now + FreeTime - 1, ActivateVipWay::FreeTrial);
    EventAnalyticsMgr::LogEvent("free_trial_opened");
    Emit(Event::FreeTrialStateChange);
    return true;
}

bool FreeTrialMgr::HasFreeTrialVip() const {
    return Trial().isFreeTrialVip && Game::user->IsVip();
}

bool FreeTrialMgr::IsCanShowVipEntry() const {
    return Tools::GetSystemTimeInSeconds() < Trial().endTime && !Trial().isFreeTrialVip &&
           !Game::user->IsVip();
}

void FreeTrialMgr::VipEndCallBack() {
    if (std::exchange(Trial().isFreeTrialVip, false)) Emit(Event::FreeTrialStateChange);
}

void FreeTrialMgr::CheckShowFreeTrial() {
    if (Game::user->Stage() == VipShowStage && !Game::user->IsVip()) {
        UIPage::ShowPage("BuyVipCardDialog");
    }
}
