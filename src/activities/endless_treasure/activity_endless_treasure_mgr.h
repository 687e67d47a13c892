#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shell/beats.h"
#include "shop/packs/pack_mgr_base.h"

struct ActivityEndlessTreasureRewardCfg;
struct ActivityEndlessTreasureVo;
class Owner;

/// The endless treasure: while a window of the table runs, a long chain of boxes of which only
/// the first is open. Each is opened in its own way (for free, by watching an advert, or by
/// buying it), and opening it moves the chain up by one.
///
/// The window is the clock's alone: it is open exactly while the player has reached island 6 and
/// the window's start <= now < its end, so that neither an absence nor a long session can stretch
/// it. Every box is paid in the same step that takes it off the chain, so no second tap, late
/// advert or second report of one purchase pays it again.
class ActivityEndlessTreasureMgr : public PackMgrBase {
public:
    struct Event {
        static constexpr EventKey ActivityStarted = "ActivityStarted";
        static constexpr EventKey ActivityEnded = "ActivityEnded";
        /// The first box was opened and the chain moved up. Payload: the id of that box.
        static constexpr EventKey RewardCollected = "RewardCollected";
    };

    static constexpr int UnLockStage = 6;
    static constexpr const char* LogEventKey = "EndlessTreasure";
    static constexpr const char* CollectFree = "free";
    static constexpr const char* CollectAd = "ad";
    static constexpr const char* CollectBuy = "buy";

    void Init(ActivityEndlessTreasureVo& vo);
    void Tick(float dt);

    void FindNextActivity();
    bool IsActive() const override;
    int64_t ActivityLeftTimeInSeconds() const;
    int64_t ActivityNextLeftimeInSeconds() const;
    const std::vector<int>& RewardIds() const;

    /// What a box's button does, for the box it shows. A free box opens at once; an advert box
    /// once the advert has paid; a bought box once the store has. A box that is not the open one
    /// does nothing: answers false, and the button says so. `onCollected` hears the paid box.
    bool OpenBox(Owner* owner, int rewardId,
                 std::function<void(const ActivityEndlessTreasureRewardCfg&)> onCollected = {});
    bool IsOpenBox(int rewardId) const;
    /// Takes the box off the chain and pays it, when it is the open one. Answers its row, or null.
    const ActivityEndlessTreasureRewardCfg* Collect(int rewardId);

    static const ActivityEndlessTreasureRewardCfg* RewardRow(int rewardId);

    static constexpr Beats<ActivityEndlessTreasureMgr> beats{
        .frame = &ActivityEndlessTreasureMgr::Tick,
        .second = &ActivityEndlessTreasureMgr::TickPerSecond};

private:
    /// Pays a box's diamonds and prop.
    static void Grant(const ActivityEndlessTreasureRewardCfg& row);
    bool IsWindowOpen(int64_t now) const;

    ActivityEndlessTreasureVo* data = nullptr;
};
