/*
 * Brings the running game to a state worth showing for each activity's gallery page, then opens
 * the dialog on it. Progress is made through the activities' own managers where they offer a way,
 * and by writing to the saved data where they do not. Helpers hold what several pages share, such
 * as a race of a given age or a treasure pass with a claimed level. The state is set before the
 * dialog opens, and Gallery::BeginOpening is called where the preparation should not count as part
 * of the opening.
 */
#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/stage_competition/stage_competition_vo.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "base/clock.h"
#include "config/activity_tables.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "islands/task/task.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/vip/free_trial_mgr.h"

namespace {

// The progress is written straight into the data, so the event has to be emitted by hand for
// listeners to learn of it.
void Finish(const std::shared_ptr<Task>& task) {
    task->DataVo()->progress = task->GetTarget();
    task->Emit(Task::Event::TaskDataChanged);
}

/// A beginner's activity to show. A player past the beginners' islands (the late game that the
/// benchmarks start from) has none, so one is opened as on the first island that offers it.
std::shared_ptr<Activity> ShownBeginnerActivity() {
    ActivityMgr& activities = *Game::activityMgr;
    if (activities.Activities().empty()) {
        // The stage passed is one past the limit and not the player's own. The front() below
        // relies on this call having added an activity.
        activities.CheckAddNewActivity(ActivityMgr::TaskStageLimit + 1,
                                       Tools::GetSystemTimeInSeconds());
    }
    return activities.Activities().front();
}

}  // namespace

GALLERY_PAGE(TaskPage_SideBar) {
    Game::freeTrialMgr->FreeTrial();
    UIPage::ShowPage("TaskPage");
}

GALLERY_PAGE(BeginnerActivityDialog) {
    const auto activity = ShownBeginnerActivity();
    // The last task by key is the one shown as finished.
    Finish(activity->DictTasks().rbegin()->second);
    UIPage::ShowPage("BeginnerActivityDialog", activity);
}

GALLERY_PAGE(ActivityJigsawDialog) {
    ActivityJigsawMgr& jigsaw = *Game::activityJigsawMgr;
    jigsaw.AddProp(1, 40);
    jigsaw.AddProp(2, 25);
    // Pieces 1, 2 and 4 leave a gap at 3, so laid and missing places show side by side.
    for (int piece : {1, 2, 4}) jigsaw.AddPiece(piece);
    UIPage::ShowPage("ActivityJigsawDialog");
}
GALLERY_PAGE(ActivityJigsawDialog_Whole) {
    // Pieces are numbered from 1, so the loop includes PieceCount itself.
    for (int piece = 1; piece <= ActivityJigsawMgr::PieceCount; ++piece) {
        Game::activityJigsawMgr->AddPiece(piece);
    }
    UIPage::ShowPage("ActivityJigsawDialog");
}
GALLERY_PAGE(ActivityJigsawTaskDialog) {
    Player::Wait(1.5);
    const auto tasks = Game::activityJigsawMgr->GetTaskDatas(false);
    // The task at index 1 is finished below, so there must be two; the Failure says what is
    // missing instead of reading past the end.
    if (tasks.size() < 2) throw Failure("the jigsaw has no second task open");
    Finish(tasks[1]->GetTask());
    UIPage::ShowPage("ActivityJigsawTaskDialog");
}

GALLERY_PAGE(ActivitySevenLoginDialog) {
    // Three days in, the first day's gift taken.
    ActivitySevenLoginMgr& sevenDays = *Game::activitySevenLoginMgr;
    while (sevenDays.LoginDay() < 3) sevenDays.BuyLoginDay();
    sevenDays.SevenLoginDatas().front()->GetNormalLoginRewardDatas().front()->ClaimReward();
    Gallery::BeginOpening();
    UIPage::ShowPage("ActivitySevenLoginDialog");
}
GALLERY_PAGE(ActivitySevenLoginDialog_Chest) {
    // Days are bought until the count reaches five, so the page looks the same however many the
    // player had before. A player already there buys none.
    ActivitySevenLoginMgr& sevenDays = *Game::activitySevenLoginMgr;
    while (sevenDays.LoginDay() < 5) sevenDays.BuyLoginDay();
    sevenDays.BuyAdvReward();
    UIPage::ShowPage("ActivitySevenLoginDialog");
}

GALLERY_PAGE(ActivityPrizeWheelChooseDialog) {
    UIPage::ShowPage("ActivityPrizeWheelPage");
    // The chooser is opened by a tap on the wheel's page, which is given half a second to appear
    // first.
    Player::Wait(0.5);
    Player::Tap("pick2");
}
GALLERY_PAGE(ActivityPrizeWheelPage) {
    ActivityPrizeWheelMgr& wheel = *Game::activityPrizeWheelMgr;
    wheel.SetChooseIndex(1);
    wheel.LuckAnyCount(13);
    UIPage::ShowPage("ActivityPrizeWheelPage");
}
GALLERY_PAGE(ActivityPrizeWheelPage_Ticket) {
    Game::activityPrizeWheelMgr->SetChooseIndex(0);
    Game::activityPrizeWheelMgr->AddTicket(3);
    UIPage::ShowPage("ActivityPrizeWheelPage");
}
GALLERY_PAGE(ActivityPrizeWheelDetailDialog) {
    Game::activityPrizeWheelMgr->SetChooseIndex(1);
    UIPage::ShowPage("ActivityPrizeWheelDetailDialog");
}

namespace {

/// A race that began this long ago, its robots moved on and its heats recorded.
void RaceFor(double days) {
    ActivityStageCompetitionMgr& race = *Game::activityStageCompetitionMgr;
    race.StartActivity();
    // With 1.4 the start moves back by 1.4 times Clock::kDay, and the cast drops what is left of a
    // whole unit.
    Game::user->StageCompetitionVo().activeTime -= int64_t(days * Clock::kDay);
    for (const auto& racer : Game::user->StageCompetitionVo().rankVos) {
        // Each racer is last seen at the new start, so the whole span is still to be run. Left at
        // the present, the robots would have no time to make up.
        racer->lastTime = Game::user->StageCompetitionVo().activeTime;
    }
    // Has to follow the changes above, since it brings the race up to date from these times.
    race.Init();
}

}  // namespace

GALLERY_PAGE(ActivityStageCompetitionDialog) {
    RaceFor(1.4);
    UIPage::ShowPage("ActivityStageCompetitionDialog");
}
GALLERY_PAGE(ActivityStageCompetitionDialog_Over) {
    RaceFor(3.5);
    Game::activityStageCompetitionMgr->ClaimReward(1);
    UIPage::ShowPage("ActivityStageCompetitionDialog");
}

namespace {

/// The pass of the mid-game record, three levels and a half in, with the first level claimed. The
/// opening begins once it is so.
ActivityTreasure* ShownPass() {
    ActivityTreasure* pass = Game::activityTreasureMgr->GetActivityTreasure();
    if (!pass) throw Failure("no pass runs at {}", Tools::GetSystemTimeInSeconds());
    // Only a pass with less than one level of experience is filled. A second call therefore adds
    // nothing and claims nothing, and returns the same pass.
    if (pass->GetExp() < ActivityTreasureMgr::ExpShowMaxValue) {
        // Three full levels, and 160 towards the fourth.
        pass->AddExp(3 * ActivityTreasureMgr::ExpShowMaxValue + 160);
        // Index 0 is the first level, whose own id and level the claim then needs.
        const ActivityTreasureRewardCfg* first = pass->GetActivityTreasureRewardCfgByIndex(0);
        if (!first) throw Failure("the pass has no levels");
        pass->ClaimReward(first->id, first->level, false, true);
    }
    // The bar shows where the player stands, without its animation.
    pass->GetDataVo().lastShowLevel = pass->GetLevel(0);
    pass->GetDataVo().lastShowExp = pass->GetShowExp();
    Gallery::BeginOpening();
    return pass;
}

}  // namespace

GALLERY_PAGE(ActivityTreasureOpenPromptDialog) {
    UIPage::ShowPage("ActivityTreasureOpenPromptDialog", ShownPass());
}
GALLERY_PAGE(ActivityTreasureDialog) {
    UIPage::ShowPage("ActivityTreasureDialog", ShownPass());
}
GALLERY_PAGE(ActivityTreasureDialog_Rewards) {
    UIPage::ShowPage("ActivityTreasureDialog", ShownPass());
    Player::Tap("toggleGo");
    Player::Wait(1);
}
GALLERY_PAGE(ActivityTreasureDialog_Bought) {
    // The first call fills the pass and the second, after the purchase, sets the shown level and
    // experience again and begins the opening anew, so buying is not part of it.
    ShownPass()->BuyAdv();
    UIPage::ShowPage("ActivityTreasureDialog", ShownPass());
    Player::Tap("toggleGo");
    Player::Wait(1);
}
GALLERY_PAGE(ActivityTreasureBuyDialog) {
    UIPage::ShowPage("ActivityTreasureBuyDialog", ShownPass());
}
