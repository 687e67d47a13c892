/*
 * Holds the capped length of the last absence and the two sums earned in it. The time has to be
 * limited before a dialog is asked for, since the check and the page both use the stored value.
 */
#include "islands/offline/offline_reward_mgr.h"

#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui_page.h"

float OfflineRewardMgr::LimitOfflineTime(float time) {
    const auto limit = static_cast<float>(Game::islandMgr->GetIsland()->GetOfflineMaxTime());
    // With a limit of 7200 seconds, an absence of 10000 is stored and returned as 7200.
    offlineTime = std::min(time, limit);
    return offlineTime;
}

bool OfflineRewardMgr::IsCanShowOffline() {
    // The sums are counted before any condition is tested, so the getters are up to date even when
    // the answer is false.
    rewardCount = 0;
    specailRewardCount = 0;
    for (const auto& building : Game::buildingMgr->GetUnlockBuildings()) {
        (building->IsSpecailBuilding() ? specailRewardCount : rewardCount) +=
            building->GetOfflineIncome();
    }
    // Exactly 60 seconds is still too short.
    if (Game::user->Stage() < UnLockStage || offlineTime <= minOfflineTime) return false;
    return rewardCount > 0 && !UIPage::IsOpen("OfflineRewardDialog") &&
           !UIPage::IsOpen("OfflineRewardMultipleDialog");
}

void OfflineRewardMgr::ShowOfflineRewardDialog() {
    if (!IsCanShowOffline()) return;
    const bool isCasino =
        Game::IsEventStage() && Game::eventMgr->GetCurEvent()->IsEventTypeCasino();
    UIPage::ShowPage(isCasino ? "OfflineRewardMultipleDialog" : "OfflineRewardDialog", offlineTime);
}

void OfflineRewardMgr::CheckShowOfflineRewardDialog(bool isShow) {
    if (isShow || isCanShowTag) ShowOfflineRewardDialog();
    // A forced request uses up the tag as well.
    isCanShowTag = false;
}

bool OfflineRewardMgr::BuyDiamondBonus() {
    if (!Game::user->IsDiamondEnough(DiamondExpend, true)) return false;
    Game::user->AddDiamond(-DiamondExpend, "Offline");
    PayBonus(DiamondMultiple);
    // Saving after both steps puts the price and the bonus into the same save.
    Game::user->Save();
    return true;
}

void OfflineRewardMgr::PayBonus(int multiple) {
    Game::buildingMgr->AddOfflineRewardToBuilding(multiple);
}
