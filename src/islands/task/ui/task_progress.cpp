/*
 * Shows claimed tasks against the total as text and as an animated bar, redrawn on enabling and on
 * each task event until disabled.
 */
#include "islands/task/ui/task_progress.h"

#include "islands/island_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TaskProgress);

void TaskProgress::OnEnable() {
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    events.On(tasks, TaskMgr::Event::TaskCompletedCountChange, this, &TaskProgress::Refresh);
    events.On(tasks, TaskMgr::Event::TaskDataChanged, this, &TaskProgress::Refresh);
    Refresh();
}

void TaskProgress::Refresh() {
    const TaskMgr& tasks = *Game::islandMgr->taskManager;
    const int claimed = tasks.CountedTaskCount();
    bar->SetText(fmt::format("{}/{}", claimed, tasks.TaskCount()));
    // An earlier fill still running would compete with the new one.
    Tweens::Kill(bar->FillImage());
    // Completion fills the bar whatever the quotient says, while the text keeps the actual count.
    Tweens::Fill(bar->FillImage(),
                 tasks.IsCompletedAllTask() ? 1 : float(claimed) / tasks.TaskCount(), 0.3f);
    if (finishedGo) finishedGo->SetActive(tasks.IsCompletedAllTask());
}

void TaskProgress::OnFinishClicked() {
    UIPage::ShowPage("GoNextIslandDialog");
}
