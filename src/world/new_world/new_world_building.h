#pragma once

#include "islands/building/boosted_building.h"

/// A building of a new-world island. The stage's two favoured flags multiply what a manager under
/// them makes, and the talents chosen for the stage change its income, interval and price at once;
/// the production doubling of the voyage does not reach it.
class NewWorldBuilding : public BoostedBuilding {
public:
    void Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
              const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home, int position) override;
    void Clear() override;

    BigDouble CalcIncomeCoin(const BigDouble& incomeCoin) const override;
    void SetBuildingManager(int managerId) override;

    BuildingBooster GetBuildingBooster(const Card* card) const override;
    BuildingBooster GetCardBooster(const Card* card) const override;
    float GetStageBuffProduce() const { return stageBuffProduce; }

private:
    void TakeStageBuff();

    float stageBuffProduce = 1;
    Subscriptions talentEvents;
};
