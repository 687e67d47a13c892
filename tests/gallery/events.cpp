#include "base/clock.h"
#include "config/event_tables.h"
#include "drive/gallery.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/island_mgr.h"
#include "shell/const_define.h"
#include "shell/tools.h"
#include "ui/effects/fades.h"

namespace {

/// Opens the next peach fair of the calendar, a day in, and lands on its island with a little
/// earned. Its tutorial has been heard, so that it covers nothing.
EventBase& OnTheFair() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
        if (window.type != ConstDefine::EventPeach || window.endTime <= now) continue;
        if (window.startTime > now) Clock::Advance(double(window.startTime - now));
        break;
    }
    Clock::Advance(Clock::kDay);
    for (const char* heard : {"event_ZiduzoRarudove_Guide_1", "event_ZiduzoRarudove_Guide_7",
                              "event_ZiduzoRarudove_Guide_9"}) {
        Game::user->AddRecordAccum(heard, 1);
    }
    Game::eventMgr->CheckNewEvent();
    EventBase& fair = *Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
    Game::eventMgr->GotoEvent(fair.GetId());
    Player::WaitUntil([] { return UIPage::IsOpen("EventTaskPage"); }, 5);
    fair.AddCoin(450);
    Player::Wait(1);
    return fair;
}

}  // namespace

GALLERY_PAGE(EventTaskPage) {
    OnTheFair();
}
GALLERY_PAGE(EventTopPage) {
    OnTheFair();
}
GALLERY_PAGE(EventBottomPage) {
    OnTheFair();
}
/// The door is opened from the home screen, after a first visit.
GALLERY_PAGE(EventEntryDialog) {
    EventBase& fair = OnTheFair();
    Game::islandMgr->GotoNormalStage(false);
    Player::WaitUntil(
        [] {
            return UIPage::IsOpen("HomeBottomPage") && !TransitionEffectMgr::Instance().IsShowing();
        },
        5);
    Gallery::BeginOpening();
    UIPage::ShowPage("EventEntryDialog", Handle<EventBase>(&fair));
}
