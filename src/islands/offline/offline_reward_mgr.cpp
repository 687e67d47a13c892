#include "islands/offline/offline_reward_mgr.h"

#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/user.h"

float OfflineRewardMgr::LimitOfflineTime(float time) {
    const auto limit = static_cast<float>(Game::islandMgr->GetIsland()->GetOfflineMaxTime());
    offlineTime = std::min(time, limit);
    return offlineTime;
}

bool OfflineRewardMgr::IsCanShowOffline() {
    rewardCount = 0;
    specailRewardCount = 0;
    for (const auto& building : Game::buildingMgr->GetUnlockBuildings()) {
        (building->IsSpecailBuilding() ? specailRewardCount : rewardCount) +=
            building->GetOfflineIncome();
    }
    if (Game::user->Stage() < UnLockStage || offlineTime <= minOfflineTime) return false;
    // PENDING(OfflineRewardDialog): false while either dialog shows
    return rewardCount > 0;
}

void OfflineRewardMgr::ShowOfflineRewardDialog() {
    if (!IsCanShowOffline()) return;
    // PENDING(OfflineRewardDialog): show it with offlineTime
}

void OfflineRewardMgr::CheckShowOfflineRewardDialog(bool isShow) {
    if (isShow || isCanShowTag) ShowOfflineRewardDialog();
    isCanShowTag = false;
}

void OfflineRewardMgr::PayPendingBonus() {
    if (pendingBonus > 0)
        Game::buildingMgr->AddOfflineRewardToBuilding(std::exchange(pendingBonus, 0));
}
