#pragma once

#include "events/event_mgr.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"

/// The event's own version of a picture while its island is on screen, else null: made for
/// `Image::SetOverrideSprite`.
inline const Sprite* EventSprite(const Sprite* (EventBase::*picture)() const) {
    return Game::IsEventStage() ? (Game::eventMgr->GetCurEvent()->*picture)() : nullptr;
}

/// The coin of the island on screen where it is not the player's own gold: an event's, or the new
/// world's, which its buildings earn and cost. Null on the player's own island.
inline const Sprite* StageCoinSprite() {
    if (Game::islandMgr && Game::islandMgr->IsNewWorldModel()) {
        return ResMgr::GetIcon("NewWorld/coin");
    }
    return EventSprite(&EventBase::GetCoinIconSprite);
}
