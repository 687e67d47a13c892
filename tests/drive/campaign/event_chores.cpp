#include "drive/campaign/chores.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "shell/game.h"

bool EventChores::ClaimEnded() {
    // As from an event's door on the home screen, once its window has closed.
    if (Game::IsEventStage()) return false;
    for (EventBase* event : Game::eventMgr->GetEventBases()) {
        if (event->IsEnded()) {
            event->ClaimEndRewards();
            return true;
        }
    }
    return false;
}
