#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"

struct PackPeriodCellVo;
struct PackPeriodCfg;
struct PackPeriodVo;
struct Sprite;

/// One periodic pack on offer: its cell of the save and the row it sells.
class PackPeriod : public ModelBase {
public:
    struct Event {
        static constexpr EventKey BuyTimesRefresh = "BuyTimesRefresh";
        /// Every second, with the seconds left to the period's reset.
        static constexpr EventKey CountDonw = "CountDonw";
    };

    PackPeriod(std::shared_ptr<PackPeriodCellVo> dataVo, const PackPeriodCfg& dataCfg)
        : dataVo(std::move(dataVo)), dataCfg(&dataCfg) {}

    int64_t GetCountDown() const;
    bool IsCanBuy() const;
    /// Purchases left in the period, "/", purchases per period.
    std::string GetCountDesc() const;
    std::string GetValueDesc() const;
    /// A fresh draw each time: boxes are opened as the list is made.
    RewardList GetRewards() const;
    const std::string& GetId() const;
    float GetPrice() const;
    const std::string& GetProductId() const;
    int GetGroup() const;
    std::string GetName() const;
    const Sprite* GetIcon() const;
    const PackPeriodCellVo& DataVo() const { return *dataVo; }

    void TickPerSecond();
    /// Counts the purchase, pays a fresh draw of the pack, then calls `call`.
    void BuySuccess(const std::function<void()>& call = {});

private:
    std::shared_ptr<PackPeriodCellVo> dataVo;
    const PackPeriodCfg* dataCfg;
};

/// The packs that are bought a few times a day, a week or a month: three of each, refilled when
/// their period turns over. A player who has bought from a period is offered its richer packs
/// from the next turn on. Periods turn over at the start of the game and at each new island.
class PackPeriodMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey DataChange = "DataChange";
    };
    enum Group { Day = 1, Week = 2, Month = 3 };
    /// The packs of a period, and how many periods there are.
    static constexpr int kPerGroup = 3;
    static constexpr int kGroups = 3;

    void Init();
    void InitPack();
    void StageChange() { InitPack(); }
    void TickPerSecond();
    static constexpr Beats<PackPeriodMgr> beats{.second = &PackPeriodMgr::TickPerSecond,
                                                .stageChange = &PackPeriodMgr::StageChange};

    static int64_t GetResetTimeInSeconds(int groupId);
    bool IsHasPackPeriod(const std::string& id) const;
    /// The three packs of a period, or none while fewer are on offer.
    std::vector<std::shared_ptr<PackPeriod>> GetDayDatas() const { return Slice(0); }
    std::vector<std::shared_ptr<PackPeriod>> GetWeekDatas() const { return Slice(1); }
    std::vector<std::shared_ptr<PackPeriod>> GetMonthDatas() const { return Slice(2); }
    const std::vector<std::shared_ptr<PackPeriod>>& GetDatas() const { return packPeriods; }
    /// What a pack's buy button does: puts the pack to the store while it has purchases left in its
    /// period, and pays it once the store has charged, whether or not a page still stands; then
    /// `onPaid`.
    void Buy(const std::shared_ptr<PackPeriod>& pack, std::function<void()> onPaid);
    /// Marks the period as one the player buys from.
    void BuySuccess(const PackPeriod& data);
    int GetUnLockStage() const;
    ComingSoonInfo GetComingSoonInfo() const;
    /// The shop shows its tab from the lowest island of any pack.
    bool IsActive() const;

private:
    void InitCfgs(std::vector<const PackPeriodCfg*>& ecpmCfgs, int ecpmValue);
    void DropLostCells();
    bool PlaceCells();
    bool ResetCells();
    bool IsPlaced(const PackPeriodCfg& candidate, int position) const;
    std::vector<std::shared_ptr<PackPeriod>> Slice(int period) const;

    PackPeriodVo* dataVo = nullptr;
    std::vector<std::shared_ptr<PackPeriod>> packPeriods;
    std::vector<const PackPeriodCfg*> ecpmCfgs0;
    std::vector<const PackPeriodCfg*> ecpmCfgs1;
};
