/*
 * Asks one question at a time through static settings: ShowTip opens the page and stores the
 * callbacks, Refresh applies the cancel setting, and both buttons end in Answer, which resets
 * everything.
 */
#include "ui/dialogs/prompt_dialog.h"

#include "ui/ui.h"

REGISTER_COMPONENT(PromptDialog);

void PromptDialog::ShowTip(std::string content, std::function<void()> confirmCallBack,
                           std::function<void()> cancelCallBack) {
    ShowPage<PromptDialog>(std::move(content));
    clickConfirmCallBack = std::move(confirmCallBack);
    clickCancelCallBack = std::move(cancelCallBack);
}

bool PromptDialog::IsBtnNoneEnable() const {
    return btnNoneClick->IsEnabled();
}

void PromptDialog::SetIsBtnNoneEnable(bool enabled) {
    btnNoneClick->SetEnabled(enabled);
}

void PromptDialog::Refresh() {
    btnCloseClick->SetActive(true);
    // A caller that forbids the tap beside the dialog must do so after opening, since this allows
    // it again.
    SetIsBtnNoneEnable(true);
    textDesc->SetText(Data<std::string>());
    objBtnCancel->SetActive(isShowCancelBtn);
}

void PromptDialog::OnConfirmClicked() {
    Answer(clickConfirmCallBack);
}

void PromptDialog::OnCloseClicked() {
    Answer(clickCancelCallBack);
}

// Takes the callback by value: the callers pass the static members, which are emptied here before
// the call.
void PromptDialog::Answer(std::function<void()> callback) {
    // Reset first, so that a prompt which the answer opens keeps its own settings.
    isShowCancelBtn = true;
    clickConfirmCallBack = clickCancelCallBack = nullptr;
    Close();
    if (callback) callback();
}
