#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"
#include "shop/packs/pack_mgr_base.h"

struct PackDiyCellVo;
struct PackDiyCfg;
struct PackDiyVo;
struct Sprite;

/// One cell of the do-it-yourself gift: a price, a fixed heap of diamonds, and a slot for each
/// reward that the player picks. The picks stay for the next purchase until they are changed.
class PackDiyData : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ChooseReward = "ChooseReward";
    };

    PackDiyData(std::shared_ptr<PackDiyCellVo> dataVo, const PackDiyCfg& dataCfg)
        : dataVo(std::move(dataVo)), dataCfg(&dataCfg) {}

    RewardData GetFixedReward() const;
    const Sprite* GetFixedRewardIcon() const;
    /// The two lists to pick from for a slot; boxes are opened as they are drawn up.
    std::array<RewardList, 2> GetChooseRewards(int index) const;
    int GetRewardType(int index) const;
    const RewardData* GetRewardData(int index) const;
    const std::vector<int>& GetRewardInfo() const;
    float GetPrice() const;
    bool IsFree() const { return GetPrice() <= 0; }
    const std::string& GetProductId() const;
    const std::string& GetId() const;
    std::string GetBuyCountDesc() const;
    bool IsCanBuy() const;
    bool IsScelectAll() const;
    void ChooseReward(int index, const RewardData& rewardData);
    /// The slot's pick is of that kind: for a card or equipment, that very one.
    bool IsChoose(int chooseIndex, const RewardData& rewardData) const;
    RewardList GetRewards() const;
    /// Pays the picks and the diamonds, and counts it: what a purchase that the store has charged
    /// for grants.
    void ClaimRewards();
    /// What a free cell's button does: pays the cell once every slot is picked, while it has
    /// claims left, and saves. Answers whether it did.
    bool ClaimFree();

private:
    std::shared_ptr<PackDiyCellVo> dataVo;
    const PackDiyCfg* dataCfg;
};

/// The do-it-yourself gift: for a while, a few cells, each a pack whose rewards the player picks
/// slot by slot before buying it, or claiming it when it is free.
class PackDiyMgr : public PackMgrBase {
public:
    struct Event {
        static constexpr EventKey ClaimFreeReward = "ClaimFreeReward";
        static constexpr EventKey DataChange = "DataChange";
        static constexpr EventKey ChooseItemChanged = "ChooseItemChanged";
    };

    void Init();
    void StageChange() { FindNewDiyGift(); }
    void FindNewPack() override;
    void FindNewDiyGift();
    bool IsActive() const override { return !cellDatas.empty(); }
    static constexpr Beats<PackDiyMgr> beats{.second = &PackDiyMgr::TickPerSecond,
                                             .stageChange = &PackDiyMgr::StageChange};

    bool HasDiyGift() const;
    /// Past its end time, or past its end island: the gift still runs on that island itself.
    bool IsEnded() const;
    int64_t GetEndCountDown() const;
    const std::vector<std::shared_ptr<PackDiyData>>& GetDatas() const { return cellDatas; }

    /// The slot that the choose dialog is picking for.
    void SetChooseInfo(std::shared_ptr<PackDiyData> data, int index);
    const std::shared_ptr<PackDiyData>& GetPackDiyData() const { return packDiyData; }
    int GetChooseIndex() const { return chooseIndex; }
    void ClearChooseInfo();
    void ChooseReward(const RewardData& rewardData);
    void ChooseItem() { Emit(Event::ChooseItemChanged); }
    void ClaimFreeReward() { Emit(Event::ClaimFreeReward); }
    /// What a cell's buy button does: puts the cell to the store once every slot is picked, and
    /// pays it once the store has charged, whether or not a page still stands; then `onPaid`.
    void Buy(const std::shared_ptr<PackDiyData>& cell, std::function<void()> onPaid);
    bool IsCanClaimFreeReward() const;

private:
    ComingSoonInfo FindNextComingSoonInfo() const;
    void BuildCells();

    PackDiyVo* packDiyVo = nullptr;
    std::vector<std::shared_ptr<PackDiyData>> cellDatas;
    std::shared_ptr<PackDiyData> freePackDiyData;
    std::shared_ptr<PackDiyData> packDiyData;
    int chooseIndex = -1;
};
