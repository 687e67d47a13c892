/*
 * Plays at most one conquest level a visit with the automatic player, and claims the rewards of
 * levels and stars. The visit's flag and the day's count live in the object; the count starts
 * again when the day number taken from the clock changes.
 */
#include "base/clock.h"
#include "drive/campaign/chores.h"
#include "modes/conquest/auto_player.h"
#include "modes/conquest/level_map.h"
#include "modes/conquest/level_star.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "shell/game.h"

bool ConquestChores::PlayLevel() {
    OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
    if (!conquest.IsActive() || hasPlayedThisVisit) return false;
    const int64_t today = Clock::NowSeconds() / Clock::kDay;
    if (today != day) {
        day = today;
        playedToday = 0;
    }
    if (playedToday >= kLevelsADay) return false;
    const int level = conquest.GetMaxUnlockedLevel();
    const OcupyStageCfg* row = conquest.GetStageCfg(level);
    if (!row) return false;
    const std::optional<conquest::LevelSpec> map = conquest::LoadLevelMap(level);
    if (!map) return false;
    // Spent only once the row and the map are there, so a level that cannot be loaded costs no
    // try, while a lost one does.
    hasPlayedThisVisit = true;
    ++playedToday;
    // The same day and level play the same game; a lost level waits for another visit.
    const auto seed = static_cast<unsigned>(today * OccupyBattleMgr::kMaxLevel + level);
    const int stars =
        conquest::PlayOut(*map, level, row->time, conquest::LevelStar::FromCfg(row->stars), seed);
    // A negative result is not saved, but 0 stars are.
    if (stars >= 0) conquest.SaveLevelStar(level, stars);
    return true;
}

bool ConquestChores::CollectRewards() {
    OccupyBattleMgr& conquest = *Game::occupyBattleMgr;
    bool hasCollected = false;
    for (const OcupyStageCfg& row : conquest.GetStages()) {
        // Unlike ||, |= always runs its right side, so each row is tried even after a success.
        hasCollected |= conquest.CollectReward(row.level, 1).has_value();
    }
    for (const OcupyStarRewardCfg& chest : conquest.GetStarRewards()) {
        hasCollected |= conquest.CollectStarReward(chest.ID).has_value();
    }
    return hasCollected;
}
