#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct PackLimitTimeCfg;
struct PackLimitTimeVo;

/// One limited-time pack on offer: its record, its row, and what its last purchase really paid.
class PackLimitTimeData {
public:
    PackLimitTimeData(std::shared_ptr<PackLimitTimeVo> dataVo, const PackLimitTimeCfg& dataCfg);

    bool IsCanBuy() const;
    bool IsActiveByStage() const;
    /// Negative once the offer is over.
    int64_t GetCountdown() const;
    /// Purchases left, "/", the limit.
    std::string GetLimitDesc() const;
    std::string GetName() const;
    /// Boxes stay closed here; a purchase opens them.
    const RewardList& GetRewardDatas() const { return rewards; }
    const PackLimitTimeCfg& GetDataCfg() const { return *dataCfg; }
    const PackLimitTimeVo& DataVo() const { return *dataVo; }
    bool IsCanShow() const { return isCanShow; }
    /// The rewards worth showing: equipment experience stays out of the picture.
    RewardList GetShowItems() const;
    /// What the last purchase paid for the reward at `index`: a box's draw, or the reward itself.
    const RewardList* GetRealRewardByIndex(int index) const;
    /// A pack sold out while the shop is open stays listed until it opens again.
    void ResetShowState() { isCanShow = IsCanBuy(); }
    /// Opens the boxes, pays all, and counts the purchase.
    void BuySuccess();

private:
    std::shared_ptr<PackLimitTimeVo> dataVo;
    const PackLimitTimeCfg* dataCfg;
    RewardList rewards;
    std::map<int, RewardList> realRewards;
    bool isCanShow = false;
};

/// The packs tied to a range of islands: each is offered for a while from the moment the player
/// reaches its range, up to its limit. Every new island starts the offers afresh.
class PackLimitTimeMgr : public ModelBase {
public:
    void Init();
    void StageChange();
    static constexpr Beats<PackLimitTimeMgr> beats{.stageChange = &PackLimitTimeMgr::StageChange};

    /// What a pack's buy button does: puts the pack to the store while its offer lasts and it has
    /// purchases left, and pays it once the store has charged, whether or not a page still stands;
    /// then `onPaid`.
    void Buy(const std::shared_ptr<PackLimitTimeData>& pack, std::function<void()> onPaid);
    /// The packs listed, with time left, in the order they were offered.
    std::vector<std::shared_ptr<PackLimitTimeData>> GetLimitTimeDatas() const;
    const std::vector<std::shared_ptr<PackLimitTimeData>>& LimitTimeDatas() const {
        return limitTimeDatas;
    }
    /// Lets go of the packs sold out since the shop last opened.
    void ResetShowState();
    /// The longest time left of any pack listed.
    int64_t GetLongestCountdown() const;

private:
    void InitDatas();
    void CheckRemoveOutStage();
    void CheckNewDatas();
    void ClearAll();

    std::vector<std::shared_ptr<PackLimitTimeData>> limitTimeDatas;
};
