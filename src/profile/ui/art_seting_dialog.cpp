/*
 * Switches between the pages that fill the tabs, keeping at most one of them open. Opening, tab
 * clicks and closing all go through SwitchArtType, which closes the old page, opens the new one
 * and then tells the listener. The type None stands for no page.
 */
#include "profile/ui/art_seting_dialog.h"

#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ArtSetingDialog);

namespace {

UIPage* ShowChoicePage(ArtSetingDialog::ArtType type) {
    using enum ArtSetingDialog::ArtType;
    switch (type) {
        case Avatar: return UIPage::ShowPage("ChangeAvatarDialog");
        case AvatarFrame: return UIPage::ShowPage("ChangeAvatarFrameDialog");
        case DieEffect: return UIPage::ShowPage("ChangeDieEffectDialog");
        case BattleScreen: return UIPage::ShowPage("ChangeBattleScreenDialog");
        default: return nullptr;
    }
}

}  // namespace

void ArtSetingDialog::Refresh() {
    // Set silently, since the next line does the switching itself.
    tabs->SelectWithoutNotify(static_cast<int>(ArtType::Avatar));
    SwitchArtType(ArtType::Avatar);
    UpdateRedPointShow();
}

void ArtSetingDialog::Hide() {
    UIPage::Hide();
    // Closes the inner page and returns to None; if the type stayed at Avatar, the next Refresh
    // would take the early return and open nothing.
    SwitchArtType(ArtType::None);
}

void ArtSetingDialog::SwitchArtType(ArtType artType) {
    if (artType == curArtType) return;
    if (curShowPage) curShowPage->Close();
    curShowPage = ShowChoicePage(artType);
    curArtType = artType;
    if (ToggleChangeCallback) ToggleChangeCallback();
}

void ArtSetingDialog::UpdateRedPointShow() {
    redPointAwatarFrameGo->SetActive(Game::avatarMgr->HasNewAvatarFrame());
    redDieEffectGo->SetActive(Game::artSetingMgr->HasNewDieEffect());
    redBattleScreenGo->SetActive(Game::artSetingMgr->HasNewBattleScreen());
}
