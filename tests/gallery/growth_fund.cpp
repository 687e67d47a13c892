#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "activities/growth_fund/grouth_diamon_vo.h"
#include "drive/gallery.h"
#include "shell/game.h"
#include "shell/user.h"

// The mid-game island lies in the first phase, which opens as the game starts.

GALLERY_PAGE(GrouthDiamonDialog) {
    UIPage::ShowPage("GrouthDiamonDialog");
}

GALLERY_PAGE(GrouthDiamonDialog_Bought) {
    GrouthDiamonMgr& fund = *Game::grouthDiamonMgr;
    fund.MarkBuyed();
    fund.Collect(1);
    UIPage::ShowPage("GrouthDiamonDialog");
}
