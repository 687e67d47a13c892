/*
 * Runs a timed chain of reward boxes over one saved record: the loaded window's id and times, an
 * active flag and the box ids still to collect. Init binds that record and must come first; until
 * then the queries answer false, zero or an empty list. Tick moves the flag with the clock, and
 * FindNextActivity loads another window once one is past, then calls Tick back to open it if it is
 * due. OpenBox starts the payment, and Collect takes the id off the front, grants its row and
 * announces it.
 */
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"

#include <algorithm>

#include "activities/endless_treasure/activity_endless_treasure_vo.h"
#include "base/log.h"
#include "config/activity_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ad_mgr.h"

namespace {

const ActivityEndlessTreasureCfg* WindowRow(int id) {
    return ActivityEndlessTreasureCfgMgr::Instance().GetDataByID(id);
}

}  // namespace

const ActivityEndlessTreasureRewardCfg* ActivityEndlessTreasureMgr::RewardRow(int rewardId) {
    return ActivityEndlessTreasureRewardCfgMgr::Instance().GetDataByID(rewardId);
}

void ActivityEndlessTreasureMgr::Init(ActivityEndlessTreasureVo& vo) {
    data = &vo;
    // A saved window whose row has left the table is forgotten, and a box whose row has gone is
    // dropped from the chain: neither could be shown or paid.
    if (data->id != 0 && !WindowRow(data->id)) {
        Log::Warn("Endless treasure {} is no longer in the table; its record is cleared", data->id);
        *data = ActivityEndlessTreasureVo{};
    }
    // Pruning comes before the search below: an inactive chain emptied here is filled again from
    // the table by FindNextActivity.
    std::erase_if(data->rewardIds, [](int id) { return !RewardRow(id); });
    if (!data->isActive) {
        FindNextActivity();
    } else {
        Tick(0);
    }
}

// The end is exclusive: a window from 100 to 200 is open at 100 and at 199 and closed at 200.
bool ActivityEndlessTreasureMgr::IsWindowOpen(int64_t now) const {
    return data && data->id != 0 && data->startTime <= now && now < data->endTime;
}

// A running window wins over a coming one. With now at 150 and rows 300-400, 200-250 and 100-160,
// the choice goes from the first to the second and settles on the third. With no such row the
// record stays as it was.
void ActivityEndlessTreasureMgr::FindNextActivity() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const ActivityEndlessTreasureCfg* found = nullptr;
    for (const ActivityEndlessTreasureCfg& row : ActivityEndlessTreasureCfgMgr::Instance().Dict()) {
        if (row.startTime <= now && now < row.endTime) {
            found = &row;
            break;
        }
        // The nearest window to come is the next one.
        if (row.startTime >= now && (!found || row.startTime < found->startTime)) found = &row;
    }
    if (!found) return;
    // The same window keeps the boxes left in its chain, while its times are copied afresh. A new
    // id or an empty chain is filled from the reward group, in table order.
    const bool isSameWindow = data->id == found->ID && !data->rewardIds.empty();
    // Cleared so that the Tick below opens the window through its usual branch, with the stage
    // check and ActivityStarted.
    data->isActive = false;
    data->id = found->ID;
    data->startTime = found->startTime;
    data->endTime = found->endTime;
    if (!isSameWindow) {
        data->rewardIds.clear();
        for (const auto& reward : ActivityEndlessTreasureRewardCfgMgr::Instance().Dict()) {
            if (reward.group == found->rewardGroup) data->rewardIds.push_back(reward.ID);
        }
    }
    comingInfo = ComingSoonInfo{found->startTime, UnLockStage};
    Tick(0);
}

void ActivityEndlessTreasureMgr::Tick(float) {
    if (!data) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    if (data->isActive) {
        if (IsWindowOpen(now)) return;
        // The flag falls before the event, so a handler asking IsActive gets false. The next
        // window is loaded only after the event, and may start within this same call.
        data->isActive = false;
        Game::user->MarkIdleProgress();
        Emit(Event::ActivityEnded);
        FindNextActivity();
        return;
    }
    if (IsWindowOpen(now)) {
        if (Game::user->Stage() < UnLockStage) return;
        data->isActive = true;
        Game::user->MarkIdleProgress();
        Emit(Event::ActivityStarted);
    } else if (data->id != 0 && now >= data->endTime) {
        // A window that passed while the player was below island 6, or away, is over unopened.
        FindNextActivity();
    }
}

bool ActivityEndlessTreasureMgr::IsActive() const {
    return data && data->isActive;
}

// Counts to the end of the loaded window even before it has started, and goes negative once that
// end is past.
int64_t ActivityEndlessTreasureMgr::ActivityLeftTimeInSeconds() const {
    return data ? data->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

int64_t ActivityEndlessTreasureMgr::ActivityNextLeftimeInSeconds() const {
    return data ? data->startTime - Tools::GetSystemTimeInSeconds() : 0;
}

const std::vector<int>& ActivityEndlessTreasureMgr::RewardIds() const {
    static const std::vector<int> none;
    return data ? data->rewardIds : none;
}

const ActivityEndlessTreasureRewardCfg* ActivityEndlessTreasureMgr::Collect(int rewardId) {
    if (!IsActive() || data->rewardIds.empty() || data->rewardIds.front() != rewardId) {
        return nullptr;
    }
    const ActivityEndlessTreasureRewardCfg* row = RewardRow(rewardId);
    // Taken off before the event, so that listeners read a chain that has already moved up. The
    // row belongs to the table, not to the chain, and outlives the erase.
    data->rewardIds.erase(data->rewardIds.begin());
    if (row) Grant(*row);
    Game::user->MarkDataDirty();
    EventAnalyticsMgr::LogEventOnce("activity_endless_collect", "rewardId", rewardId);
    Emit(Event::RewardCollected, rewardId);
    return row;
}

void ActivityEndlessTreasureMgr::Grant(const ActivityEndlessTreasureRewardCfg& row) {
    if (row.rewardDiamon > 0) Game::user->AddDiamond(row.rewardDiamon, LogEventKey);
    if (row.rewardPropId != 0) {
        Game::bagMgr->AddBagProp(static_cast<PropType>(row.rewardPropId), row.rewardNum, 0);
    }
}

bool ActivityEndlessTreasureMgr::IsOpenBox(int rewardId) const {
    return IsActive() && !data->rewardIds.empty() && data->rewardIds.front() == rewardId;
}

bool ActivityEndlessTreasureMgr::OpenBox(
    Owner* owner, int rewardId,
    std::function<void(const ActivityEndlessTreasureRewardCfg&)> onCollected) {
    const ActivityEndlessTreasureRewardCfg* row = RewardRow(rewardId);
    if (!row || !IsOpenBox(rewardId)) return false;
    // Collect checks the box again when this runs, so an advert that ends after the window has
    // closed pays nothing and leaves onCollected uncalled.
    auto collect = [this, rewardId, onCollected] {
        if (const auto* paid = Collect(rewardId); paid && onCollected) onCollected(*paid);
    };
    if (row->collectType == CollectAd) {
        AdMgr::ShowVideoAd(owner, "endless_treasure", collect);
    } else if (row->collectType == CollectBuy) {
        IAPMgr::Purchase(row->storeId, row->price, [this, rewardId, collect](bool) {
            if (IsOpenBox(rewardId)) {
                collect();
            } else if (const auto* paid = RewardRow(rewardId)) {
                // The window closed while the store was busy: what was paid for is still paid.
                Grant(*paid);
            }
        });
    } else {
        // Any collectType other than the two above opens as free, and is collected before this
        // function returns.
        collect();
    }
    return true;
}
