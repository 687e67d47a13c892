/*
 * Tells the player's own leaderboard row by comparing its id with the user's.
 */
#include "modes/arena/pvp_rank_vo.h"

#include "shell/game.h"
#include "shell/user.h"

bool PvpRankVo::IsSelf() const {
    return playerId == Game::user->Uid();
}
