#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "config/activity_tables.h"
#include "drive/campaign/chores.h"
#include "shell/game.h"

bool OfferChores::OpenFreeTreasures() {
    ActivityEndlessTreasureMgr& treasure = *Game::activityEndlessTreasureMgr;
    bool hasOpened = false;
    // The chain stops at the first box that wants an advert or money.
    while (treasure.IsActive() && !treasure.RewardIds().empty()) {
        const int first = treasure.RewardIds().front();
        const auto* box = ActivityEndlessTreasureMgr::RewardRow(first);
        if (!box || box->collectType != ActivityEndlessTreasureMgr::CollectFree) break;
        if (!treasure.Collect(first)) break;
        hasOpened = true;
    }
    return hasOpened;
}
