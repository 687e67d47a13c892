#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/recruit/recruit_type.h"
#include "rewards/reward_data.h"
#include "shell/model_base.h"

class Sprite;
struct RecruitCfg;
struct RecruitVo;

/// One order at a pool: what is paid, and for how many cards from which bag.
struct RecruitInfo {
    PropType propType = PropType::None;
    double expendCount = 0;
    int recruitCount = 1;
    int cardBagId = 0;
};

/// A pool that captains are drawn from. It takes the price, grants the cards and opens the reveal.
/// An order that the balance does not cover is refused whole: nothing is paid or drawn.
class Recruit : public ModelBase, public std::enable_shared_from_this<Recruit> {
public:
    struct Event {
        static constexpr EventKey NumChange = "NumChange";  ///< int: the cards drawn so far
        static constexpr EventKey ResetTime = "ResetTime";  ///< int64_t: the last free draw
        static constexpr EventKey RefreshCountDown = "RefreshCountDown";
    };

    static constexpr int kTenDraw = 10;

    virtual void Init(std::shared_ptr<RecruitVo> record, const RecruitCfg& cfg);
    virtual std::string GetName() const;
    virtual const Sprite* GetIcon() const { return nullptr; }
    /// Says how many draws are left until the guaranteed card.
    virtual std::string GetDesc() const;
    virtual int GetFreeNum() const;
    virtual bool IsCanFreeRecruit() const;
    virtual void TickPerSecond();

    /// The orders as they would be paid now: with keys while there are enough, else at the price.
    RecruitInfo SingleOrder() const;
    RecruitInfo TenOrder() const;
    int KeysHeld() const;
    int DrawsToGuarantee() const;
    const char* GuaranteedQualityName() const;

    /// Takes that many of the day's free draws, if one is due, and starts the wait for the next.
    bool DrawForFree(int count = 1);
    void DoRecruit(RecruitInfo info, int drawCount = 1);
    /// Whether the balance of the island on screen covers that many of the order.
    static bool CanPay(const RecruitInfo& info, int drawCount = 1);
    /// Spends every ticket held, ten at a time as far as they go.
    void DoRecruitMax();

    const std::shared_ptr<RecruitVo>& GetDataVo() const { return dataVo; }
    const RecruitCfg& GetDataCfg() const { return *dataCfg; }
    int GetId() const;
    RecruitType GetRecruitType() const;
    /// The draw score that each card earns.
    int GetAccum() const;
    int GetUnlockStage() const;
    bool IsFree() const;
    bool IsOpened() const;
    bool IsStipulateRecruit() const { return GetRecruitType() == RecruitType::Stipulate; }
    /// The featured captains; none for other pools.
    std::vector<int> StipulateRecruitCards() const;

    int TotalNum() const;
    void SetTotalNum(int value);
    /// Seconds until the next free draw; negative once it is due.
    int64_t GetFreeCountDown() const;
    /// 0 makes the next free draw due at once.
    void SetLastRecruitTime(int64_t time);
    /// Seconds until the free draws are refilled, or the featured pool closes.
    int64_t GetRefreshCountDown() const;

    /// The counter of the scripted draws that this kind of pool has given.
    std::string GetKey() const;
    bool IsCanPlayFirstOpenEffect() const;
    void RecordPlayFirstOpenTag();

protected:
    virtual void ResetRefreshCountDown();

private:
    bool IsFreeOpened() const;
    std::string FirstOpenKey() const;
    void ReportToTasks(int cards) const;
    void Finish(RewardList rewards, int drawCount, int diamonds, int scoredCards);

    std::shared_ptr<RecruitVo> dataVo;
    const RecruitCfg* dataCfg = nullptr;
};
