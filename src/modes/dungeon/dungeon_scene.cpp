#include "modes/dungeon/dungeon_scene.h"

#include "modes/minigame/mini_game_scene.h"
#include "shell/game.h"
#include "shell/user.h"

MiniGameScene& DungeonScene() {
    static MiniGameScene scene = [] {
        MiniGameScene made("DungeonCanvas", "knife_time");
        made.onPlayTime = [](float seconds) {
            Game::user->SetKnifeGameTime(Game::user->KnifeGameTime() + seconds);
        };
        return made;
    }();
    return scene;
}
