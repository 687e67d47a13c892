/*
 * Turns the props collected in an event into trick levels, and those levels into boosters for
 * buildings. Init builds a trick for each config row tagged with the event's type. A trick reads
 * its level from the event's record once, when built, and writes it back on upgrade, while prop
 * counts are looked up in the record on each call. Upgrades should enter through
 * EventTrickMgr::UpgradeTrick, which marks the user's data dirty and emits TrickLevelChange;
 * EventTrickData::UpgradeTrick does neither. GetBuildingBooster folds the tricks that serve a
 * building into one booster.
 */
#include "events/event_trick_mgr.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "config/event_tables.h"
#include "config/localization.h"
#include "events/event_base.h"
#include "events/event_vo.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

constexpr int kGmTrickProps = 10000;

}  // namespace

// One trick

EventTrickData::EventTrickData(const EventTrickCfg& cfg, EventBase& event)
    : dataCfg(&cfg), event(&event), level(event.GetDataVo().trickLevelDict.Get(cfg.id, 0)) {}

const std::string& EventTrickData::GetId() const {
    return dataCfg->id;
}

// Level 0 means not yet raised, so a table of three effects allows levels 0 to 3, and level 3 is
// the top.
bool EventTrickData::IsMaxLevel() const {
    return level >= static_cast<int>(dataCfg->effectLevel.size());
}

std::string EventTrickData::GetName() const {
    return Localization::Get(dataCfg->name);
}

std::string EventTrickData::GetPropItemDesc() const {
    return Localization::Get(dataCfg->itemDesc);
}

std::string EventTrickData::GetDesc() const {
    // Before the first level, the first level's effect is what is on offer.
    const auto& effects = dataCfg->effectLevel;
    const float effect = effects.empty() ? 1 : effects[std::max(level - 1, 0)];
    return Localization::Format(dataCfg->desc, "x" + Tools::ToDisplayUnit(effect));
}

const Sprite* EventTrickData::GetIcon() const {
    return ResMgr::GetIcon(event->GetResPath() + "/" + dataCfg->icon);
}

int EventTrickData::GetOwnCount() const {
    return event->GetDataVo().trickPropCountDict.Get(dataCfg->id, 0);
}

// With steps {10, 20, 50}, level 0 needs 10 props and level 2 needs 50; level 3 is clamped to the
// last step and gives 50 again. An empty table gives 0.
int EventTrickData::GetLevelExp(int fromLevel) const {
    const auto& steps = dataCfg->nextLevelExp;
    if (steps.empty()) return 0;
    return steps[std::clamp(fromLevel, 0, static_cast<int>(steps.size()) - 1)];
}

std::string EventTrickData::GetProgressDesc() const {
    return std::to_string(GetOwnCount()) + "/" + std::to_string(GetLevelExp(level));
}

// Not capped at 1: 15 props towards a step of 10 give 1.5. A step of 0 counts as full, which also
// avoids dividing by zero.
float EventTrickData::GetProgressValue() const {
    const int needed = GetLevelExp(level);
    return needed > 0 ? static_cast<float>(GetOwnCount()) / static_cast<float>(needed) : 1.0f;
}

bool EventTrickData::IsCanUpgrade() const {
    return !IsMaxLevel() && GetOwnCount() >= GetLevelExp(level);
}

// Levels count from 1 and the table from 0, so level 2 reads entry 1.
float EventTrickData::GetEffect() const {
    return level > 0 ? dataCfg->effectLevel[level - 1] : 1.0f;
}

double EventTrickData::GetTimeRate() const {
    return level > 0 && dataCfg->interval != 0 ? GetEffect() : 0.0;
}

// Returns 1 when the trick is not raised or does not touch production, because the manager
// multiplies these values together.
BigDouble EventTrickData::GetProduce() const {
    return level > 0 && dataCfg->produce != 0 ? BigDouble(GetEffect()) : BigDouble(1);
}

BigDouble EventTrickData::GetCostRate() const {
    return level > 0 && dataCfg->cost != 0 ? BigDouble(GetEffect()) : BigDouble(1);
}

bool EventTrickData::UpgradeTrick() {
    if (!IsCanUpgrade()) return false;
    // The price must be read before the level rises, or the next step's price would be taken.
    const int spent = GetLevelExp(level);
    ++level;
    event->GetDataVo().trickLevelDict[dataCfg->id] = level;
    // The id makes a round trip from text to number and back to text in AddTrickProp, so it must
    // be a plain decimal number for the spending to hit the key that GetOwnCount reads.
    event->eventTrickMgr->AddTrickProp(ParseInt(dataCfg->id).value_or(0), -spent);
    return true;
}

// The tricks of an event

void EventTrickMgr::Init(EventBase& event) {
    eventBase = &event;
    // Emptying the list first keeps a second Init from doubling the tricks. It also ends the life
    // of pointers handed out by GetEventTrickData.
    eventTrickDatas.clear();
    for (const EventTrickCfg& cfg : EventTrickCfgMgr::Instance().Dict()) {
        if (cfg.eventTag == event.GetEventType()) eventTrickDatas.emplace_back(cfg, event);
    }
}

EventTrickData* EventTrickMgr::GetEventTrickData(int id) {
    const std::string key = std::to_string(id);
    for (EventTrickData& trick : eventTrickDatas) {
        if (trick.GetId() == key) return &trick;
    }
    return nullptr;
}

std::vector<int> EventTrickMgr::TrickLevels() const {
    std::vector<int> levels;
    for (const EventTrickData& trick : eventTrickDatas) levels.push_back(trick.GetLevel());
    return levels;
}

void EventTrickMgr::AddTrickProp(int param, double count) {
    if (!eventBase) return Log::Error("Trick props reached an event that has no tricks");
    // Fractions are dropped towards zero: 2.9 adds 2, and -2.9 takes away 2.
    const int amount = static_cast<int>(std::trunc(count));
    eventBase->GetDataVo().trickPropCountDict[std::to_string(param)] += amount;
    // Spending passes through here with a negative amount and must not count as collecting for the
    // tasks.
    if (amount > 0) {
        Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::CollectTrickers, amount);
    }
    Emit(Event::TrickPropCountChange);
}

void EventTrickMgr::UpgradeTrick(EventTrickData& trick) {
    if (!trick.UpgradeTrick()) return;
    Game::user->MarkDataDirty();
    Emit(Event::TrickLevelChange);
}

bool EventTrickMgr::IsCanUpgrade() const {
    return std::ranges::any_of(eventTrickDatas, &EventTrickData::IsCanUpgrade);
}

BuildingBooster EventTrickMgr::GetBuildingBooster(const Building& building, const Card*) const {
    BigDouble produce = 1;
    BigDouble costRate = 1;
    double sum = 0;
    for (const EventTrickData& trick : eventTrickDatas) {
        const EventTrickCfg& cfg = trick.GetDataCfg();
        // The special building has tricks of its own; the others share those of no building.
        const bool serves =
            building.IsSpecailBuilding()
                ? cfg.buildingId == building.GetId()
                : (cfg.buildingId == 0 && cfg.managerType == 0) ||
                      (cfg.managerType != 0 &&
                       cfg.managerType == static_cast<int>(building.GetManagerType()));
        // For an ordinary building, a trick with both buildingId and managerType 0 always serves,
        // and one with a managerType serves when the types match. One that has just a buildingId
        // serves no ordinary building.
        if (!serves) continue;
        sum += trick.GetTimeRate();
        produce *= trick.GetProduce();
        costRate *= trick.GetCostRate();
    }
    BuildingBooster booster;
    // Interval effects of 2 and 3 add up to 5 and give a factor of 1 / 5 = 0.2, while production
    // effects of 2 and 3 multiply to 6. With no interval trick raised the sum is 0, and the factor
    // stays 1.
    booster.ResetProperty(produce, costRate, sum > 0 ? 1 / sum : 1);
    return booster;
}

void EventTrickMgr::GmAddTricks() {
    for (const EventTrickData& trick : eventTrickDatas) {
        // Goes through AddTrickProp, so these props also advance the collecting task and notify
        // listeners.
        AddTrickProp(ParseInt(trick.GetId()).value_or(0), kGmTrickProps);
    }
}
