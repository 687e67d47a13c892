/*
 * Sets up the island windows: tasks, buildings and their managers, the midas, offline income,
 * boosts and the stage map. The helpers change the live game managers directly and, for tasks,
 * emit the matching event themselves. Entries call them before opening a window that should find
 * the state ready, or after it when the window should see the change. Some windows are reached by
 * tapping through another one.
 */
#include "base/clock.h"
#include "cards/cards_mgr.h"
#include "drive/gallery.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/building/manager_candidates.h"
#include "islands/building/ui/building_prompt_dialog.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/stage_map/ui/stage_map_dialog.h"
#include "islands/task/task.h"
#include "map/building_view.h"

namespace {

std::shared_ptr<Building> BuildingAt(int index) {
    return Game::buildingMgr->GetBuildingByIndex(index);
}

/// The building, under the captain who suits it best.
std::shared_ptr<Building> Managed(int index = 1) {
    const auto building = BuildingAt(index);
    // The first candidate gets the post; at(0) throws on an empty list, so the building must have
    // at least one.
    Game::buildingMgr->PutToWork(*ListManagerCandidates(*building, true).at(0).card, *building);
    return building;
}

void FinishTask(int slot) {
    const auto task = Game::islandMgr->taskManager->GetTask(slot);
    // Progress is written straight into the data, so the event has to be emitted by hand for
    // listeners to learn of it.
    task->DataVo()->progress = task->GetTarget();
    task->Emit(Task::Event::TaskDataChanged);
}

void FinishIsland() {
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    // Just the group's count is raised to the total; the single tasks keep their own progress.
    Game::islandMgr->GetIsland()->DataVo().taskGroupVo->taskCompletedCount = tasks.TaskCount();
    tasks.Emit(TaskMgr::Event::TaskCompletedCountChange);
}

void ComeBackTo(const char* page) {
    // This makes 19,200 seconds, used for both the income and the page, so the two agree on the
    // absence.
    constexpr int kAbsence = 5 * Clock::kHour + 20 * Clock::kMinute;
    // The captain goes to work first, so building 1 has a manager when the income is worked out.
    Managed();
    Game::islandMgr->GetIsland()->CalcBuildingOfflineIncome(kAbsence);
    Game::offlineRewardMgr->IsCanShowOffline();
    UIPage::ShowPage(page, float(kAbsence));
}

}  // namespace

GALLERY_PAGE(TaskPage_Finished) {
    FinishTask(0);
    FinishIsland();
    Game::midasMgr->GetMidas().AddLeftTime();
    UIPage::ShowPage("TaskPage");
}
GALLERY_PAGE(TaskInfoDialog) {
    UIPage::ShowPage("TaskInfoDialog", Game::islandMgr->taskManager->GetTask(2));
}
GALLERY_PAGE(TaskInfoDialog_Finished) {
    // The slot must be the one that the reused TaskInfoDialog entry shows, which is 2.
    FinishTask(2);
    Gallery::Open("TaskInfoDialog");
}
GALLERY_PAGE(GoNextIslandDialog_Ready) {
    FinishIsland();
    UIPage::ShowPage("GoNextIslandDialog");
}

GALLERY_PAGE(BuildingUnLockDialog) {
    UIPage::ShowPage("BuildingUnLockDialog", BuildingAt(Game::buildingMgr->UnLockBuldingIndex()));
}
GALLERY_PAGE(BuildingUnLockDialog_Guarded) {
    UIPage::ShowPage("BuildingUnLockDialog", BuildingAt(7));
}
GALLERY_PAGE(BuildingUpgradeDialog) {
    BuildingView::ShowUpgradeDialog(BuildingAt(1));
}
GALLERY_PAGE(BuildingUpgradeDialog_Vacant) {
    BuildingView::ShowUpgradeDialog(BuildingAt(5));
    Player::Tap("autoBtn");
}
GALLERY_PAGE(BuildingUpgradeDialog_NewManager) {
    // The panel is opened before the appointment, so the captain arrives while it is already on
    // the screen.
    BuildingView::ShowUpgradeDialog(BuildingAt(3));
    Managed(3);
}
GALLERY_PAGE(BuildingEmbedDialog) {
    BuildingView::ShowUpgradeDialog(Managed());
    Player::Tap("changeManagerBtn");
}
GALLERY_PAGE(BuildingEmbedDialog_Others) {
    BuildingView::ShowUpgradeDialog(BuildingAt(2));
    Player::Tap("changeManagerBtn");
    Player::Wait(0.5);
    Player::Tap("othersTab");
}
GALLERY_PAGE(BuildingPromptDialog) {
    const auto former = Managed();
    UIPage::ShowPage("BuildingPromptDialog",
                     BuildingPromptDialog::Move{former->GetCard(), former, BuildingAt(4)});
}
GALLERY_PAGE(BuildingDetailDialog) {
    Game::midasMgr->GetMidas().AddLeftTime();
    UIPage::ShowPage("BuildingDetailDialog", Managed());
}

GALLERY_PAGE(MidasDialog_Running) {
    Game::midasMgr->GetMidas().AddLeftTime();
    Game::midasMgr->GetMidas().AddLeftTime();
    UIPage::ShowPage("MidasDialog");
}
GALLERY_PAGE(OfflineRewardDialog) {
    ComeBackTo("OfflineRewardDialog");
}
GALLERY_PAGE(BoostDialog) {
    // The page receives a pointer to this manager, so it is static to stay alive after the entry
    // returns.
    static BoostMgr boosts;
    boosts.Init(std::make_shared<BoostVo>(), "slot");
    boosts.OnMidasAddTwoHours();
    UIPage::ShowPage("BoostDialog", &boosts);
}

GALLERY_PAGE(StageMapDialog) {
    UIPage::ShowPage<StageMapDialog>(Game::user->Stage())->MoveAction();
    Player::Wait(3);
}
GALLERY_PAGE(StageMapDialog_Sailing) {
    UIPage::ShowPage<StageMapDialog>(Game::user->Stage() + 4)->MoveAction();
}
