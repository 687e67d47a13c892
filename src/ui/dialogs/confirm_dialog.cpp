#include "ui/dialogs/confirm_dialog.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "ui/overlay.h"
#include "ui/ui_page.h"

REGISTER_COMPONENT(ConfirmDialog);

ConfirmDialog& ConfirmDialog::Instance() {
    return Overlay<ConfirmDialog>("UI/Common/ConfirmDialog");
}

void ConfirmDialog::Show(const std::string& tipText, Answer actionCb) {
    ConfirmDialog& dialog = Instance();
    dialog.tipText->SetText(tipText);
    dialog.actionCb = std::move(actionCb);
    dialog.cancelBtn->SetActive(true);
    dialog.SetActive(true);
    // As a page does, the question takes no tap before it could be read.
    Input::HoldTaps(*dialog.GetNode(), UIPage::kSeenSeconds);
}

void ConfirmDialog::ShowOnlyOkBtn(const std::string& tipText, Answer actionCb) {
    Show(tipText, std::move(actionCb));
    Instance().cancelBtn->SetActive(false);
}

void ConfirmDialog::OnOkClicked() {
    ClosePage(true);
}

void ConfirmDialog::OnCloseClicked() {
    ClosePage(false);
}

void ConfirmDialog::ClosePage(bool isOk) {
    SetActive(false);
    // Taken first, since the callback may ask the next question.
    if (const Answer answer = std::exchange(actionCb, {})) answer(isOk);
}
