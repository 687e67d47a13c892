/*
 * Shows one task with its progress and reward, and offers exactly one of three buttons: claim when
 * finished, go when the task can be jumped to, or else a plain close.
 */
#include "islands/task/ui/task_info_dialog.h"

#include "islands/task/task.h"
#include "islands/task/ui/task_item_view.h"
#include "islands/ui/reward_slot.h"
#include "shell/tools.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TaskInfoDialog);

void TaskInfoDialog::Refresh() {
    task = Data<std::shared_ptr<Task>>();
    if (!task) return Close();
    const bool isFinished = task->IsFinished();
    imgIcon->SetSprite(task->GetIcon());
    textDesc->SetText(task->GetLongDesc());
    progressBar->SetText(Tools::ToDisplayUnit(task->GetProgress()) + "/" +
                         Tools::ToDisplayUnit(task->GetTarget()));
    // A finished task skips the division, which also covers a target of 0, met by a progress of 0.
    // Otherwise 30 of 120 fills the bar to 0.25.
    progressBar->SetValue(isFinished ? 1 : (task->GetProgress() / task->GetTarget()).ToDouble());
    reward->Show(task->GetTaskReward());
    objClaimReward->SetActive(isFinished);
    objGotoCompleted->SetActive(!isFinished && task->IsCanJump());
    objBtnCloseGo->SetActive(!isFinished && !task->IsCanJump());
}

void TaskInfoDialog::OnGotoCompletedClicked() {
    Close();
    if (GuideMgr::Instance().IsCanJumpTask()) task->GotoFinish();
}

void TaskInfoDialog::OnClaimRewardClicked() {
    ClaimTask(task, *reward);
    Close();
    // The guide is checked last, when the claim is made and the dialog has been told to close.
    GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::Task,
                                    GuideMgr::CheckPoint::TaskCollectReward, true);
}
