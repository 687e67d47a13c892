#include "events/event_building.h"

#include "cards/card.h"
#include "cards/skill/card_skill.h"
#include "events/event_kind.h"
#include "events/event_mgr.h"
#include "events/event_trick_mgr.h"
#include "shell/game.h"

void EventBuilding::Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
                         const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home,
                         int position) {
    Building::Init(std::move(vo), cfg, infoCfg, std::move(home), position);
    trickEvents.On(Game::eventMgr->GetEventTrickMgr(), EventTrickMgr::Event::TrickLevelChange, this,
                   &EventBuilding::ResetBuildingBooster);
    ResetBuildingBooster();
}

void EventBuilding::Clear() {
    Building::Clear();
    trickEvents.Clear();
}

float EventBuilding::Interval() const {
    return static_cast<float>(managerTimeRate * baseData.interval * buildingBooster.timeRate);
}

BigDouble EventBuilding::CalcIncomeCoin(const BigDouble& incomeCoin) const {
    const EventBase& event = *Game::eventMgr->GetCurEvent();
    return incomeCoin * mananerIncomeCoin * buildingBooster.produce *
           event.Kind().BuildingIncomeMultiple(event);
}

BigDouble EventBuilding::CalcExpendCoin(const BigDouble& expendCoin) const {
    return expendCoin / managerExpendCoint / buildingBooster.costRate;
}

void EventBuilding::SetUnLockBuilding(bool unlock) {
    Building::SetUnLockBuilding(unlock);
    ResetBuildingBooster();
}

void EventBuilding::SetBuildingManager(int managerId) {
    Building::SetBuildingManager(managerId);
    ResetBuildingBooster();
}

bool EventBuilding::CheckCardIsCanManagerBuild(const Card& card) const {
    if (!Building::CheckCardIsCanManagerBuild(card)) return false;
    if (!Game::eventMgr->GetCurEvent()->Kind().IsManagerSkillNeeded()) return true;
    for (const auto& skill : card.GetSkills()) {
        if (skill->GetGoodAtBuildingType() == GetBuildingType()) return true;
    }
    return false;
}

BuildingBooster EventBuilding::GetBuildingBooster(const Card* card) const {
    return Game::eventMgr->GetEventTrickMgr().GetBuildingBooster(*this, card);
}

BuildingBooster EventBuilding::GetCardBooster(const Card* card) const {
    return GetBuildingBooster(card);
}

void EventBuilding::ResetBuildingBooster() {
    if (IsLocked()) return;
    const BuildingBooster old = buildingBooster;
    buildingBooster = GetBuildingBooster(GetCard().get());
    if (old.timeRate != buildingBooster.timeRate || old.produce != buildingBooster.produce ||
        old.costRate != buildingBooster.costRate) {
        Emit(Event::BuildingBoosterChange);
    }
}
