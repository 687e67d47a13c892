/*
 * Writes a running dungeon into the mid-game record, then stages the dungeon's pages and its
 * canvas. Each page goes through EnterVaults first, and those that need a level under way start
 * the one dungeonMgr names as current before they show anything over it.
 */
#include "base/clock.h"
#include "config/activity_tables.h"
#include "drive/gallery.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/minigame/activity_schedule.h"
#include "shell/game.h"

namespace {

void EnterVaults() {
    Game::EnterPlayDungeon();
}

}  // namespace

/// The window that runs now, four levels in, with the first level's free reward collected and the
/// third level's rewards doubled.
MID_GAME(Dungeon) {
    std::vector<ActivityWindow> windows;
    for (const ActivityDungeonCfg& row : ActivityDungeonCfgMgr::Instance().Dict()) {
        windows.push_back({row.ID, row.startTime, row.endTime});
    }
    const auto window = ActivitySchedule::FindNext(windows, Clock::NowSeconds());
    // The empty result is tested first, because the second test reads through it. If the window
    // found does not hold the present second, the record keeps its dungeonVo as it was.
    if (!window || !window->Contains(Clock::NowSeconds())) return;
    DungeonVo& vault = record.dungeonVo;
    vault.id = window->id;
    vault.startTime = window->startTime;
    vault.endTime = window->endTime;
    vault.isActive = true;
    vault.curLevel = 4;
    vault.challengeCollectedRewards = {"1_adv"};
    vault.doubleRewardsId = {3};
}

GALLERY_PAGE(DungeonChallengePage) {
    EnterVaults();
}

GALLERY_PAGE(DungeonTokenBuyDialog) {
    EnterVaults();
    UIPage::ShowPage("DungeonTokenBuyDialog");
}

GALLERY_PAGE(DungeonChallengeSuccessDialog) {
    EnterVaults();
    Game::PlayDungeon(Game::dungeonMgr->CurLevel());
    UIPage::ShowPage("DungeonChallengeSuccessDialog");
}

GALLERY_PAGE(DungeonChallengeFailDialog) {
    EnterVaults();
    Game::PlayDungeon(Game::dungeonMgr->CurLevel());
    UIPage::ShowPage("DungeonChallengeFailDialog");
}

GALLERY_SCENE(DungeonCanvas) {
    EnterVaults();
    // Put away before the level starts, so that the picture is of the canvas and not of this page.
    UIPage::ClosePage("DungeonChallengePage");
    Game::PlayDungeon(Game::dungeonMgr->CurLevel());
}
