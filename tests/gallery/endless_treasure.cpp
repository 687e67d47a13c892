#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "shell/game.h"

// The mid-game clock stands in an open window of the chain.

GALLERY_PAGE(ActivityEndlessTreasureDialog) {
    Player::Tap("giftGo");
    Player::Tap("packTab9");
}

GALLERY_PAGE(ActivityEndlessTreasureDialog_Opened) {
    ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
    treasure.Collect(treasure.RewardIds().front());
    Player::Tap("giftGo");
    Player::Tap("packTab9");
}
