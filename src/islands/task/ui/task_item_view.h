#pragma once

#include "base/big_double.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class Particles;
class RewardSlot;
class ScrollNumber;
class Task;

/// One task as a row. Its progress rolls up to each new value, and the row flashes when it is full.
class TaskItemView : public Component {
public:
    static constexpr float kRollSeconds = 0.5f;

    /// A task that has just taken a claimed one's place (`isNextTag`) fills up from nothing.
    void InitTaskItem(std::shared_ptr<Task> shown, bool isNextTag, bool isAction);
    void Clear() { taskEvents.Clear(); }
    void ShowAction(std::function<void()> callBack = {});
    void HideAction(std::function<void()> call);
    void Pulse();
    /// Empties the row, so that it can fill and flash once more.
    void ResetToInitShow();
    void SetProgressInfo(float duration);

    /// The row is that of a pop-up, which makes its own sound and starts no guide.
    bool isTaskFinishedItem = false;

private:
    void OnTaskDataChanged() { SetProgressInfo(kRollSeconds); }
    void SetProgress(const BigDouble& value);
    void ShowLightEffect();
    HANDLER(OnTaskItemClicked);

    Bound<Node> content{this, "taskContent"};
    Bound<Node> objNormal{this, "objNormal"};
    Bound<Node> objFinished{this, "objFinished"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<ProgressBar> progressBar{this, "progressBar"};
    Bound<ScrollNumber> scrollNumber{this, "taskContent"};
    Bound<RewardSlot> propItem{this, "propItem"};
    Bound<RewardSlot> propItem1{this, "propItem1"};
    Bound<Node> imgFinishedLight{this, "imgFinishedLight"};
    Bound<Particles> starBombEffect{this, "starBombEffect"};

    std::shared_ptr<Task> task;
    Subscriptions taskEvents;
    BigDouble curProgressValue;
    BigDouble lastProgress;
    bool isCanShowEffect = false;
};

/// Claims the task, if it can be claimed, and lets its rewards fly from `slot`.
void ClaimTask(const std::shared_ptr<Task>& task, const RewardSlot& slot);
