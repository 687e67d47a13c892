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
