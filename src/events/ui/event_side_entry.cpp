/*
 * The sign keeps an event's id, not the event, and looks it up again in each method that needs it,
 * so once the event is removed there is nothing to show, mark or open. Showing subscribes to the
 * countdown and runs its handler once by hand.
 */
#include "events/ui/event_side_entry.h"

#include "events/event_base.h"
#include "events/event_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

void EventSideEntry::Show() {
    // Clearing first keeps a second Show without a Hide from subscribing twice, and drops the old
    // subscription even when the event is gone.
    events.Clear();
    EventBase* event = Game::eventMgr->GetEventBase(eventId);
    if (!event) return;
    events.On(*event, EventBase::Event::EndCountdown, this, &EventSideEntry::EventEndCountdown);
    EventEndCountdown();
    EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", AnalyticsType());
}

bool EventSideEntry::IsShowRed() const {
    const EventBase* event = Game::eventMgr->GetEventBase(eventId);
    return event && event->IsEnded();
}

void EventSideEntry::EventEndCountdown() {
    const EventBase* event = Game::eventMgr->GetEventBase(eventId);
    if (!event) return;
    const int64_t countdown = event->GetEndCountdown();
    // A countdown of 1 still counts as running; 0 or less lights the red point.
    ShowCountdown(countdown, countdown < 1);
    objRedPoint->SetActive(countdown < 1);
}

void EventSideEntry::OnEntryClicked() {
    EventBase* event = Game::eventMgr->GetEventBase(eventId);
    if (!event) return;
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", AnalyticsType());
    UIPage::ShowPage(DoorPage(), Handle<EventBase>(event));
}

ActivitySideRegistration::Ids EventSideEntry::Running(std::string_view eventType) {
    const EventBase* event = Game::eventMgr->GetEventBaseByEventType(eventType);
    return event ? ActivitySideRegistration::Ids{event->GetId()} : ActivitySideRegistration::Ids{};
}

ActivitySideRegistration::Watches EventSideEntry::Changes() {
    return {{Game::eventMgr, EventMgr::Event::AddEventBase},
            {Game::eventMgr, EventMgr::Event::RemoveEventBase}};
}
