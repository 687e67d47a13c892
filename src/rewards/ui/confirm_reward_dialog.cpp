/*
 * Fills one page with a question and its rewards, and turns either button into a single call of
 * the stored answer. ShowOnlyOkBtn goes through Show and then hides the cancel button, which is
 * why Show switches it on each time. Both buttons end in CloseWith.
 */
#include "rewards/ui/confirm_reward_dialog.h"

#include "rewards/ui/reward_item.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ConfirmRewardDialog);

void ConfirmRewardDialog::Show(const std::string& tipText, const RewardList& rewards,
                               Answer actionCb) {
    ConfirmRewardDialog* dialog = ShowPage<ConfirmRewardDialog>();
    dialog->tipText->SetText(tipText);
    dialog->actionCb = std::move(actionCb);
    dialog->cancelBtn->SetActive(true);
    dialog->listAdapter->Fill<RewardItem>(rewards);
}

void ConfirmRewardDialog::ShowOnlyOkBtn(const std::string& tipText, const RewardList& rewards,
                                        Answer actionCb) {
    Show(tipText, rewards, std::move(actionCb));
    GetPage<ConfirmRewardDialog>()->cancelBtn->SetActive(false);
}

void ConfirmRewardDialog::ShowFlyEffect() {
    const ConfirmRewardDialog* dialog = FindPage<ConfirmRewardDialog>();
    if (!dialog) return;
    // Rewards scrolled out of view do not fly.
    for (const RewardItem* cell : dialog->listAdapter->VisibleCells<RewardItem>()) {
        cell->ShowFlyEffect();
    }
}

void ConfirmRewardDialog::OnConfirmClicked() {
    CloseWith(true);
}

void ConfirmRewardDialog::OnCloseClicked() {
    CloseWith(false);
}

void ConfirmRewardDialog::CloseWith(bool isConfirmed) {
    // Taken first, since the callback may ask the next question.
    const Answer answer = std::exchange(actionCb, {});
    // The page goes before the answer, so a callback that calls Show does not have its new
    // question closed.
    Close();
    if (answer) return answer(isConfirmed);
    Log::Warn("Nobody waits for the answer about these rewards");
}
