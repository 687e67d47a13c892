/*
 * Runs the greeting dialogs as a chain of close callbacks. Each step may open its dialog, and
 * After then passes control on, so the order holds without a queue.
 */
#include "ui/home/auto_popup_mgr.h"

#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "shell/game.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "ui/ui_page.h"

namespace {

/// Goes on when the dialog closes, or at once if it is not open.
void After(const char* dialog, void (*next)()) {
    if (UIPage::IsOpen(dialog)) {
        UIPage::FindPage(dialog)->OnPageClosed = next;
    } else {
        next();
    }
}

}  // namespace

void AutoPopupMgr::CheckAutoPopupDialog() {
    SignInMgr& signIn = *Game::signInMgr;
    if (signIn.IsUnLockSignIn() && signIn.GetCanClaimDayNum() > 0 && signIn.IsCanAutoPopupSignIn) {
        // Cleared before the dialog opens, so a later run does not offer it again while the flag
        // stays false.
        signIn.IsCanAutoPopupSignIn = false;
        UIPage::ShowPage("SignInDialog");
    }
    // A sign-in dialog opened from elsewhere holds the chain back too.
    After("SignInDialog", CheckShowOffline);
}

void AutoPopupMgr::CheckShowOffline() {
    OfflineRewardMgr& offline = *Game::offlineRewardMgr;
    if (offline.IsCanShowOffline()) offline.CheckShowOfflineRewardDialog(false);
    After("OfflineRewardDialog", CheckShowActivityJigsaw);
}

void AutoPopupMgr::CheckShowActivityJigsaw() {
    Game::activityJigsawMgr->ShowLastActivityUnclaimedRewards([] {});
}
