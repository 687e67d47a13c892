#pragma once

#include "base/ordered_map.h"
#include "rewards/recruit/recruit.h"
#include "shell/beats.h"

struct RecruitMythCfg;

/// The myth pool: diamond draws towards one legendary captain of the player's choice. It has its
/// own table, no guarantee and nothing to save.
class RecruitMythMgr : public ModelBase {
public:
    static constexpr int MythRecruit1Diamond = 200;
    static constexpr int MythRecruit10Diamond = 2000;
    static constexpr int UnLockStage = 10;

    void Init();
    void StageChange() {}
    static constexpr Beats<RecruitMythMgr> beats{.stageChange = &RecruitMythMgr::StageChange};

    bool HasMythChest() const;
    /// Lets the shop show it like the other pools.
    const std::shared_ptr<Recruit>& GetRecruit() const { return recruit; }
    const OrderedMap<int, std::vector<const RecruitMythCfg*>>& DictCfgs() const { return dictCfgs; }
    /// The rewards of `num` draws from the chosen group. Paying and granting are up to the caller.
    RewardList DoRecruit(int num);
    static int PriceOf(int num) {
        return num == Recruit::kTenDraw ? MythRecruit10Diamond : num * MythRecruit1Diamond;
    }
    /// Pays, draws and grants. Gives nothing before the pool's island, and nothing, saying why,
    /// when the diamonds do not suffice.
    RewardList BuyDraws(int num);

    int CurSelectGroup = 1;

private:
    OrderedMap<int, std::vector<const RecruitMythCfg*>> dictCfgs;
    std::shared_ptr<Recruit> recruit;
};
