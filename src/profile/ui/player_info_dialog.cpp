/*
 * Gathers the player's progress from several managers into one page and opens the pages for looks,
 * mail, name and account. Refresh reads everything anew and then listens for tab changes in
 * ArtSetingDialog; Hide stops listening. The name is also renewed when the rename page closes.
 */
#include "cards/cards_mgr.h"
#include "engine/widgets/input_field.h"
#include "islands/island_mgr.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/ui/art_seting_dialog.h"
#include "profile/ui/seting_dialog.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"

/// The player's own card, beside the settings: who they are and how far they have come.
class PlayerInfoDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnAvatarClicked);
    HANDLER(OnMailClicked);
    HANDLER(OnChangeNameClicked);
    HANDLER(OnDeleteAccountClicked);

    // The name is shown as the placeholder, so the text of the field itself is not touched.
    void ShowName() { inputField->SetPlaceholder(Game::user->Name()); }
    void ResetArtingRedPoint();

    Bound<SetingDialog> setingDialog{this, "setingDialog"};
    Bound<InputField> inputField{this, "nameField"};
    Bound<Text> textRank{this, "textRank"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textProduce{this, "textProduce"};
    Bound<Text> textStageName{this, "textStageName"};
    Bound<Text> textCardCount{this, "textCardCount"};
    Bound<Node> artingRedPoint{this, "artingRedPoint"};
};

REGISTER_COMPONENT(PlayerInfoDialog);

void PlayerInfoDialog::Refresh() {
    const IslandMgr& islands = *Game::islandMgr;
    const CardsMgr& cards = *Game::cardsMgr();
    textStageName->SetText(islands.GetIslandName());
    textCardCount->SetText(fmt::format("{}/{}", cards.OwnedCards().size(), cards.GetAllCount()));
    textRank->SetText(std::to_string(Game::user->Stage()));
    textProduce->SetText("x" + islands.GetIncomeMultiple().ToString());
    textTitle->SetText(islands.GetStageTitle());
    ShowName();
    // The panel is a component and not a page, so its owner has to refresh it.
    setingDialog->Refresh();
    ResetArtingRedPoint();
    // Looking at a new item removes its mark, so the badge is worked out again at each change of
    // tab and when that dialog closes.
    ArtSetingDialog::ToggleChangeCallback = [this] { ResetArtingRedPoint(); };
}

void PlayerInfoDialog::Hide() {
    UIPage::Hide();
    // The callback is static and holds this page's pointer; left in place, it would go on calling
    // a page that is hidden or gone.
    ArtSetingDialog::ToggleChangeCallback = {};
}

void PlayerInfoDialog::ResetArtingRedPoint() {
    // One badge for three kinds: a single new frame, death effect or battle screen is enough to
    // light it.
    artingRedPoint->SetActive(Game::avatarMgr->HasNewAvatarFrame() ||
                              Game::artSetingMgr->HasNewDieEffect() ||
                              Game::artSetingMgr->HasNewBattleScreen());
}

void PlayerInfoDialog::OnAvatarClicked() {
    ShowPage<ArtSetingDialog>();
}

void PlayerInfoDialog::OnMailClicked() {
    ShowPage("MailDialog");
}

void PlayerInfoDialog::OnChangeNameClicked() {
    if (UIPage* rename = ShowPage("DiamondRenameDialog")) {
        // Set after the page has opened, because the callback belongs to the page object that
        // ShowPage returns.
        rename->OnPageClosed = [this] { ShowName(); };
    }
}

void PlayerInfoDialog::OnDeleteAccountClicked() {
    ShowPage("DeleteAccountDialog");
}
