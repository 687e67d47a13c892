// The peach fair's sign in the home screen's side bar: how long the fair has left, and the way in.

#include "activities/ui/activity_side_bar.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

namespace {

constexpr int kEventEntryOrder = 5;  // above every activity
constexpr const char* kAnalyticsType = "event_peach";

class EventPeachEntry : public ActivitySideEntry {
public:
    void Init(const std::string& id) override { eventId = id; }
    void Show() override {
        events.Clear();
        EventBase* event = Game::eventMgr->GetEventBase(eventId);
        if (!event) return;
        events.On(*event, EventBase::Event::EndCountdown, this,
                  &EventPeachEntry::EventEndCountdown);
        EventEndCountdown();
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", kAnalyticsType);
    }
    void Hide() override { events.Clear(); }
    /// Once it is over, what it paid waits to be claimed.
    bool IsShowRed() const override {
        const EventBase* event = Game::eventMgr->GetEventBase(eventId);
        return event && event->IsEnded();
    }

private:
    void EventEndCountdown() {
        const EventBase* event = Game::eventMgr->GetEventBase(eventId);
        if (!event) return;
        const int64_t countdown = event->GetEndCountdown();
        textTime->SetText(countdown < 1 ? Localization::Get("common_activity_end")
                                        : Tools::FormatTimeDayMinuteSecDesc(countdown));
        objRedPoint->SetActive(countdown < 1);
    }

    HANDLER(OnEntryClicked);

    Bound<Text> textTime{this, "textTime"};
    Bound<Node> objRedPoint{this, "objRedPoint"};
    std::string eventId;
    Subscriptions events;
};

void EventPeachEntry::OnEntryClicked() {
    EventBase* event = Game::eventMgr->GetEventBase(eventId);
    if (!event) return;
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", kAnalyticsType);
    UIPage::ShowPage("EventEntryDialog", Handle<EventBase>(event));
}

ActivitySideRegistration::Ids RunningPeachEvent() {
    const EventBase* event = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
    return event ? ActivitySideRegistration::Ids{event->GetId()} : ActivitySideRegistration::Ids{};
}

ActivitySideRegistration::Watches EventChanges() {
    return {{Game::eventMgr, EventMgr::Event::AddEventBase},
            {Game::eventMgr, EventMgr::Event::RemoveEventBase}};
}

}  // namespace

REGISTER_COMPONENT(EventPeachEntry);
ACTIVITY_SIDE_ENTRY(EventPeach, {.order = kEventEntryOrder,
                                 .layout = "UI/Event/EventPeachEntry",
                                 .running = RunningPeachEvent,
                                 .watch = EventChanges});
