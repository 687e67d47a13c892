#include "drive/gallery.h"
#include "drive/player.h"

// A tab's page shows with the shop's bar around it, as the player sees it.
GALLERY_PAGE(PackBottomPage) {
    Player::Tap("giftGo");
}
GALLERY_PAGE(VipPage) {
    Player::Tap("giftGo");
    Player::Tap("packTab1");
}
GALLERY_PAGE(PackNewPlayerPage) {
    Player::Tap("giftGo");
}
GALLERY_PAGE(PackNewPlayerBuyDialog) {
    Player::Tap("giftGo");
    Player::Tap("packCell#3");
}
GALLERY_PAGE(FirstPurchaseDialog) {
    UIPage::ShowPage("FirstPurchaseDialog");
}
