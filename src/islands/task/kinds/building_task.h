#pragma once

#include "islands/task/task.h"

class Building;

/// Unlock, upgrade or automate buildings. The buildings are looked at afresh on every event.
class BuildingTask : public Task {
public:
    enum class BuildingTaskType {
        UpgradeBuilding = 1,  ///< Levels of all buildings together.
        UpgradeMultiBuilding,
        UnlockBuilding,
        UpgradeSpecificBuilding,
        AutomateSpecificBuilding,
    };

    std::string GetLongDesc() const override;
    std::string GetShortDesc() const override;
    const Sprite* GetIcon() const override;
    void GotoFinish() override;

private:
    void ReadParams() override;
    BigDouble CalcTarget() const override;
    void OnEvent() override;
    void Check() override;
    BuildingTaskType Kind() const { return SubTypeAs<BuildingTaskType>(); }

    /// Null unless the task is about one building.
    std::shared_ptr<Building> building;
};
