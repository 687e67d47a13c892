#pragma once

#include "islands/building/boosted_building.h"

/// A building of an event's island. Besides its manager, the event's tricks boost it, and what
/// multiplies its batches is the event type's choice; the island-wide multiple of the player's own
/// stage does not apply.
class EventBuilding : public BoostedBuilding {
public:
    void Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
              const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home, int position) override;
    void Clear() override;

    std::string GetName() const override;
    BigDouble CalcIncomeCoin(const BigDouble& incomeCoin) const override;
    /// Most events also want the captain to be good at the building, not only of its type.
    bool CheckCardIsCanManagerBuild(const Card& card) const override;

    BuildingBooster GetBuildingBooster(const Card* card) const override;
    BuildingBooster GetCardBooster(const Card* card) const override;

private:
    /// A trick of the event rose a level, which may change this building's booster.
    void EventTrickLevelChange() { ResetBuildingBooster(); }

    Subscriptions trickEvents;
};
