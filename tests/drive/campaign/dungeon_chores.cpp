/*
 * Moves the dungeon on by one level if a winning order of its rooms can be found, and collects the
 * challenge rewards on offer. Both report whether anything changed.
 */
#include "drive/campaign/chores.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/dungeon/dungeon_puzzle.h"
#include "shell/game.h"

bool DungeonChores::PassLevel() {
    DungeonMgr& dungeon = *Game::dungeonMgr;
    if (!dungeon.IsActive()) return false;
    const ActivityDungeonStageCfg* level = dungeon.GetStageCfg(dungeon.CurLevel());
    // No row for the current level means there is nothing left to pass.
    if (!level) return false;
    // The bot thinks the rooms through before it drags, as a player would.
    if (!FindWinningOrder(level->playerScore, ParseDungeonLevel(level->stageWalls))) return false;
    dungeon.SetCurLevel(dungeon.CurLevel() + 1);
    return true;
}

bool DungeonChores::CollectRewards() {
    DungeonMgr& dungeon = *Game::dungeonMgr;
    bool hasCollected = false;
    for (const ActivityDungeonStageCfg& level : dungeon.GetRewardCfgs()) {
        // The |= evaluates the call each time, so one success does not keep the later rewards from
        // being tried.
        hasCollected |= dungeon.CollectChallengeReward(level.level, false).has_value();
    }
    return hasCollected;
}
