/*
 * Tells whether a leaderboard row belongs to the current user, by player id.
 */
#include "events/event_rank_vo.h"

#include "shell/game.h"
#include "shell/user.h"

bool EventRankVo::IsSelf() const {
    return playerId == Game::user->Uid();
}
