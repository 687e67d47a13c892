#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "events/event_base.h"
#include "events/event_trick_mgr.h"
#include "shell/beats.h"
#include "shop/offers/pack_time_stage_info.h"

class Building;
struct EventCfg;
struct EventMgrVo;
struct EventVo;

/// The limited-time events. It reads from the calendar which event runs, starts one at a time,
/// keeps the running ones ticking also while the player is elsewhere, takes the player to an
/// event's island and back, and hands the props that exist only inside an event to the right one.
///
/// An event ends once its window is over and what it paid is claimed. It is ended by the
/// per-second tick, after every event has ticked, and only while the player is not on its island,
/// so that nothing that is still running refers to it.
class EventMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey AddEventBase = "AddEventBase";
        static constexpr EventKey RemoveEventBase = "RemoveEventBase";
        static constexpr EventKey QuitEvent = "QuitEvent";
    };

    /// The island stage from which events start.
    static constexpr int LevelLimit = 6;
    /// Lucky stars that one spin of the slot machine costs at stake 1.
    static constexpr int SpinLuklyStarCountCost = 5;

    EventMgr();
    ~EventMgr() override;

    void Init();
    void StageChange() { CheckNewEvent(); }
    void TickPerSecond();
    /// Starts the first open window when no event has a record.
    void CheckNewEvent();
    /// The game goes to the background or quits: the boards hear what they have not heard yet.
    void OnEnterBackground();
    static constexpr Beats<EventMgr> beats{.second = &EventMgr::TickPerSecond,
                                           .stageChange = &EventMgr::StageChange,
                                           .pause = &EventMgr::OnEnterBackground};

    // The running events.
    /// The event whose island is on screen, or else a blank one that takes nothing. Never null.
    EventBase* GetCurEvent() const;
    bool HasEventBase() const { return curEvent != nullptr; }
    EventBase* GetEventBaseByEventType(std::string_view eventType) const;
    EventBase* GetEventBase(const std::string& id) const;
    /// The one running event, wherever the player is; null when there is none.
    EventBase* GetRunningEvent() const;
    std::vector<EventBase*> GetEventBases() const;
    /// Asks for the event to be ended by the next tick. Asking twice ends it once.
    void AddRemoveEvent(EventBase& eventBase);
    /// The next window's start, while no event has a record.
    const std::optional<ComingSoonInfo>& GetComingSoonInfo() const { return comingSoonInfo; }

    // The current event's parts. Only to be asked on its island.
    BagMgr* GetBagMgr() const { return GetCurEvent()->bagMgr.get(); }
    EventTrickMgr& GetEventTrickMgr() const { return *GetCurEvent()->eventTrickMgr; }

    // Going to an event's island and back.
    /// Takes the player to the island of a running event; nothing for an id that does not run.
    void GotoEvent(const std::string& eventId);
    /// What entering does behind the curtain, before the island is built: the event becomes the
    /// current one and gets ready for the visit.
    void EntryEvent(const std::string& eventId);
    /// The player leaves the event's island.
    void QuitEvent();
    bool IsCanJumpToRum() const;

    // The special building of the event's island.
    void SetSpecialBuilding(std::shared_ptr<Building> building);
    Building* GetSpecialBuilding() const { return specialBuilding.get(); }
    void OnTouchedSpecailBuilding();

    /// Grants a prop that exists only inside an event (4001-4003, 5001-5007, 1310): to the current
    /// event, else to the one running, else nowhere, with a log line.
    void ApplyReward(const RewardData& reward);
    /// The last step of an event's tutorial was clicked.
    void EventGuideEnded();

    /// The building of an event island that opens the event's own game.
    std::shared_ptr<Building> specialBuilding;

private:
    void LetGoOfEndedRecordsWithoutRow();
    void ForgetIslandsOfEndedEvents();
    std::shared_ptr<EventVo> CreateNewEventVo(const EventCfg& eventCfg) const;
    std::shared_ptr<EventBase> CreateEventBaseByEventVo(std::shared_ptr<EventVo> eventVo);
    void AddEventBase(const std::string& id, std::shared_ptr<EventBase> eventBase);
    void RemoveEventBase(const std::string& id);
    void EndQueuedEvents();
    ComingSoonInfo FindNextComingSoonInfo() const;
    void EventBuildingViewInitFinished();
    /// What the special building took while the player was not yet there, as its kind counts it.
    void CalcFirstEntrySpecialBuildingCoin();
    /// The event that props of that type go to, or null.
    EventBase* EventFor(const RewardData& reward) const;

    EventMgrVo* dataVo = nullptr;
    OrderedMap<std::string, std::shared_ptr<EventBase>> eventDict;
    std::shared_ptr<EventBase> curEvent;
    std::optional<ComingSoonInfo> comingSoonInfo;
    std::vector<std::shared_ptr<EventBase>> removeEvents;
    /// Answers for the current event on the normal island, where no caller should need one.
    std::unique_ptr<EventBase> defaultEvent;
    Subscriptions viewEvents;
    bool isSendingHome = false;
};
