#pragma once

#include <string>
#include <string_view>

#include "activities/ui/activity_side_bar.h"

class Text;

/// An event's sign in the home screen's side bar: how long the event has left, a mark once it has
/// ended and what it paid waits to be claimed, and the way in. Each kind of event names the page
/// that the sign opens and the word that its showings and taps are counted under.
class EventSideEntry : public ActivityTimedEntry {
public:
    void Init(const std::string& id) override { eventId = id; }
    void Show() override;
    void Hide() override { events.Clear(); }
    bool IsShowRed() const override;

    /// The running event of that kind, for the side bar's registration.
    static ActivitySideRegistration::Ids Running(std::string_view eventType);
    /// The events after which another kind of event may be running.
    static ActivitySideRegistration::Watches Changes();

protected:
    virtual const char* DoorPage() const = 0;
    virtual const char* AnalyticsType() const = 0;

private:
    void EventEndCountdown();

    HANDLER(OnEntryClicked);

    std::string eventId;
    Subscriptions events;
};
