/*
 * Two pages take a name from an input field and hand it to PlayerName, whose answer decides what
 * happens: a page closes only on true, so a refused name stays in the field for another try. In
 * RenameDialog, Refresh starts a chain of callbacks, in which two animations run in turn before
 * the idle loop begins and the question swings in. DiamondRenameDialog has no such chain; each
 * refresh picks its free or its paid look.
 */
#include "engine/animation/skeleton.h"
#include "engine/widgets/input_field.h"
#include "profile/naming/player_name.h"
#include "rewards/prop_type.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

/// The first captain bursts in, fires a shot, and asks the player's name.
class RenameDialog : public UIPage {
public:
    void Refresh() override {
        // A swing left over from an earlier showing would go on moving the bubble, so it is
        // stopped before the scene starts again.
        Tweens::Kill(this);
        PlayRoleAnimation();
        descbgGo->SetActive(false);
    }

private:
    static constexpr float kSwingSeconds = 0.2f;

    HANDLER(OnRandomClicked);
    HANDLER(OnConfirmClicked);
    HANDLER(OnNameInputFieldEnd);

    void PlayRoleAnimation() {
        roleAnimation->Play("chuchang", [this] {
            roleAnimation->Play("kaiqiang", [this] {
                roleAnimation->Loop("daiji");
                PopInQuestion();
            });
        });
    }

    void PopInQuestion() {
        const auto swingTo = [this](float degrees) {
            return Tweens::Rotate(descbgGo, degrees, kSwingSeconds).SetEase(Ease::InCubic);
        };
        descbgGo->SetActive(true);
        descbgGo->SetRotation(30);
        // Zero width at full height, so the bubble unfolds sideways while it turns from 30 degrees
        // to upright.
        descbgGo->SetScale({0, 1});
        // The scaling is joined to the first swing and shares its 0.2 seconds; the swings to -12
        // and back to 0 follow, 0.6 seconds in all.
        Tweens::NewSequence(this)
            .Append(swingTo(0))
            .Join(Tweens::Scale(descbgGo, 1, kSwingSeconds).SetEase(Ease::InCubic))
            .Append(swingTo(-12))
            .Append(swingTo(0));
    }

    Bound<InputField> inputField{this, "inputField"};
    Bound<Node> descbgGo{this, "descbgGo"};
    Bound<Skeleton> roleAnimation{this, "roleAnimation"};
};

REGISTER_COMPONENT(RenameDialog);

void RenameDialog::OnRandomClicked() {
    inputField->SetText(PlayerName::RandomName());
}

void RenameDialog::OnConfirmClicked() {
    if (PlayerName::GiveFirstName(inputField->GetText())) Close();
}

void RenameDialog::OnNameInputFieldEnd() {
    inputField->SetPlaceholder(Game::user->Name());
}

/// Changes the player's name: once for free, and from then on for diamonds.
class DiamondRenameDialog : public UIPage {
public:
    void Refresh() override {
        const bool isFree = !PlayerName::HasBeenRenamed();
        // One flag drives both buttons, so exactly one of them is switched on.
        btnFree->SetActive(isFree);
        textDesc->SetActive(isFree);
        btnDiamond->SetActive(!isFree);
        textDiamondCount->Show(PropType::Diamond, PlayerName::SpendDiamondCount);
    }

private:
    HANDLER(OnRenameClicked);

    Bound<InputField> inputField{this, "inputField"};
    Bound<Node> btnFree{this, "btnFree"};
    Bound<Node> btnDiamond{this, "btnDiamond"};
    Bound<Price> textDiamondCount{this, "textDiamondCount"};
    Bound<Text> textDesc{this, "textDesc"};
};

REGISTER_COMPONENT(DiamondRenameDialog);

void DiamondRenameDialog::OnRenameClicked() {
    if (PlayerName::Rename(inputField->GetText())) Close();
}
