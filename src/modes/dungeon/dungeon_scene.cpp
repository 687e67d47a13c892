/*
 * Ties the dungeon's scene to the game: entering finds its controller, playing hands it a level's
 * row, and leaving clears the playing flag. `EnterPlayDungeon` must come before `PlayDungeon`,
 * which gives up without a controller.
 */
#include "modes/dungeon/dungeon_scene.h"

#include "base/log.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/dungeon/game_main.h"
#include "modes/minigame/mini_game_scene.h"
#include "shell/game.h"
#include "shell/user.h"

MiniGameScene& DungeonScene() {
    static MiniGameScene scene = [] {
        MiniGameScene made("UI/Dungeon/DungeonCanvas", "knife_time");
        made.onPlayTime = [](float seconds) {
            // Adds to the total that `DungeonMgr::StartActive` sets back to 0.
            Game::user->SetKnifeGameTime(Game::user->KnifeGameTime() + seconds);
        };
        return made;
    }();
    return scene;
}

void Game::EnterPlayDungeon() {
    dungeonMain = DungeonScene().Controller<GameMain>();
    DungeonScene().Enter("DungeonChallengePage");
    // Read back from the scene rather than assumed after `Enter`.
    isPlayingDungeon = DungeonScene().IsPlaying();
}

void Game::PlayDungeon(int stage) {
    const ActivityDungeonStageCfg* row = dungeonMgr->GetStageCfg(stage);
    if (!row || !dungeonMain) {
        Log::Error("The dungeon has no level {} to play", stage);
        return;
    }
    DungeonScene().View()->SetActive(true);
    // `Init` leaves the hero's input off, and `StartGame` turns it on.
    dungeonMain->Init(row->playerScore, row->stageWalls);
    dungeonMain->StartGame();
}

void Game::ExitDungeon() {
    DungeonScene().Exit();
    isPlayingDungeon = false;
}
