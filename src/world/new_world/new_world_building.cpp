#include "world/new_world/new_world_building.h"

#include "cards/card.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "world/new_world/new_world_mgr.h"

void NewWorldBuilding::Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
                            const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home,
                            int position) {
    Building::Init(std::move(vo), cfg, infoCfg, std::move(home), position);
    ResetBuildingBooster();
    talentEvents.On(*Game::newWorldMgr, NewWorldMgr::Event::TalentLevelChange, this,
                    &NewWorldBuilding::ResetBuildingBooster);
    TakeStageBuff();
}

void NewWorldBuilding::Clear() {
    Building::Clear();
    talentEvents.Clear();
}

void NewWorldBuilding::TakeStageBuff() {
    const auto& card = GetCard();
    stageBuffProduce = card ? Game::newWorldMgr->GetBuffProduce(card->GetContry()) : 1.0f;
}

float NewWorldBuilding::Interval() const {
    return static_cast<float>(managerTimeRate * baseData.interval * buildingBooster.timeRate);
}

BigDouble NewWorldBuilding::CalcIncomeCoin(const BigDouble& incomeCoin) const {
    return incomeCoin * Game::islandMgr->GetIncomeMultiple() * mananerIncomeCoin *
           BigDouble(stageBuffProduce) * buildingBooster.produce;
}

BigDouble NewWorldBuilding::CalcExpendCoin(const BigDouble& expendCoin) const {
    return expendCoin / managerExpendCoint / buildingBooster.costRate;
}

void NewWorldBuilding::SetUnLockBuilding(bool unlock) {
    Building::SetUnLockBuilding(unlock);
    ResetBuildingBooster();
}

void NewWorldBuilding::SetBuildingManager(int managerId) {
    Building::SetBuildingManager(managerId);
    ResetBuildingBooster();
    TakeStageBuff();
}

BuildingBooster NewWorldBuilding::GetBuildingBooster(const Card* card) const {
    return Game::newWorldMgr->GetBuildingBooster(GetManagerType(), card);
}

BuildingBooster NewWorldBuilding::GetCardBooster(const Card* card) const {
    return Game::newWorldMgr->GetCardBooster(card);
}

void NewWorldBuilding::ResetBuildingBooster() {
    if (IsLocked()) return;
    const BuildingBooster old = buildingBooster;
    buildingBooster = GetBuildingBooster(GetCard().get());
    if (old.timeRate != buildingBooster.timeRate || old.produce != buildingBooster.produce ||
        old.costRate != buildingBooster.costRate) {
        Emit(Event::BuildingBoosterChange);
    }
}
