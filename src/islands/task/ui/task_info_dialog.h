#pragma once

#include "ui/ui_page.h"

class RewardSlot;
class Task;

/// One task in full, opened with its `std::shared_ptr<Task>`: the way there, or its reward.
class TaskInfoDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnGotoCompletedClicked);
    HANDLER(OnClaimRewardClicked);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<ProgressBar> progressBar{this, "progressBar"};
    Bound<RewardSlot> reward{this, "reward"};
    Bound<Node> objGotoCompleted{this, "objGotoCompleted"};
    Bound<Node> objClaimReward{this, "objClaimReward"};
    Bound<Node> objBtnCloseGo{this, "objBtnCloseGo"};
    std::shared_ptr<Task> task;
};
