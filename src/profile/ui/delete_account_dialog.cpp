#include "engine/widgets/input_field.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"

/// Asks for the player's id, and closes on a match. The server has no operation that deletes an
/// account, so nothing is sent or changed, and no text may say otherwise.
class DeleteAccountDialog : public UIPage {
public:
    void Refresh() override {
        idText->SetText(fmt::format("ID:{}", Game::user->Uid()));
        inputField->SetText("");
    }

private:
    HANDLER(OnConfirmClicked);

    Bound<InputField> inputField{this, "inputField"};
    Bound<Text> idText{this, "idText"};
};

REGISTER_COMPONENT(DeleteAccountDialog);

void DeleteAccountDialog::OnConfirmClicked() {
    if (inputField->GetText() == std::to_string(Game::user->Uid())) return Close();
    TipMgr::Show(Localization::Get("DeleteAccountPage_des3"));
}
