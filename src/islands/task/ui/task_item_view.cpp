/*
 * Draws one task as a row and animates it. Binding a task draws its current state and subscribes
 * to its changes; each change rolls the shown value towards the new one, and each step of the roll
 * redraws bar and text. The step that reaches the target sets off the flash, once per arming of a
 * flag. Two values carry this: the progress now displayed, and the progress the latest roll is
 * heading for. A tap either claims the task or opens its dialog.
 */
#include "islands/task/ui/task_item_view.h"

#include "base/numbers.h"
#include "engine/animation/particles.h"
#include "islands/building/ui/building_upgrade_dialog.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "islands/ui/reward_slot.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/effects/rolling_numbers.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TaskItemView);

namespace {

constexpr float kOffScreenX = -600;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFlashSeconds = 0.8f;

/// Whole numbers, until units take over.
std::string TaskProgressText(const BigDouble& progress, const BigDouble& target) {
    const std::string reached = progress >= 1000 ? Tools::ToDisplayUnit(progress)
                                                 : std::to_string(ToInt(progress.ToDouble()));
    return reached + "/" + Tools::ToDisplayUnit(target);
}

}  // namespace

void ClaimTask(const std::shared_ptr<Task>& task, const RewardSlot& slot) {
    if (const auto rewards = Game::islandMgr->taskManager->Claim(task)) slot.Fly(*rewards);
}

void TaskItemView::InitTaskItem(std::shared_ptr<Task> shown, bool isNextTag, bool isAction) {
    task = std::move(shown);
    SetActive(true);
    textTitle->SetText(task->GetShortDesc());
    imgIcon->SetSprite(task->GetIcon());
    const RewardList rewards = task->GetTaskReward();
    propItem->Show(rewards);
    propItem1->Show(rewards);
    starBombEffect->SetActive(false);

    // The flag is off while the starting value is drawn, so a task that is already finished at
    // 10/10 appears full without a flash. One that follows a claimed task starts at 0 and is
    // armed, so it flashes even if it was finished beforehand.
    isCanShowEffect = false;
    lastProgress = 0;
    SetProgress(isNextTag ? BigDouble(0) : task->GetProgress());
    SetProgressInfo(isNextTag ? kRollSeconds : 0);
    isCanShowEffect = isNextTag || !task->IsFinished();
    // Rows are reused, and the previous task must no longer drive this one.
    Clear();
    taskEvents.On(*task, Task::Event::TaskDataChanged, this, &TaskItemView::OnTaskDataChanged);

    // The last slide may have left the content at x = -600, and a pulse cut short may have left it
    // stretched.
    Tweens::Kill(content);
    content->SetScale(1);
    content->SetLocalPosition({});
    if (isAction) ShowAction();
}

void TaskItemView::ShowAction(std::function<void()> callBack) {
    content->SetLocalPosition({kOffScreenX, 0});
    Tweens::MoveX(content, 0, kSlideSeconds).OnComplete([this, callBack] {
        Pulse();
        if (callBack) callBack();
    });
}

void TaskItemView::HideAction(std::function<void()> call) {
    Tweens::Kill(content);
    Tweens::MoveX(content, kOffScreenX, kSlideSeconds).OnComplete(std::move(call));
}

void TaskItemView::Pulse() {
    // Two yoyo loops make one swell: out to 1.05 in 0.2 s and back in another 0.2 s.
    Tweens::ScaleX(content, 1.05f, 0.2f).SetLoops(2, LoopType::Yoyo);
}

void TaskItemView::ResetToInitShow() {
    // A roll still under way would write its own values over the zero.
    scrollNumber->Stop();
    lastProgress = 0;
    SetProgress(0);
    isCanShowEffect = true;
}

void TaskItemView::SetProgressInfo(float duration) {
    // Once a roll to the target has begun, further changes start no new one.
    if (lastProgress >= task->GetTarget()) return;
    lastProgress = task->GetProgress();
    // Starts from what is displayed, not from the previous goal: if the bar shows 4 on its way to
    // 6 when progress becomes 8, it goes on from 4 to 8.
    scrollNumber->ScollTo(curProgressValue, lastProgress, duration,
                          [this](const BigDouble& value) { SetProgress(value); });
}

void TaskItemView::SetProgress(const BigDouble& value) {
    curProgressValue = value;
    const BigDouble& target = task->GetTarget();
    const bool isFull = value >= target;
    objFinished->SetActive(isFull);
    objNormal->SetActive(!isFull);
    progressBar->SetText(TaskProgressText(value, target));
    // A full bar is pinned at 1, so 12 of 10 does not overfill it, and a target of 0 counts as
    // full without being divided by.
    progressBar->SetValue(isFull ? 1 : (value / target).ToDouble());
    // The flag is used up only at a full value, so later redraws of the full bar do not flash
    // again.
    if (isFull && std::exchange(isCanShowEffect, false)) ShowLightEffect();
}

void TaskItemView::ShowLightEffect() {
    Tweens::Kill(imgFinishedLight);
    imgFinishedLight->SetScale(1);
    imgFinishedLight->SetAlpha(0.8f);
    Tweens::Scale(imgFinishedLight, 1.3f, kFlashSeconds);
    Tweens::Fade(imgFinishedLight, 0, kFlashSeconds);
    starBombEffect->SetActive(true);
    starBombEffect->Play();
    if (!isTaskFinishedItem) {
        AudioMgr::PlaySound(SoundDefine::TaskFinished2);
        GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::Task,
                                        GuideMgr::CheckPoint::TaskFinished, true);
    }
    // Done for pop-ups too, unlike the sound and the guide above.
    if (auto* upgrade = UIPage::FindPage<BuildingUpgradeDialog>()) upgrade->CheckGuideClose();
}

void TaskItemView::OnTaskItemClicked() {
    // A claimed task is still here while its row slides out.
    if (Game::islandMgr->taskManager->GetTask(task->ItemIndex()) != task) return;
    // Only an event's island claims straight from the row; elsewhere even a finished task goes
    // through the dialog.
    if (task->IsFinished() && Game::IsEventStage()) {
        ClaimTask(task, *propItem1);
        GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::Task,
                                        GuideMgr::CheckPoint::TaskCollectReward, true);
    } else {
        UIPage::ShowPage("TaskInfoDialog", task);
    }
}
