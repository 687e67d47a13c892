/*
 * Opens the card master's page, untouched and with a hand partly turned, and its reset dialog.
 */
#include "activities/card_master/activity_card_master_mgr.h"
#include "config/activity_tables.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "shell/game.h"

// The mid-game clock stands in an open window of the card master.

GALLERY_PAGE(ActivityCardMasterPage) {
    UIPage::ShowPage("ActivityCardMasterPage");
}

GALLERY_PAGE(ActivityCardMasterPage_Deal) {
    ActivityCardMasterMgr& cards = *Game::activityCardMasterMgr;
    cards.Choose(2);
    cards.ShuffleCard();
    // The card at index 7 is turned below, so a hand of fewer than eight will not do.
    if (cards.RewardDatas().size() < 8) throw Failure("the card master deals no hand");
    // A card is turned by the id of its table row, not by its place in the hand.
    for (int i : {0, 4, 7}) cards.TurnAndGrant(cards.RewardDatas().at(i).GetDataCfg().id);
    UIPage::ShowPage("ActivityCardMasterPage");
    Player::Wait(1.5);
}

GALLERY_PAGE(ActivityCardMasterResetPrompDialog) {
    UIPage::ShowPage("ActivityCardMasterResetPrompDialog", std::function<void()>([] {}));
}
