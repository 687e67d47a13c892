#include "events/event_mgr.h"

#include <cmath>

#include "activities/activity_state.h"
#include "base/clock.h"
#include "base/log.h"
#include "config/event_tables.h"
#include "events/event_kind.h"
#include "events/event_vo.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "map/building_view_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui_page.h"

namespace {

/// Longer than any event's window with its days to claim: how long a record whose row the tables
/// lack waits for it, since the record does not hold its own end.
constexpr int64_t kLongestEvent = 30 * Clock::kDay;

bool IsInCalendar(const std::string& id) {
    const EventCfg* cfg = EventCfgMgr::Instance().GetDataByID(id);
    return cfg && EventTypesCfgMgr::Instance().GetDataByID(cfg->type);
}

}  // namespace

EventMgr::EventMgr() : defaultEvent(std::make_unique<EventBase>()) {}

EventMgr::~EventMgr() = default;

// Life

void EventMgr::Init() {
    dataVo = &Game::user->EventMgrVo();
    eventDict.Clear();
    curEvent.reset();
    removeEvents.clear();
    comingSoonInfo.reset();
    isSendingHome = false;
    viewEvents.Clear();
    viewEvents.On(*Game::buildingViewMgr, BuildingViewMgr::Event::BuildingViewInitFinished, this,
                  &EventMgr::EventBuildingViewInitFinished);
    LetGoOfEndedRecordsWithoutRow();
    ForgetIslandsOfEndedEvents();
    CheckNewEvent();
}

void EventMgr::LetGoOfEndedRecordsWithoutRow() {
    // A record whose window or type the tables lack, as one that came with a download no longer
    // in use, is kept whole and rests, holding back new events, until its row returns.
    for (const std::string& id : dataVo->eventVoDict.Keys()) {
        if (IsInCalendar(id)) continue;
        const int64_t end = dataVo->eventVoDict[id]->createTime + kLongestEvent;
        if (!KeepsRecordWithoutRow("Event", id, end)) dataVo->eventVoDict.Remove(id);
    }
}

void EventMgr::ForgetIslandsOfEndedEvents() {
    // The island of an event whose record went without its end would be found by the next event
    // of its type, with its buildings already built. The type of a resting event is not known,
    // so while one rests every island is kept; no other event starts meanwhile.
    for (const std::string& id : dataVo->eventVoDict.Keys()) {
        if (!IsInCalendar(id)) return;
    }
    for (const EventTypesCfg& type : EventTypesCfgMgr::Instance().Dict()) {
        if (type.islandId <= ConstDefine::MaxStage) continue;
        bool isInUse = false;
        for (const auto& vo : dataVo->eventVoDict.Values()) {
            const EventCfg* cfg = EventCfgMgr::Instance().GetDataByID(vo->id);
            isInUse = isInUse || (cfg && cfg->type == type.ID);
        }
        if (!isInUse) Game::user->islandVos().Remove(type.islandId);
    }
}

void EventMgr::CheckNewEvent() {
    if (Game::user->Stage() < LevelLimit) return;
    if (dataVo->eventVoDict.IsEmpty()) {
        const int64_t now = Tools::GetSystemTimeInSeconds();
        for (const EventCfg& cfg : EventCfgMgr::Instance().Dict()) {
            if (cfg.startTime > now || now >= cfg.endTime) continue;
            if (!EventTypesCfgMgr::Instance().GetDataByID(cfg.type)) {
                Log::Error("The event {} is of the unknown type {}", cfg.ID, cfg.type);
                continue;
            }
            dataVo->eventVoDict.Add(cfg.ID, CreateNewEventVo(cfg));
            break;
        }
    }
    for (const auto& [id, vo] : dataVo->eventVoDict) {
        // An event that runs already keeps its object, its state and its listeners.
        if (!eventDict.ContainsKey(id) && IsInCalendar(id))
            AddEventBase(id, CreateEventBaseByEventVo(vo));
    }
    if (dataVo->eventVoDict.IsEmpty()) {
        comingSoonInfo = FindNextComingSoonInfo();
    } else {
        comingSoonInfo.reset();
    }
}

std::shared_ptr<EventVo> EventMgr::CreateNewEventVo(const EventCfg& eventCfg) const {
    auto vo = std::make_shared<EventVo>();
    vo->id = eventCfg.ID;
    vo->createTime = Tools::GetSystemTimeInSeconds();
    return vo;
}

std::shared_ptr<EventBase> EventMgr::CreateEventBaseByEventVo(std::shared_ptr<EventVo> eventVo) {
    auto event = std::make_shared<EventBase>();
    event->Init(std::move(eventVo));
    return event;
}

ComingSoonInfo EventMgr::FindNextComingSoonInfo() const {
    std::vector<PackTimeStageInfo> windows;
    for (const EventCfg& cfg : EventCfgMgr::Instance().Dict()) {
        windows.push_back(
            {.StartTime = cfg.startTime, .EndTime = cfg.endTime, .StartStage = LevelLimit});
    }
    return PackTimeStageInfo::FindComingSoonInfo(windows);
}

void EventMgr::TickPerSecond() {
    if (comingSoonInfo) {
        if (comingSoonInfo->Time < Tools::GetSystemTimeInSeconds()) CheckNewEvent();
        return;
    }
    // A tick may queue an end, never remove: the walk needs the list as it is.
    for (const auto& event : eventDict.Values()) event->TickPerSecond();
    EndQueuedEvents();
}

void EventMgr::OnEnterBackground() {
    for (const auto& event : eventDict.Values()) event->SendWaitingRankScore();
}

// The running events

EventBase* EventMgr::GetCurEvent() const {
    return curEvent ? curEvent.get() : defaultEvent.get();
}

EventBase* EventMgr::GetEventBase(const std::string& id) const {
    const auto* event = eventDict.Find(id);
    return event ? event->get() : nullptr;
}

EventBase* EventMgr::GetEventBaseByEventType(std::string_view eventType) const {
    for (const auto& event : eventDict.Values()) {
        if (event->GetEventType() == eventType) return event.get();
    }
    return nullptr;
}

EventBase* EventMgr::GetRunningEvent() const {
    return eventDict.IsEmpty() ? nullptr : eventDict.Values().front().get();
}

std::vector<EventBase*> EventMgr::GetEventBases() const {
    std::vector<EventBase*> events;
    for (const auto& event : eventDict.Values()) events.push_back(event.get());
    return events;
}

void EventMgr::AddEventBase(const std::string& id, std::shared_ptr<EventBase> eventBase) {
    if (!eventDict.Add(id, std::move(eventBase))) return;
    Emit(Event::AddEventBase);
}

void EventMgr::RemoveEventBase(const std::string& id) {
    if (!eventDict.Remove(id)) return;
    dataVo->eventVoDict.Remove(id);
    Emit(Event::RemoveEventBase);
    Game::user->Save();
    CheckNewEvent();
}

void EventMgr::AddRemoveEvent(EventBase& eventBase) {
    const auto* held = eventDict.Find(eventBase.GetId());
    if (!held || held->get() != &eventBase) return;
    for (const auto& queued : removeEvents) {
        if (queued.get() == &eventBase) return;
    }
    removeEvents.push_back(*held);
}

void EventMgr::EndQueuedEvents() {
    auto queue = std::move(removeEvents);
    removeEvents.clear();
    for (auto event = queue.rbegin(); event != queue.rend(); ++event) {
        // The island of an event is left before the event goes, so that nothing on screen still
        // reads it; the end then follows at the next tick after the return.
        if (*event == curEvent) {
            // Once: the way home takes a curtain, which may outlast a second.
            if (Game::IsEventStage() && !isSendingHome) Game::islandMgr->GotoNormalStage(false);
            isSendingHome = true;
            removeEvents.push_back(*event);
            continue;
        }
        // Held here until the call returns, though the manager lets go of it meanwhile.
        const std::shared_ptr<EventBase> ending = *event;
        ending->EndEvent();
        RemoveEventBase(ending->GetId());
    }
}

// Going to an event's island and back

void EventMgr::GotoEvent(const std::string& eventId) {
    EventBase* event = GetEventBase(eventId);
    if (!event) return;
    Game::islandMgr->GotoEventStage(*event, [this, eventId] { EntryEvent(eventId); });
}

void EventMgr::EntryEvent(const std::string& eventId) {
    const auto* event = eventDict.Find(eventId);
    if (!event) return;
    curEvent = *event;
    curEvent->EntryBeforeInit();
    for (const char* page : {"CaptainRoomPage", "HomeTopPage", "HomeBottomPage", "TaskPage",
                             "BuildingUpgradeDialog"}) {
        if (UIPage::IsOpen(page)) UIPage::ClosePage(page);
    }
}

void EventMgr::QuitEvent() {
    isSendingHome = false;
    Emit(Event::QuitEvent);
    if (curEvent) {
        curEvent->QuitEvent();
        curEvent.reset();
    }
    specialBuilding.reset();
}

bool EventMgr::IsCanJumpToRum() const {
    return !curEvent || curEvent->Kind().IsCanJumpToRum();
}

// The special building

void EventMgr::SetSpecialBuilding(std::shared_ptr<Building> building) {
    specialBuilding = std::move(building);
}

void EventMgr::OnTouchedSpecailBuilding() {
    if (curEvent && specialBuilding) {
        curEvent->Kind().OnTouchedSpecialBuilding(*curEvent, *specialBuilding);
    }
}

void EventMgr::EventBuildingViewInitFinished() {
    if (Game::IsEventStage()) CalcFirstEntrySpecialBuildingCoin();
}

void EventMgr::CalcFirstEntrySpecialBuildingCoin() {
    if (curEvent && specialBuilding) {
        curEvent->Kind().OnBuildingViewsBuilt(*curEvent, *specialBuilding);
    }
}

void EventMgr::EventGuideEnded() {
    if (curEvent) curEvent->Kind().OnGuideEnded(*curEvent);
}

// Props that exist only inside an event

EventBase* EventMgr::EventFor(const RewardData& reward) const {
    if (curEvent) return curEvent.get();
    // Lucky stars are of the slot machine, and wait in its event's bag.
    if (reward.propType == PropType::EventCasinoLuckyStar) {
        return GetEventBaseByEventType(ConstDefine::EventSlot);
    }
    return GetRunningEvent();
}

void EventMgr::ApplyReward(const RewardData& reward) {
    const PropType type = reward.propType;
    if (type == PropType::EventCasinoRandomTrick) return;  // The slot machine draws its tricks.
    EventBase* event = EventFor(reward);
    if (!event) {
        Log::Warn("No event runs to take {} of prop {}", reward.propNum, static_cast<int>(type));
        return;
    }
    const double count = std::trunc(reward.propNum);
    if (type == PropType::EventCasinoLuckyStar) {
        event->bagMgr->AddBagProp(type, reward.propNum, 0);
    } else if (type == PropType::EventPeachCityRecruitTicket) {
        event->bagMgr->AddBagProp(type, count, reward.param);
    } else if (type == PropType::EventCasinoTrick) {
        event->eventTrickMgr->AddTrickProp(reward.param, reward.propNum);
    } else if (IsEventBoost(type)) {
        event->boostMgr->AddBoost(type, static_cast<int>(count));
    } else {
        Log::Error("An event has no use for prop {} (amount {}, param {})", static_cast<int>(type),
                   reward.propNum, reward.param);
    }
}
