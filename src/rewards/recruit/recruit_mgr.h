#pragma once

#include "base/ordered_map.h"
#include "rewards/recruit/recruit.h"
#include "shell/beats.h"

using RecruitList = std::vector<std::shared_ptr<Recruit>>;

/// The recruitment pools, one of each kind, and the luck of a draw: weighted picks from a card bag,
/// a guaranteed card for every tenth single draw, and the scripted first draws of a new player.
class RecruitMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RecruitChange =
            "RecruitChange";  ///< shared_ptr<Recruit>: it left
        static constexpr EventKey FreeRecruitStatusChange = "FreeRecruitStatusChange";
    };

    static constexpr int FreeRecruitPreDayCount = 8;
    static constexpr int FreeRecruitUnlockStage = 4;
    static constexpr int FreeRecruitTaskLimitNum = 1;
    static constexpr int DiamondRecruitUnlockStage = 4;
    static constexpr int luckDrawCount = 10;
    static constexpr int rumExpendBasic = 2'000'000;
    static constexpr float rumExpendFactor = 1.5f;

    /// Binds the saved list, which must outlive the manager.
    void Init(std::vector<std::shared_ptr<RecruitVo>>& list, int stage, const std::string& tag);
    void StageChange() { OpenMissingPools(); }
    void TickPerSecond();
    static constexpr Beats<RecruitMgr> beats{.second = &RecruitMgr::TickPerSecond,
                                             .stageChange = &RecruitMgr::StageChange};

    void AddOfflineSum(int64_t /*offlineTime*/) { TickPools(); }

    /// Null when there is no such pool.
    std::shared_ptr<Recruit> GetRecruitByType(RecruitType type) const;
    /// All rows of a kind: the three manager types, the three countries, the featured windows.
    std::vector<const RecruitCfg*> GetRecruitGroupByType(RecruitType type) const;
    const RecruitList& GetRecruits() const { return recruits; }
    void SortRecruits();
    /// The first three pools, and the rest: the shop's two rows.
    RecruitList GetTreasureChest() const;
    RecruitList GetSpecialChest() const;
    int GetUnlockLevelSpecialChest() const;
    /// Opens the featured pool if a window has begun since the last one closed.
    void CheckAddNewStipulateRecruit();
    void RemoveRecruit(std::shared_ptr<Recruit> recruit);

    bool IsCanFreeRecruit() const;
    int GetAllRecruitTicketCount() const;
    double CalcRumRecruitExpendCount() const;

    /// The cards of one order. Nothing is paid or granted.
    RewardList RandomRewardCards(Recruit& recruit, const RecruitInfo& info);
    static RewardList RandomRewardCardsById(int cardBagId);
    /// The last order once more, paid again.
    void AgainRecruit();
    /// At what it would cost now.
    RecruitInfo GetLastRecruitInfo() const;

private:
    void OpenMissingPools();
    void OpenPool(RecruitType type);
    void AddPool(const std::shared_ptr<RecruitVo>& record);
    void TickPools();
    static void CheckFixRewards(const Recruit& recruit, RewardList& rewards);

    RecruitList recruits;
    OrderedMap<RecruitType, std::vector<const RecruitCfg*>> dictAllCfgs;
    std::vector<std::shared_ptr<RecruitVo>>* listVos = nullptr;
    std::string strTag;
    bool freeRecruitTag = false;
    std::shared_ptr<Recruit> lastRecruit;
    RecruitInfo lastRecruitInfo;
};
