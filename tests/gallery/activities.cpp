#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "drive/gallery.h"
#include "islands/task/task.h"
#include "shell/game.h"
#include "shop/vip/free_trial_mgr.h"

namespace {

void Finish(const std::shared_ptr<Task>& task) {
    task->DataVo()->progress = task->GetTarget();
    task->Emit(Task::Event::TaskDataChanged);
}

}  // namespace

GALLERY_PAGE(TaskPage_SideBar) {
    Game::freeTrialMgr->FreeTrial();
    UIPage::ShowPage("TaskPage");
}

GALLERY_PAGE(BeginnerActivityDialog) {
    const auto activity = Game::activityMgr->Activities().front();
    Finish(activity->DictTasks().rbegin()->second);
    UIPage::ShowPage("BeginnerActivityDialog", activity);
}
