/*
 * Gives two rewards rows that hold nothing but an ID, then drives the three pages that deal with
 * them. Each page is expected to hide its reward parts, and the task can still be claimed and the
 * pages closed. SetUp boots the game before anything else, because the IDs come from the live task
 * and from island 1's row.
 */
#include "config/island_tables.h"
#include "config/reward_tables.h"
#include "engine/scene/scene.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "support/game_test.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

namespace {

/// A reward row may list nothing. Its pages then leave the reward out, and the rest goes on.
class EmptyRewards : public GameTest {
protected:
    void SetUp() override {
        Boot();
        task = Game::islandMgr->taskManager->Tasks().front();
        RewardCfgMgr::Instance().Add({.ID = task->BranchData().rewardId});
        RewardCfgMgr::Instance().Add({.ID = IslandCfgMgr::Instance().GetDataByID(1)->rewardId});
    }

    static const Node& Shown(std::string_view path) { return *Scene::Canvas()->Find(path); }

    std::shared_ptr<Task> task;
};

TEST_F(EmptyRewards, LeaveATaskClaimableAndAnIslandWorthSailingFrom) {
    task->DataVo()->progress = task->GetTarget();
    UIPage::ShowPage("TaskInfoDialog", task);
    Play(0.5);
    EXPECT_FALSE(Shown("TaskInfoDialog/reward").IsActiveSelf());
    // Taken before the click, so the check holds whatever number of tasks the booted game counts
    // as completed.
    const int claimed = Game::islandMgr->taskManager->TaskCompletedCount();
    Shown("TaskInfoDialog/objClaimReward").Get<ScaleButton>()->OnPointerClick({});
    Play(0.5);
    EXPECT_EQ(Game::islandMgr->taskManager->TaskCompletedCount(), claimed + 1);
    EXPECT_FALSE(UIPage::IsOpen("TaskInfoDialog"));

    UIPage::ShowPage("GoNextIslandDialog");
    Play(0.5);
    EXPECT_FALSE(Shown("GoNextIslandDialog/reward").IsActiveSelf());
    UIPage::ClosePage("GoNextIslandDialog");

    Game::user->SetStage(2);
    UIPage::ShowPage("PassStageRewardDialog");
    Play(1);
    // Both views must stay hidden: a dialog that swapped one for the other would still fail here.
    EXPECT_FALSE(Shown("PassStageRewardDialog/cardView").IsActiveSelf());
    EXPECT_FALSE(Shown("PassStageRewardDialog/plainView").IsActiveSelf());
    UIPage::ClosePage("PassStageRewardDialog");
    Play(1);
    EXPECT_FALSE(UIPage::IsOpen("PassStageRewardDialog"));
}

}  // namespace
