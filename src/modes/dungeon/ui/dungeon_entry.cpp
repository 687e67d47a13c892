#include "activities/ui/activity_side_bar.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/minigame/mini_game_entry.h"
#include "shell/game.h"

/// The home screen's way into the dungeon while a window runs.
class DungeonEntry : public MiniGameEntry {
    bool IsActive() const override { return Game::dungeonMgr->IsActive(); }
    int64_t ActivityEndCountDown() const override {
        return Game::dungeonMgr->ActivityEndCountDown();
    }
    bool IsCanClaimReward() const override { return Game::dungeonMgr->IsCanClaimReward(); }
    bool IsFinished() const override {
        const DungeonMgr& dungeon = *Game::dungeonMgr;
        return dungeon.GetMaxChallengeLevel() < dungeon.CurLevel() && dungeon.IsTokenActive();
    }
    void Enter() override { Game::EnterPlayDungeon(); }
    const char* ActivityType() const override { return "Dungeon"; }
};

// It stands in the activities' column and shows and hides itself with the window; the column
// resizes when a window opens or closes.
ACTIVITY_SIDE_ENTRY(Dungeon, {.order = MiniGameEntry::kDungeonOrder,
                              .layout = "UI/Dungeon/DungeonEntry",
                              .running = ActivitySideRegistration::Always,
                              .watch = [] {
                                  return ActivitySideRegistration::Watches{
                                      {Game::dungeonMgr, DungeonMgr::Event::ActivityStarted},
                                      {Game::dungeonMgr, DungeonMgr::Event::ActivityEnded}};
                              }});

REGISTER_COMPONENT(DungeonEntry);
