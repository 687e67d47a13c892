/*
 * Runs the island's part of the home screen. Creation publishes three nodes to the home screen's
 * action manager and fits the function grid to the canvas; activation subscribes to island, task
 * and user events and shows the children, and hiding undoes that. The collect-all button is worked
 * out afresh on activation and whenever the stage or the completed count changes.
 */
#include "islands/task/ui/task_page.h"

#include "activities/ui/activity_side_bar.h"
#include "base/numbers.h"
#include "engine/layout/layout_box.h"
#include "engine/scene/scene.h"
#include "islands/island_mgr.h"
#include "islands/task/ui/task_item_group_view.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TaskPage);

namespace {

/// Collecting by hand is part of the lesson until the third island's fifth task.
constexpr int kCollectAllStage = 3;
constexpr int kCollectAllTaskCount = 5;

constexpr float kFuncCellWidth = 150;
constexpr float kFuncGridMargin = 150;

}  // namespace

void TaskPage::OnCreate() {
    HomeUIActionMgr::taskPageTaskGroup = rtTaskGroup.Get();
    HomeUIActionMgr::coinCollectAll = rtCollectAll.Get();
    HomeUIActionMgr::taskOtherFuncs = rtOtherFuncs.Get();

    // Each full 150 of width beyond the design size and margin adds a column: a canvas 500 wider
    // leaves 350, hence 2 more and 5 in total. A narrow canvas keeps the default 3.
    const float spareWidth = Scene::Canvas()->Size().x - Scene::kDesignSize.x - kFuncGridMargin;
    otherFuncsGroup->Get<LayoutBox>()->columns =
        DefaultShowOtherFuncs + std::max(0, FloorToInt(spareWidth / kFuncCellWidth));
}

void TaskPage::Active() {
    UIPage::Active();
    // Activating twice without hiding must not subscribe twice.
    events.Clear();
    events.On(*Game::islandMgr, IslandMgr::Event::ResetTaskUIVisible, this,
              &TaskPage::SetTasksVisible);
    events.On(*Game::islandMgr->taskManager, TaskMgr::Event::TaskCompletedCountChange, this,
              &TaskPage::OfferCollectAll);
    events.On(*Game::user, User::Event::StageChange, this, &TaskPage::OfferCollectAll);
    SetTasksVisible(true);
    taskItems->Show();
    activitySideBar->Show();
    OfferCollectAll();
}

void TaskPage::Hide() {
    events.Clear();
    taskItems->Hide();
    activitySideBar->Hide();
    UIPage::Hide();
}

void TaskPage::SetTasksVisible(bool isVisible) {
    objTop->SetActive(isVisible);
}

void TaskPage::OfferCollectAll() {
    const std::pair progress{Game::user->Stage(),
                             Game::islandMgr->taskManager->TaskCompletedCount()};
    // Pairs compare by stage first, then by count: {3, 4} is too early, {3, 5} is enough, and so
    // is {4, 0}.
    objBtnCollectAll->SetActive(progress >= std::pair{kCollectAllStage, kCollectAllTaskCount});
}
