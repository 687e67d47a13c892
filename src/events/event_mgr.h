#pragma once

#include "events/event_base.h"
#include "events/event_trick_mgr.h"
#include "shell/closed_feature.h"

class Building;
struct RewardData;

/// The limited-time events, each with an island of its own.
class EventMgr : public ClosedFeature {
public:
    static constexpr Beats<EventMgr> beats{.second = &EventMgr::TickPerSecond,
                                           .stageChange = &EventMgr::StageChange};

    struct Event {
        static constexpr EventKey QuitEvent = "QuitEvent";
    };

    /// The event whose island is on screen, or else a blank one. Never null.
    EventBase* GetCurEvent() { return &defaultEvent; }
    BagMgr* GetBagMgr() { return GetCurEvent()->bagMgr.get(); }
    EventTrickMgr& GetEventTrickMgr() { return tricks; }

    void ApplyReward(const RewardData&) {}
    void OnTouchedSpecailBuilding() {}
    void QuitEvent() {
        Emit(Event::QuitEvent);
        specialBuilding = nullptr;
    }

    /// The building of an event island that opens the event's own game.
    std::shared_ptr<Building> specialBuilding;

private:
    EventBase defaultEvent;
    EventTrickMgr tricks;
};
