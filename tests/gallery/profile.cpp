/*
 * Shows the appearance dialog's tabs, the rename windows and a reward window made up of looks. The
 * four tab entries share one helper, which grants some looks before opening the dialog, so that
 * the tabs have owned cells beside the others, and then picks a cell by its number.
 */
#include "drive/gallery.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "rewards/ui/show_rewards_dialog.h"

namespace {

/// A tab of the appearance dialog with a few looks owned, and one of its cells tapped.
void Browse(const char* tab, int cell) {
    // The flag is true for "5" alone; it tests the first character, so an added id such as "52"
    // would get it too.
    for (const char* id : {"2", "3", "5", "8"}) Game::avatarMgr->AddAvatarFrame(id, *id == '5');
    Game::artSetingMgr->AddDieEffect("4", true);
    Game::artSetingMgr->AddBattleScreen("3", false);
    UIPage::ShowPage("ArtSetingDialog");
    Player::Tap(tab);
    Player::Wait(0.5);
    // The tab gets half a second to settle before the cell's name, such as look#7, is looked up.
    Player::Tap(fmt::format("look#{}", cell));
    Player::Wait(1);
}

}  // namespace

GALLERY_PAGE(ChangeAvatarDialog) {
    Browse("btnAvatarGo", 7);
}
GALLERY_PAGE(ChangeAvatarFrameDialog) {
    Browse("btnAvatarFrameGo", 8);
}
GALLERY_PAGE(ChangeDieEffectDialog) {
    Browse("btnDieEffectGo", 2);
}
GALLERY_PAGE(ChangeBattleScreenDialog) {
    Browse("btnBattleScreenGo", 5);
}

GALLERY_PAGE(RenameDialog) {
    UIPage::ShowPage("RenameDialog");
    Player::Wait(3);
}

GALLERY_PAGE(DiamondRenameDialog_Paid) {
    // One rename is put on record before the dialog opens, for the paid case.
    Game::user->AddRecordAccum("RenameRecordKey", 1);
    UIPage::ShowPage("DiamondRenameDialog");
}

GALLERY_PAGE(ShowRewardsDialog_Looks) {
    ShowRewardsDialog::ShowRewards({{PropType::Avatar, 1, 56},
                                    {PropType::AvatarFrame, 1, 10},
                                    {PropType::AvatarFrame, 1, 12},
                                    {PropType::DieEffect, 1, 6},
                                    {PropType::BattleScreen, 1, 19}},
                                   false);
    Player::Wait(2);
}
