#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class ActivitySideBar;
class TaskItemGroupView;

/// The island's part of the home screen: its tasks, the collect-all button and the grid of further
/// functions.
class TaskPage : public UIPage {
public:
    static constexpr int DefaultShowOtherFuncs = 3;

    void OnCreate() override;
    void Active() override;
    void Hide() override;

private:
    void SetTasksVisible(bool isVisible);
    void OfferCollectAll();

    Bound<Node> objTop{this, "objTop"};
    Bound<TaskItemGroupView> taskItems{this, "objItemGroup"};
    Bound<Node> objBtnCollectAll{this, "objBtnCollectAll"};
    Bound<Node> otherFuncsGroup{this, "otherFuncsGroup"};
    Bound<Node> rtTaskGroup{this, "rtTaskGroup"};
    Bound<Node> rtCollectAll{this, "rtCollectAll"};
    Bound<Node> rtOtherFuncs{this, "rtOtherFuncs"};
    Bound<ActivitySideBar> activitySideBar{this, "activitySideBar"};
    Subscriptions events;
};
