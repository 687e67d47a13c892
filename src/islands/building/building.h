#pragma once

#include "cards/card_types.h"
#include "islands/building/building_base_data.h"
#include "islands/building/building_booster.h"
#include "islands/building/building_type.h"
#include "islands/building/building_vo.h"
#include "shell/model_base.h"

class Card;
class CardTalentMgr;
class Island;
class Sprite;
struct BuildingCfg;
struct BuildingKeyPointCfg;

/// An upgrade on offer. With no level affordable, it quotes the next one with `levelUp` 0.
struct BuildingUpgrade {
    int levelUp = 0;
    BigDouble expendCoin;
    BigDouble incomeCoin;  ///< A batch afterwards.
};

/// One building of the island on screen. It makes coins in timed batches and keeps them until they
/// are collected: one batch at a time by hand, or without end under a manager of enough level.
class Building : public ModelBase, public std::enable_shared_from_this<Building> {
public:
    struct Event {
        static constexpr EventKey UpdgradeBuilding = "UpdgradeBuilding";            ///< int level
        static constexpr EventKey UnLockBuilding = "UnLockBuilding";                ///< bool
        static constexpr EventKey BuildingManagerChange = "BuildingManagerChange";  ///< int card id
        static constexpr EventKey IncomeCoinChange = "IncomeCoinChange";  ///< BigDouble waiting
        static constexpr EventKey ManagerStatutsChagne = "ManagerStatutsChagne";
        static constexpr EventKey BuildingBoosterChange = "BuildingBoosterChange";
        static constexpr EventKey AddOfflineReward = "AddOfflineReward";
        static constexpr EventKey CollectCoins = "CollectCoins";  ///< float delay of the flight
        static constexpr EventKey KeyPointChange = "KeyPointChange";
    };

    virtual void Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
                      const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home, int position);
    /// Stops following the manager. The building itself works on for as long as a view ticks it.
    virtual void Clear();

    // What it is and where it stands.
    int GetId() const;
    BuildingType GetBuildingType() const { return static_cast<BuildingType>(GetId()); }
    ManagerType GetManagerType() const;
    virtual std::string GetName() const;
    const Sprite* GetBuildingIcon() const;
    int Index() const { return index; }
    int Row() const { return row; }
    int Col() const { return col; }
    void SetRowCol(int newRow, int newCol);
    std::shared_ptr<Building> GetLeftNeighbor() const;
    std::shared_ptr<Building> GetRightNeighbor() const;
    std::shared_ptr<Building> GetUpNeighbor() const;
    std::shared_ptr<Building> GetButtomNeighbor() const;
    const BuildingVo& DataVo() const { return *dataVo; }
    const BuildingCfg* DataCfg() const { return dataCfg; }
    const BuildingInfoCfg* DataInfoCfg() const { return dataInfoCfg; }
    const BuildingKeyPointCfg* KeyPointCfg() const { return buildingKeyPointCfg; }
    Island& GetIsland() const { return *island; }
    /// The event island's free building: it needs no manager, and its coins are collected as rum.
    bool IsSpecailBuilding() const { return isSpecailBuilding; }
    void MakeSpecailBuilding();

    // Production.
    void Tick(float dt);
    void CollectCoins(float delay);
    /// Pays an absence of `time` seconds, at today's figures.
    void CalcOfflineIncome(float time);
    void AddOfflineRewardCoin(const BigDouble& coin);
    const BigDouble& GetOfflineIncome() const { return offlineIncome; }
    const BigDouble& IncomeCoin() const { return dataVo->incomeCoin; }
    void SetIncomeCoin(const BigDouble& coin);
    /// Seconds gathered towards the next batch.
    float TimeLift() const { return dataVo->timeLeft; }
    bool IsAutoWork() const { return isDefualtAutoWork || isAutoWork; }
    virtual float Interval() const;
    virtual BigDouble CalcIncomeCoin(const BigDouble& incomeCoin) const;
    virtual BigDouble CalcExpendCoin(const BigDouble& expendCoin) const;
    BigDouble GetIncomeCoin() const { return CalcIncomeCoin(baseData.incomeCoin); }
    BigDouble CalcPerSecondCoins() const;
    const BigDouble& GetBaseIncomeCoin() const { return baseData.incomeCoin; }
    const BigDouble& GetBaseExpendCoin() const { return baseData.expendCoin; }
    BigDouble GetBaseInterval() const { return baseData.interval; }

    // What the player's buttons do. The two that cost coins answer whether those sufficed.
    bool Buy();
    /// Opens the building without payment, as a won battle does.
    void TakeOver();
    bool BuyUpgrade(BuildingUpgrade upgrade);

    // Unlocking and levels; none of these takes coins.
    int Level() const { return dataVo->level; }
    bool IsLocked() const { return Level() < 1; }
    BigDouble GetUnlockCost() const;
    bool UnLockBuilding() const { return unLockBuilding; }
    virtual void SetUnLockBuilding(bool unlock);
    int GetMaxLevel() const;
    bool IsLevelLimit() const { return Level() >= GetMaxLevel(); }
    void UpdgradeBuilding(int levelUp);
    /// One level, or as many levels of the current step as the coins reach.
    BuildingUpgrade PlanUpgrade(bool asFarAsPossible);
    BigDouble GetExpendCoin() const { return CalcExpendCoin(baseData.expendCoin); }
    bool IsCanUpgrade() const;
    BigDouble GetNextLevelIncomeCoin() const {
        return CalcIncomeCoin(nextLevelBaseData.incomeCoin);
    }
    BigDouble GetNextLevelExpendCoin() const {
        return CalcExpendCoin(nextLevelBaseData.expendCoin);
    }

    // The current step and the key point at its end.
    int StepMinLevel() const { return baseData.stepMinLevel; }
    int StepMaxLevel() const { return baseData.stepMaxLevel; }
    double IncomeElevate() const { return baseData.incomeElevate; }
    double GetNextLevelIncomeElevate() const { return nextStepLevelBaseData.incomeElevate; }
    BigDouble GetStepFullExpendCoin() const { return CalcExpendCoin(stepFullExpendCoin); }
    BigDouble GetStepFullIncomeCoin() const {
        return CalcIncomeCoin(nextStepLevelBaseData.incomeCoin);
    }
    bool IsCanUpgradeToStepFull() const;
    /// Works out how far into the step the coins reach; the three getters below read the result.
    void UpdateToggleMaxData();
    int ToggleMaxLevel() const { return toggleMaxLevel; }
    const BigDouble& GetToggleMaxExpendCoin() const { return toggleMaxExpendCoin; }
    const BigDouble& GetToggleMaxIncomeCoin() const { return toggleMaxIncomeCoin; }
    int GetKeyPointIndex() const { return baseData.KeyPointIndex(); }
    int GetKeyPointQuality() const { return baseData.KeyPointQuality(); }
    bool IsKeyPointIndexMax() const;
    std::string GetKeyPointDesc() const;
    std::string GetKeyPointIconUrl() const;

    // The manager.
    /// Appoints, replaces or (with 0) recalls the manager.
    void AppointManager(int managerId);
    virtual void SetBuildingManager(int managerId);
    virtual bool CheckCardIsCanManagerBuild(const Card& card) const;
    /// Whether that card, as manager, would keep the building working by itself.
    bool CheckAutoWork(int managerId) const;
    const std::shared_ptr<Card>& GetCard() const { return manager; }
    int GetManagerId() const { return dataVo->managerId; }
    int GetLastManagerId() const { return lastManagerId; }
    /// The level the manager needs for automatic work, less what its equipment takes off.
    int GetBuildingAutoLevel() const;
    /// A batch under that manager (null for none) and the island's own multiple, without doubling.
    BigDouble GetIncomeCoinByManager(const Card* cardManager) const;
    float GetIntervalByManager(const Card* cardManager) const;
    /// Today's batch and interval with every factor kept but the manager's: a fair "what if".
    BigDouble GetIncomeCoinWith(const Card* cardManager) const;
    float GetIntervalWith(const Card* cardManager) const;

    // Extra factors of the new world and of events; an ordinary building's are all 1.
    virtual BuildingBooster GetBuildingBooster(const Card*) const { return buildingBooster; }
    virtual BuildingBooster GetCardBooster(const Card*) const { return buildingBooster; }
    virtual void ResetBuildingBooster() {}

protected:
    BuildingBooster buildingBooster;
    BigDouble mananerIncomeCoin = 1;
    BigDouble managerExpendCoint = 1;
    float managerTimeRate = 1;
    BuildingBaseData baseData;

private:
    BuildingBaseData LevelData(int level) const;
    void UpdateLevelData();
    void UpdateNextLevelData();
    void UpdateStepFullLevelData();
    bool IsBatchDue() const;
    void UpdateManagerRates();
    void BindManager();
    void UnbindManager();
    void FollowTalents();
    void FollowCombinations();
    void ManagerStatutsChagne();

    std::shared_ptr<BuildingVo> dataVo;
    std::shared_ptr<Island> island;
    const BuildingCfg* dataCfg = nullptr;
    const BuildingInfoCfg* dataInfoCfg = nullptr;
    const BuildingKeyPointCfg* buildingKeyPointCfg = nullptr;
    int index = 0;
    int row = 0;
    int col = 0;

    std::shared_ptr<Card> manager;
    Handle<CardTalentMgr> managerTalents;
    Subscriptions managerEvents;
    Subscriptions talentEvents;
    Subscriptions combinationEvents;
    int lastManagerId = 0;
    bool isAutoWork = false;
    bool isSpecailBuilding = false;
    bool isDefualtAutoWork = false;
    bool unLockBuilding = false;

    BuildingBaseData nextLevelBaseData;
    BuildingBaseData nextStepLevelBaseData;
    BigDouble stepFullExpendCoin;
    int toggleMaxLevel = 0;
    BigDouble toggleMaxExpendCoin;
    BigDouble toggleMaxIncomeCoin;
    int lastKeyPointIndex = 0;
    BigDouble offlineIncome;
};
