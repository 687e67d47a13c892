/*
 * Keeps one row per task slot in step with the task manager. Showing the group subscribes to it
 * and fills the rows, and a claimed task's row slides out and comes back with the slot's next
 * task. Completions are announced by pop-ups drawn from a pool, which play one timed sequence and
 * then return themselves. Since hiding the group drops the subscriptions, a pop-up needs a group
 * that has been shown but whose node is inactive in the hierarchy.
 */
#include "islands/task/ui/task_item_group_view.h"

#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "islands/task/ui/task_item_view.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "ui/ui.h"
#include "ui/ui_root.h"

REGISTER_COMPONENT(TaskFinishItemView);
REGISTER_COMPONENT(TaskItemGroupView);

void TaskFinishItemView::Show(std::shared_ptr<Task> task, Vec2 position,
                              std::function<void(TaskFinishItemView*)> call) {
    SetActive(true);
    GetNode()->SetAsLastSibling();
    GetNode()->SetWorldPosition(position);
    taskItemView->isTaskFinishedItem = true;
    taskItemView->InitTaskItem(std::move(task), false, false);
    // InitTaskItem has just subscribed to the task; without this a data change could start the
    // roll before the sequence does.
    taskItemView->Clear();
    // The finished task was drawn full, and SetProgressInfo returns early for a full row, so the
    // row has to be emptied first.
    taskItemView->ResetToInitShow();

    // The bar starts to fill at 0.3 s and takes 0.7 s, stands full until 1.3 s, then slides out.
    Tweens::NewSequence(this)
        .AppendInterval(0.3f)
        .AppendCallback([this] {
            taskItemView->Pulse();
            taskItemView->SetProgressInfo(TaskItemView::kRollSeconds + 0.2f);
            AudioMgr::PlaySound(SoundDefine::TaskFinished1);
        })
        .AppendInterval(1)
        .AppendCallback([this, call] { taskItemView->HideAction([this, call] { call(this); }); });
}

void TaskItemGroupView::Show() {
    // Starting from the hidden state prevents double subscriptions on a repeated call, and leaves
    // slots without a task inactive.
    Hide();
    SetActive(true);
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    events.On(tasks, TaskMgr::Event::NextTask, this, &TaskItemGroupView::OnNextTask);
    events.On(tasks, TaskMgr::Event::TaskCompleted, this, &TaskItemGroupView::OnTaskCompleted);
    for (const auto& task : tasks.Tasks()) {
        if (TaskItemView* row = RowOf(task->ItemIndex())) row->InitTaskItem(task, false, false);
    }
}

void TaskItemGroupView::Hide() {
    events.Clear();
    for (TaskItemView* row : GetNode()->GetAllInChildren<TaskItemView>()) {
        row->Clear();
        row->SetActive(false);
    }
    SetActive(false);
}

TaskItemView* TaskItemGroupView::RowOf(int slot) const {
    const Node* row = GetNode()->Child(slot);
    return row ? row->Get<TaskItemView>() : nullptr;
}

void TaskItemGroupView::OnNextTask(int slot) {
    TaskItemView* row = RowOf(slot);
    if (!row) return;
    row->Clear();
    row->HideAction([row, slot] {
        // Looked up when the slide ends, so the row takes whatever the slot holds by then.
        if (const auto next = Game::islandMgr->taskManager->GetTask(slot)) {
            row->InitTaskItem(next, true, true);
        } else {
            row->SetActive(false);
        }
    });
}

void TaskItemGroupView::OnTaskCompleted(std::shared_ptr<Task> task) {
    const TaskItemView* row = RowOf(task->ItemIndex());
    if (!row || GetNode()->IsActiveInHierarchy() || !task->isCanShowFinishPrompt) return;

    if (poolFinishItems.empty()) {
        poolFinishItems.push_back(Layout::Instantiate<TaskFinishItemView>(
            "UI/Task/TaskFinishItemView", UIRoot::Instance().taskFinishRoot));
    }
    // An instance is out of the pool while it plays, so two completions close together get one
    // each.
    TaskFinishItemView* popUp = poolFinishItems.back();
    poolFinishItems.pop_back();
    popUp->Show(std::move(task), row->GetNode()->WorldPosition(),
                [this](TaskFinishItemView* ended) {
                    ended->SetActive(false);
                    poolFinishItems.push_back(ended);
                });
}
