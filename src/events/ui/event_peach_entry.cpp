// The peach fair's sign in the home screen's side bar: how long the fair has left, and the way in.

#include "events/ui/event_side_entry.h"
#include "shell/const_define.h"

namespace {

constexpr int kEventEntryOrder = 5;  // above every activity

/// The fair's own sign, first of the bar: the casino and any later event go through `EventEntry`.
class EventCarEntry : public EventSideEntry {
    const char* DoorPage() const override { return "EventEntryDialog"; }
    const char* AnalyticsType() const override { return "event_peach"; }
};

}  // namespace

REGISTER_COMPONENT(EventCarEntry);
ACTIVITY_SIDE_ENTRY(EventPeach,
                    {.order = kEventEntryOrder,
                     .layout = "UI/Event/EventPeachEntry",
                     .running = [] { return EventSideEntry::Running(ConstDefine::EventPeach); },
                     .watch = EventSideEntry::Changes});
