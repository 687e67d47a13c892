#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class Task;
class TaskItemView;

/// A copy of a task's row that announces its completion above whatever covers the real one.
class TaskFinishItemView : public Component {
public:
    /// Fills up, flashes and slides away; then calls back.
    void Show(std::shared_ptr<Task> task, Vec2 position,
              std::function<void(TaskFinishItemView*)> call);

private:
    Bound<TaskItemView> taskItemView{this, "taskItemView"};
};

/// The rows of the live tasks, one per display slot. While they cannot be seen, a task that gets
/// finished is announced by a pop-up in its row's place.
class TaskItemGroupView : public Component {
public:
    void Show();
    void Hide();

private:
    void OnNextTask(int slot);
    void OnTaskCompleted(std::shared_ptr<Task> task);
    TaskItemView* RowOf(int slot) const;

    Subscriptions events;
    std::vector<TaskFinishItemView*> poolFinishItems;
};
