#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "shell/game.h"
#include "shop/packs/pack_func_type.h"
#include "shop/packs/ui/pack_tabs.h"

// The chain is opened at its tab, whatever the bar shows: a save from far in the voyage may
// stand between two windows, when the page shows what comes next.

GALLERY_PAGE(ActivityEndlessTreasureDialog) {
    PackTabs::Open(PackFuncType::EndlessTreasure);
    Player::Wait(1);
}

GALLERY_PAGE(ActivityEndlessTreasureDialog_Opened) {
    ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
    treasure.Collect(treasure.RewardIds().front());
    PackTabs::Open(PackFuncType::EndlessTreasure);
    Player::Wait(1);
}
