#pragma once

#include "islands/boost/boost_vo.h"
#include "rewards/prop_type.h"
#include "shell/model_base.h"

/// The timed income boosts of a slot-machine event. Boosts that run together add up: x2 and x10
/// make x12. A manager that no event has bound answers x1 and takes nothing.
class BoostMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ActiveBoostChanged = "ActiveBoostChanged";
        static constexpr EventKey OwnedBoostChanged = "OwnedBoostChanged";
    };

    void Init(std::shared_ptr<BoostVo> vo, std::string_view eventType);
    void TickPerSecond();

    void AddBoost(PropType propType, int count);
    /// Takes one unit out of the boost bag and activates it.
    void UseBoost(std::shared_ptr<BagPropVo> vo);
    void ActiveBoost(PropType propType);
    /// An advert on an event island also feeds the x2 boost, with no upper bound.
    void OnMidasAddTwoHours();
    void CaculateBoosts();

    /// The boost bag, strongest kind first.
    std::vector<std::shared_ptr<BagPropVo>> GetOwnedBoosts();
    /// Running boosts first, and the stronger before the weaker.
    std::vector<BoostItemVo> GetActiveBoosts() const;
    /// All running boosts as one, which ends with the first of them.
    const BoostItemVo& GetAccAllBoost() const { return allBoostVo; }
    int GetIncomeMultiple() const { return allBoostVo.mul; }
    int64_t GetBoostLeftTime() const;

private:
    bool CheckBound(std::string_view operation) const;
    void Extend(int mul, int64_t seconds);

    std::shared_ptr<BoostVo> dataVo;
    BoostItemVo allBoostVo;
};
