#pragma once

#include "base/big_double.h"
#include "shell/model_base.h"

class BagMgr;
class BoostMgr;
class CardsMgr;
struct IslandCfg;
struct IslandVo;

/// An island of the main voyage, and the base of the other two kinds. The kind decides whose purse
/// pays and is paid, and how long an absence may count.
class Island : public ModelBase, public std::enable_shared_from_this<Island> {
public:
    /// Builds the buildings and pays them for the time since the island was last seen.
    void Init(std::shared_ptr<IslandVo> data, const IslandCfg* cfg);

    const IslandCfg* DataCfg() const { return islandCfg; }
    IslandVo& DataVo() const { return *dataVo; }
    bool SelectMax() const;
    void SetSelectMax(bool selectMax);
    /// The moment up to which the buildings have been paid; a first visit stamps the present.
    int64_t QuitGameTime();
    void SetQuitGameTime(int64_t time);
    /// Pays the buildings for the time since QuitGameTime, which moves up to now so that no absence
    /// is ever paid twice. Returns the seconds away, before the cap.
    int64_t PayAbsence();
    void CalcBuildingOfflineIncome(int64_t offlineTime);

    virtual bool IsCoinEnough(const BigDouble& coin) const;
    virtual void AddCoin(const BigDouble& coin);
    virtual BigDouble GetCoin() const;
    /// Rum always goes through the player, who books it on the event when there is one: rum tasks
    /// listen there.
    void AddRum(double rum);
    double GetRum() const;
    virtual CardsMgr* GetCardsMgr() const;
    virtual BoostMgr* GetBoostMgr() const;
    virtual BagMgr* GetBagMgr() const;
    /// The longest absence that earns anything, in seconds.
    virtual int64_t GetOfflineMaxTime() const;
    float GetOfflineMaxHour() const;
    /// The rum that `valueParam` seconds bring in.
    virtual BigDouble CalcRumSpeedBaseTarget(double valueParam) const;

private:
    const IslandCfg* islandCfg = nullptr;
    std::shared_ptr<IslandVo> dataVo;
};

/// A new-world stage: coins of its own, the player's rum and cards.
class NewWorldIsland : public Island {
public:
    bool IsCoinEnough(const BigDouble& coin) const override { return GetCoin() >= coin; }
    void AddCoin(const BigDouble& coin) override;
    BigDouble GetCoin() const override;
    int64_t GetOfflineMaxTime() const override;
};

/// An event's island: coins, rum, cards, bag and boosts are all the event's.
class EventIsland : public Island {
public:
    bool IsCoinEnough(const BigDouble& coin) const override { return GetCoin() >= coin; }
    void AddCoin(const BigDouble& coin) override;
    BigDouble GetCoin() const override;
    CardsMgr* GetCardsMgr() const override;
    BoostMgr* GetBoostMgr() const override;
    BagMgr* GetBagMgr() const override;
    int64_t GetOfflineMaxTime() const override;
    BigDouble CalcRumSpeedBaseTarget(double valueParam) const override;
};
