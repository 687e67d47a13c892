#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"

struct PackNewPlayerCfg;
struct PackNewPlayerVo;
struct Sprite;

/// One pack of the new-player ladder, as it is offered.
class PackNewPlayerData {
public:
    explicit PackNewPlayerData(const PackNewPlayerCfg& cfg) : cfg(&cfg) {}

    const std::string& GetId() const;
    const std::string& GetProductId() const;
    float GetPrice() const;
    float GetValue() const;
    std::string GetName() const;
    const Sprite* GetIcon() const;
    const PackNewPlayerCfg& GetDataCfg() const { return *cfg; }

    /// Each pack is bought once.
    bool IsCanBuy() const;
    bool IsSpecialTag() const;
    /// Boxes stay closed, to go to the bag.
    RewardList GetRewardDatas() const;
    std::optional<RewardData> GetRewardCard() const;
    /// Pays the pack and moves the ladder on.
    void BuySuccess() const;

private:
    const PackNewPlayerCfg* cfg;
};

/// The ladder of packs for new players: all packs of one group at a time, each purchase moving
/// on to the next group, and the top group's packs once each; beside it a special line of one pack
/// at a time. It also keeps the gift of a card for the player's first purchase of anything.
class PackNewPlayerMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey PackEntryHide = "PackEntryHide";
        static constexpr EventKey DataChange = "DataChange";
        static constexpr EventKey BuyPackSuccess = "BuyPackSuccess";
        static constexpr EventKey FirstPurchaseStateChange = "FirstPurchaseStateChange";
    };

    /// The gift cards to choose from, and the tier shown with each.
    static constexpr int firstPurchaseCardIds[] = {51, 50, 52};
    static constexpr int firstPurchaseValues[] = {0, 1, 1};
    static constexpr int specialGroup = 10;

    void Init();
    void StageChange();
    static constexpr Beats<PackNewPlayerMgr> beats{.stageChange = &PackNewPlayerMgr::StageChange};

    const std::vector<PackNewPlayerData>& GetDatas() const { return datas; }
    /// At the top group, without the packs bought there.
    std::vector<PackNewPlayerData> GetFilterDatas() const;
    bool IsBuyNormalMaxGroup() const { return normalGroup == normalGroupMax; }
    void BuySuccess(const PackNewPlayerData& data);
    /// What a pack's buy button does: puts the pack to the store and, once the store has charged
    /// for it, pays it whether or not a page still stands; then calls `onPaid`.
    void Buy(const PackNewPlayerData& pack, std::function<void()> onPaid);
    /// Takes in a purchase: the packs shown stay until the page or the tab next asks.
    void CheckResetPackDatas();
    bool HasDatas();
    /// When the lowest pack opens.
    ComingSoonInfo GetComingSoonInfo() const;

    bool IsCanShowFirstPurchaseReward() const { return isCanShowFirstPurchaseReward; }
    bool IsCanClaimFirstPurchaseReward() const;
    bool IsCanShowFirstPurchaseEntry() const;
    /// Grants the chosen card once, after the first purchase. False, changing nothing, while it
    /// cannot be claimed.
    bool ClaimFirstPurchaseReward(int cardId);

private:
    void InitCfgs();
    void InitDatas(std::vector<PackNewPlayerData>& targetDatas);
    void CheckAddData(const PackNewPlayerCfg& cfg, std::vector<PackNewPlayerData>& targetDatas);
    void CheckHideEntry();
    void ReadLadder();

    PackNewPlayerVo* dataVo = nullptr;
    std::map<int, std::vector<const PackNewPlayerCfg*>> dictCfgs;
    std::vector<PackNewPlayerData> datas;
    int normalGroup = 1;
    int specialIndex = 0;
    int normalGroupMax = 0;
    bool isCanShowFirstPurchaseReward = false;
    bool isResetDatas = false;
};
