/*
 * Applies a mode's booster on top of the manager's rates and keeps the stored copy current,
 * announcing it when one of its three factors moves.
 */
#include "islands/building/boosted_building.h"

float BoostedBuilding::Interval() const {
    return static_cast<float>(managerTimeRate * baseData.interval * buildingBooster.timeRate);
}

BigDouble BoostedBuilding::CalcExpendCoin(const BigDouble& expendCoin) const {
    return expendCoin / managerExpendCoint / buildingBooster.costRate;
}

void BoostedBuilding::SetUnLockBuilding(bool unlock) {
    Building::SetUnLockBuilding(unlock);
    // The base call must come first: it raises the level from 0, and a locked building skips the
    // booster.
    ResetBuildingBooster();
}

void BoostedBuilding::SetBuildingManager(int managerId) {
    Building::SetBuildingManager(managerId);
    ResetBuildingBooster();
}

void BoostedBuilding::ResetBuildingBooster() {
    if (IsLocked()) return;
    const BuildingBooster old = buildingBooster;
    buildingBooster = GetBuildingBooster(GetCard().get());
    if (old.timeRate != buildingBooster.timeRate || old.produce != buildingBooster.produce ||
        old.costRate != buildingBooster.costRate) {
        Emit(Event::BuildingBoosterChange);
    }
}
