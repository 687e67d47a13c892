/*
 * Feeds the current stage's bonuses into a building's income. The flag factor is cached in
 * stageBuffProduce and taken again whenever the manager changes, while the talent factors are
 * asked of Game::newWorldMgr through the two booster overrides. Init subscribes to talent changes
 * and Clear ends that.
 */
#include "world/new_world/new_world_building.h"

#include "cards/card.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "world/new_world/new_world_mgr.h"

void NewWorldBuilding::Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
                            const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home,
                            int position) {
    BoostedBuilding::Init(std::move(vo), cfg, infoCfg, std::move(home), position);
    ResetBuildingBooster();
    talentEvents.On(*Game::newWorldMgr, NewWorldMgr::Event::TalentLevelChange, this,
                    &NewWorldBuilding::ResetBuildingBooster);
    TakeStageBuff();
}

void NewWorldBuilding::Clear() {
    BoostedBuilding::Clear();
    talentEvents.Clear();
}

void NewWorldBuilding::TakeStageBuff() {
    const auto& card = GetCard();
    // Without a manager the factor is 1, which leaves the income as it is.
    stageBuffProduce = card ? Game::newWorldMgr->GetBuffProduce(card->GetContry()) : 1.0f;
}

BigDouble NewWorldBuilding::CalcIncomeCoin(const BigDouble& incomeCoin) const {
    // The factors multiply: 100 coins at 2, 1, 1.5 and 3 make 900.
    return incomeCoin * Game::islandMgr->GetIncomeMultiple() * mananerIncomeCoin *
           BigDouble(stageBuffProduce) * buildingBooster.produce;
}

void NewWorldBuilding::SetBuildingManager(int managerId) {
    BoostedBuilding::SetBuildingManager(managerId);
    // Comes after the base call, because the factor is read from the card GetCard returns then.
    TakeStageBuff();
}

BuildingBooster NewWorldBuilding::GetBuildingBooster(const Card* card) const {
    return Game::newWorldMgr->GetBuildingBooster(GetManagerType(), card);
}

BuildingBooster NewWorldBuilding::GetCardBooster(const Card* card) const {
    return Game::newWorldMgr->GetCardBooster(card);
}
