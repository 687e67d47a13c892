#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shop/packs/pack_mgr_base.h"

class Card;
struct PackGrowUpCfg;
struct PackGrowUpPackCfg;
struct PackGrowUpVo;

/// One pack of the grow-up gift, filled for the card that the player chose.
class PackGrowUpPack {
public:
    explicit PackGrowUpPack(const PackGrowUpPackCfg& dataCfg);

    /// The contents of the last matching row of the pack's group for the chosen card's country and
    /// manager type; a reward that stands for "the card" becomes a copy of it.
    void InitRewards();
    int GetBuyCount() const;
    std::string GetBuyDesc() const;
    /// Buys remain, and the player has reached the pack's island.
    bool IsCanBuy() const;
    int GetCanBuyTimes() const;
    float GetPrice() const;
    const std::string& GetId() const;
    const std::string& GetProductId() const;
    int GetLimitStage() const;
    bool IsFree() const { return GetPrice() <= 0; }
    const RewardList& GetRewards() const { return rewardDatas; }
    /// Counts the purchase or claim, and pays the pack: what a purchase that the store has charged
    /// for grants.
    void ClaimRewards();

private:
    const PackGrowUpPackCfg* dataCfg;
    RewardList rewardDatas;
};

/// The grow-up gift: for a while, a ladder of packs built around one S captain whom the player
/// picks. Each pack has its price, its limit and the island from which it sells.
class PackGrowUpMgr : public PackMgrBase {
public:
    struct Event {
        static constexpr EventKey ChooseCardChange = "ChooseCardChange";
        static constexpr EventKey ClaimFreeReward = "ClaimFreeReward";
        static constexpr EventKey DataChange = "DataChange";
        static constexpr EventKey ChooseItemChanged = "ChooseItemChanged";
    };
    /// The quality of the captains it is built around.
    static constexpr int kCardQuality = 4;

    void Init();
    void StageChange() { FindNewGrowUpGift(); }
    void FindNewPack() override;
    void FindNewGrowUpGift();
    bool IsActive() const override { return HasPackGift() && dataCfg; }
    static constexpr Beats<PackGrowUpMgr> beats{.second = &PackGrowUpMgr::TickPerSecond,
                                                .stageChange = &PackGrowUpMgr::StageChange};

    bool HasPackGift() const;
    /// At its end time, or once the player reaches its end island.
    bool IsEnded() const;
    int64_t GetCountDown() const;
    const PackGrowUpVo& GetDataVo() const { return *dataVo; }
    const std::vector<std::shared_ptr<PackGrowUpPack>>& GetDatas() const { return datas; }
    std::shared_ptr<Card> GetChooseCard() const;
    /// Builds every pack for that card.
    void ChooseCard(int cardId);
    bool IsCanChooseCard() const;
    bool IsCanClaimFreeReward() const;
    void EventClaimFreeReward() { Emit(Event::ClaimFreeReward); }
    /// What a free pack's button does: pays the pack once a captain is chosen, while it has claims
    /// left, and saves. Answers whether it did.
    bool ClaimFree(PackGrowUpPack& pack);
    void ChooseItem() { Emit(Event::ChooseItemChanged); }
    /// What a pack's buy button does: puts the pack to the store once a captain is chosen, and pays
    /// it once the store has charged, whether or not a page still stands; then `onPaid`.
    void Buy(const std::shared_ptr<PackGrowUpPack>& pack, std::function<void()> onPaid);

private:
    ComingSoonInfo FindNextComingSoonInfo() const;
    void Clear();
    void BuildPacks();

    PackGrowUpVo* dataVo = nullptr;
    const PackGrowUpCfg* dataCfg = nullptr;
    std::vector<std::shared_ptr<PackGrowUpPack>> datas;
    std::shared_ptr<PackGrowUpPack> freePackGrowUpPackData;
    /// The gift that the packs were built for.
    std::string builtFor;
};
