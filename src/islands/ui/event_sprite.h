#pragma once

#include "events/event_mgr.h"
#include "shell/game.h"

/// The event's own version of a picture while its island is on screen, else null: made for
/// `Image::SetOverrideSprite`.
inline const Sprite* EventSprite(const Sprite* (EventBase::*picture)() const) {
    return Game::IsEventStage() ? (Game::eventMgr->GetCurEvent()->*picture)() : nullptr;
}
