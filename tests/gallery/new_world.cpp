/*
 * Puts the new world into a known state and opens its windows on it. ThreeStagesIn prepares the
 * stages from home, and OnTheIsland builds on it by travelling to the second stage and giving it
 * talents, coins and rewards. Entries for windows at home use the first helper, and those on the
 * island use the second. Both write into the live stage data, so later steps depend on what
 * earlier ones left there.
 */
#include "config/world_tables.h"
#include "drive/gallery.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/island_vo.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_stage.h"
#include "world/new_world/new_world_vo.h"

namespace {

constexpr int kFirst = NewWorldMgr::StartNewWorldStageId;

// The stage is dereferenced unchecked, so the id must belong to an existing stage.
NewWorldStage& Stage(int id) {
    return *Game::newWorldMgr->GetNewWorldStageById(id);
}

/// Three islands past the new world's opening: the first stage done once and holding its haul,
/// the second open, and the third still to come.
void ThreeStagesIn() {
    NewWorldMgr& world = *Game::newWorldMgr;
    // The player's stage is raised before the unlock is asked for, so that the unlock works from
    // the new number.
    Game::user->Data().stage = 16;
    world.UnLockNewStage();
    // The haul is filled in before StageEnd below, so the first stage already holds it when it
    // ends.
    NewWorldStageVo& first = *Stage(kFirst).GetDataStageVo();
    first.keyPointProgress = NewWorldMgr::keyPointTarget;
    for (const auto& shown : Stage(kFirst).GetShowKeyPoinAllRewards())
        first.keyPointRewards.push_back(shown.rewardData);
    first.taskRewards = {
        {PropType::Diamond, 15.0}, {PropType::TalentCoin, 60.0}, {PropType::EquipExp, 150.0}};
    // NextToStage takes no stage, so the first one is made current beforehand.
    world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst));
    world.NextToStage();
    Stage(kFirst).StageEnd();
    Stage(kFirst + 1).GetDataStageVo()->keyPointProgress = 1;
}

/// On the second stage's island, a few tasks in, with a talent chosen and a point to spend.
void OnTheIsland() {
    ThreeStagesIn();
    NewWorldMgr& world = *Game::newWorldMgr;
    world.SetCurNewWorldStage(world.GetNewWorldStageById(kFirst + 1));
    Game::islandMgr->GotoNewWorldStage(kFirst + 1, {});
    // The journey takes time, so the island's task page gets up to five seconds to open before the
    // stage is changed further.
    Player::WaitUntil([] { return UIPage::IsOpen("NewWorldTaskPage"); }, 5);
    Game::user->AddRecordAccum("GuideClickUpgradeTalent", 1);
    NewWorldStageVo& stage = *Stage(kFirst + 1).GetDataStageVo();
    // Two points are given and one talent is upgraded, which leaves one to spend. The points must
    // come before the upgrade, and the stage must have at least one talent for front() to be
    // valid.
    world.AddTalentPoint(2);
    world.UpgradeTalent(*stage.talents.front(), stage.talents.front()->talentId1);
    stage.taskRewards = {{PropType::Diamond, 3.0}, {PropType::TalentCoin, 20.0}};
    world.AddCoin(1200);
    Player::Wait(1);
}

}  // namespace

GALLERY_PAGE(NewWorldDialog) {
    ThreeStagesIn();
    Game::user->AddRecordAccum("GuideClickdStageItem", 1);
    UIPage::ShowPage("NewWorldDialog");
}
GALLERY_PAGE(NewWorldStagePropmtDialog) {
    ThreeStagesIn();
    // Counting from kFirst, this is the fourth stage, one beyond the three that the helper
    // describes.
    UIPage::ShowPage("NewWorldStagePropmtDialog",
                     Game::newWorldMgr->GetNewWorldStageById(kFirst + 3));
}
GALLERY_PAGE(NewWorldStageEnterDialog) {
    ThreeStagesIn();
    UIPage::ShowPage("NewWorldStageEnterDialog",
                     Game::newWorldMgr->GetNewWorldStageById(kFirst + 1));
}
GALLERY_PAGE(NewWorldStageEnterDialog_Older) {
    ThreeStagesIn();
    // The haul is claimed first, so the window meets the first stage without it, and the player's
    // stage moves on from 16 to 17.
    Stage(kFirst).ClaimRewards();
    Game::user->Data().stage = 17;
    UIPage::ShowPage("NewWorldStageEnterDialog", Game::newWorldMgr->GetNewWorldStageById(kFirst));
}
GALLERY_PAGE(NewWorldImmediateRewardDialog) {
    ThreeStagesIn();
    UIPage::ShowPage("NewWorldImmediateRewardDialog",
                     Game::newWorldMgr->GetNewWorldStageById(kFirst));
}
GALLERY_PAGE(NewWorldRewardDialog) {
    ThreeStagesIn();
    UIPage::ShowPage("NewWorldRewardDialog", Game::newWorldMgr->GetNewWorldStageById(kFirst));
}
/// A stage ended before its first key point: only its tasks have paid.
GALLERY_PAGE(NewWorldRewardDialog_TasksOnly) {
    ThreeStagesIn();
    Stage(kFirst).GetDataStageVo()->keyPointRewards.clear();
    UIPage::ShowPage("NewWorldRewardDialog", Game::newWorldMgr->GetNewWorldStageById(kFirst));
}
// Neither this entry nor the next two open a page themselves: they rely on the arrival on the
// island to bring it up.
GALLERY_PAGE(NewWorldTaskPage) {
    OnTheIsland();
}
GALLERY_PAGE(NewWorldTopPage) {
    OnTheIsland();
}
GALLERY_PAGE(NewWorldBottomPage) {
    OnTheIsland();
}
GALLERY_PAGE(NewWorldTalentPage) {
    OnTheIsland();
    // The opening is marked after the setup, so the journey to the island is not part of it.
    Gallery::BeginOpening();
    UIPage::ShowPage("NewWorldTalentPage");
}
GALLERY_PAGE(NewWorldKeyPointRewardDialog) {
    OnTheIsland();
    Gallery::BeginOpening();
    UIPage::ShowPage("NewWorldKeyPointRewardDialog");
}
GALLERY_PAGE(NewWorldInformationDialog) {
    OnTheIsland();
    Gallery::BeginOpening();
    UIPage::ShowPage("NewWorldInformationDialog");
}
GALLERY_PAGE(NewWorldPauseDialog) {
    OnTheIsland();
    Gallery::BeginOpening();
    UIPage::ShowPage("NewWorldPauseDialog");
}
/// The first key point of the day reached: its banner drops in with what it pays at home.
GALLERY_PAGE(NewWorldTaskPage_KeyPointReached) {
    OnTheIsland();
    // ThreeStagesIn left this at 1, which would make the first key point count as reached already.
    Stage(kFirst + 1).GetDataStageVo()->keyPointProgress = 0;
    // The completed count is set to exactly the first threshold, so the update below finds that
    // key point just reached.
    const int first = Stage(kFirst + 1).GetDataCfg()->taskFinishCount.front();
    Game::islandMgr->GetIsland()->DataVo().taskGroupVo->taskCompletedCount = first;
    Game::newWorldMgr->UpdateKeyPointProgress();
    Player::Wait(0.3);
}
