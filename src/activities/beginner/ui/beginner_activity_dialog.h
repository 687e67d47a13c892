#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class Activity;
class ProgressBar;
class PropItem;
class Task;

/// One task line of a beginner activity: its current step, how far it has come, and what it pays.
class BeginnerActivityItem : public Component {
public:
    using RewardCall = std::function<void(BeginnerActivityItem&)>;

    void InitItem(std::shared_ptr<Task> shownTask, RewardCall call);
    void SetProgressInfo();
    /// Shown exactly while its task is not discarded.
    void CheckHide();
    const std::shared_ptr<Task>& GetTask() const { return task; }

private:
    HANDLER(OnGoClicked);
    HANDLER(OnRewardClicked);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> objReward{this, "objReward"};
    Bound<Node> objbtnGo{this, "objbtnGo"};
    Bound<Node> objbtnReward{this, "objbtnReward"};

    RewardCall rewardCall;
    std::shared_ptr<Task> task;
};

/// Lists the task lines of one beginner activity, finished ones first, and claims their steps.
class BeginnerActivityDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;
    void TickPerSecond() override;

    BeginnerActivityItem* GetItem(int order) const;
    /// Grants a row's step and moves the row on to the line's next step, or removes it.
    void ItemGetReward(BeginnerActivityItem& item);

private:
    void SortItems();
    void EventRemoveActivity(const std::string& id);
    void ShowTime();

    Bound<Text> titleText{this, "titleText"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> objContent{this, "objContent"};

    std::shared_ptr<Activity> activity;
    std::vector<BeginnerActivityItem*> items;
    Subscriptions events;
};
