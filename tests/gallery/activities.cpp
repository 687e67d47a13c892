#include "drive/gallery.h"
#include "shell/game.h"
#include "shop/vip/free_trial_mgr.h"

GALLERY_PAGE(TaskPage_SideBar) {
    Game::freeTrialMgr->FreeTrial();
    UIPage::ShowPage("TaskPage");
}
