/*
 * Ties a building on an event island to the event in progress. Initialising subscribes it to the
 * event's tricks, so a trick that gains a level resets its booster, and clearing ends that
 * subscription. Name, income multiple and captain rule are asked of the event's kind, while
 * boosters come from the trick manager.
 */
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
    BoostedBuilding::Init(std::move(vo), cfg, infoCfg, std::move(home), position);
    trickEvents.On(Game::eventMgr->GetEventTrickMgr(), EventTrickMgr::Event::TrickLevelChange, this,
                   &EventBuilding::EventTrickLevelChange);
    ResetBuildingBooster();
}

void EventBuilding::Clear() {
    BoostedBuilding::Clear();
    trickEvents.Clear();
}

std::string EventBuilding::GetName() const {
    const EventBase* event = Game::eventMgr->GetCurEvent();
    // An empty name, from an ordinary building or a kind that gives none, falls back to the base
    // name.
    std::string name = IsSpecailBuilding() && event ? event->Kind().SpecialBuildingName() : "";
    return name.empty() ? Building::GetName() : name;
}

BigDouble EventBuilding::CalcIncomeCoin(const BigDouble& incomeCoin) const {
    const EventBase& event = *Game::eventMgr->GetCurEvent();
    // The factors multiply: a batch of 100 with factors 2, 3 and 1.5 yields 900.
    return incomeCoin * mananerIncomeCoin * buildingBooster.produce *
           event.Kind().BuildingIncomeMultiple(event);
}

bool EventBuilding::CheckCardIsCanManagerBuild(const Card& card) const {
    if (!Building::CheckCardIsCanManagerBuild(card)) return false;
    if (!Game::eventMgr->GetCurEvent()->Kind().IsManagerSkillNeeded()) return true;
    // One matching skill is enough; a card without skills is refused here.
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
