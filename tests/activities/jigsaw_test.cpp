/*
 * Drives the jigsaw manager on a booted game: props buy pieces, laid pieces raise the picture's
 * share, and that share opens milestones to claim. A test boots a record through the fixture,
 * moves time on with Play and Away, and reads the outcome from the manager or from the player's
 * record behind Vo. Tests about saving are split into runs: EarlierRun plays one, KillNow cuts it
 * off, and a later Boot without a record must find what was kept. Others boot a record whose
 * jigsaw has ended, or whose id the tables lack, and check what start-up makes of it.
 */
#include <gmock/gmock.h>

#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "activities/jigsaw/activity_jigsaw_vo.h"
#include "base/clock.h"
#include "config/activity_tables.h"
#include "islands/task/task.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

constexpr int64_t kDay = Clock::kDay;
constexpr int kShell = 1;
constexpr int kPearl = 2;
constexpr int kStarfish = 3;
constexpr int kLoginDays = 43;

/// The tables' jigsaw: ten days every two weeks, the one that holds at the start ending in two
/// and a half days; a picture of six pieces bought with shells, pearls and starfish.
class Jigsaw : public GameTest {
protected:
    // The stage is overwritten whatever the record carries, so a test fills in only the jigsaw's
    // part.
    void BootWith(UserVo record = {}) {
        record.stage = 8;
        Boot(record);
    }

    static ActivityJigsawMgr& Mgr() { return *Game::activityJigsawMgr; }
    static ActivityJigsawVo& Vo() { return Game::user->ActivityJigsawVo(); }

    // Returns the first task whose id equals the kind, or null when none does. Callers that use
    // the result straight away rely on the tables having that task.
    static std::shared_ptr<ActivityJigsawTask> TaskOfKind(int kind) {
        for (const auto& task : Mgr().GetTaskDatas(false)) {
            if (task->GetTask()->GetTaskId() == kind) return task;
        }
        return nullptr;
    }
    // Sets the progress to the target by hand, then emits the event by which listeners learn that
    // the task has changed, so no real play is needed to finish it.
    static void Finish(const std::shared_ptr<Task>& task) {
        task->DataVo()->progress = task->GetTarget();
        task->Emit(Task::Event::TaskDataChanged);
    }
    /// A record of the jigsaw that ended a day ago, with these starfish left, which alone buy no
    /// piece.
    static UserVo Ended(int starfish) {
        // The end lies a whole day before the start time, so start-up has to settle this jigsaw
        // instead of running it. The stage is left to BootWith.
        UserVo record;
        record.activityJigsawVo.id = "jigsaw1";
        record.activityJigsawVo.endTime = kStartTime - kDay;
        record.activityJigsawVo.propRecord.Add(kStarfish, starfish);
        return record;
    }
    static double PremiumTickets() {
        return Game::bagMgr->GetSinglePropByType(PropType::PremiumRecruitTicket)->Count();
    }
};

TEST_F(Jigsaw, TheMilestonesFollowTheShareOfThePictureThatIsLaid) {
    BootWith();
    ASSERT_TRUE(Mgr().HasActivity());
    // One list for each piece laid. Ready milestones are claimed before the next piece goes in, so
    // a list holds only what that piece newly reached; the fourth piece, at 66.7 percent, reaches
    // none.
    std::vector<std::vector<int>> claimable;
    for (int piece = 1; piece <= 6; ++piece) {
        Mgr().AddPiece(piece);
        std::vector<int> ready;
        for (const auto& milestone : Mgr().GetProgressRewardDatas()) {
            if (milestone.IsCanClaimReward()) ready.push_back(milestone.Index());
        }
        claimable.push_back(ready);
        for (int index : ready) Mgr().ClaimMilestone(index);
    }
    // 16.7, 33.3, 50, 66.7, 83.3 and 100 percent: three pieces reach 50 exactly.
    using testing::ElementsAre;
    using testing::IsEmpty;
    EXPECT_THAT(claimable, ElementsAre(ElementsAre(1), ElementsAre(2), ElementsAre(3), IsEmpty(),
                                       ElementsAre(4), ElementsAre(5)));
    EXPECT_TRUE(Mgr().IsClaimdAllPiece());
}

TEST_F(Jigsaw, APieceIsBoughtOnlyWithEveryPriceCovered) {
    BootWith();
    // The reference is kept through the whole test, so its answers must follow the props as they
    // come and go. After the refused claim all 30 shells must still be there: a price is taken
    // whole or not at all.
    auto& piece = Mgr().GetActivityJigsawPieceDatas().at(2);  // 30 shells and 10 starfish
    Mgr().AddProp(kShell, 30);
    EXPECT_FALSE(piece.IsCanClaim());
    Mgr().AddProp(kStarfish, 9);
    EXPECT_FALSE(piece.Claim()) << "one starfish short";
    EXPECT_EQ(Mgr().GetPropNum(kShell), 30);
    // 9 + 3 makes 12 starfish, two above the price, so the 2 left at the end show that exactly 10
    // were taken.
    Mgr().AddProp(kStarfish, 3);
    ASSERT_TRUE(piece.IsCanClaim());
    EXPECT_TRUE(piece.Claim());
    EXPECT_TRUE(piece.IsUnLock());
    EXPECT_FALSE(piece.IsCanClaim());
    EXPECT_EQ(Mgr().GetPropNum(kShell), 0);
    EXPECT_EQ(Mgr().GetPropNum(3), 2);
}

TEST_F(Jigsaw, APieceATaskAndAMilestoneArePaidOnceEachAndOutlastAKillStraightAfter) {
    EarlierRun([this] {
        BootWith();
        Play(1.5);  // the first second of the day counts the login task
        // Just enough for two pieces: the first takes the 20 shells and the second the 20 pearls,
        // which leaves nothing towards the third.
        Mgr().AddProp(kShell, 20);
        Mgr().AddProp(kPearl, 20);
        Game::user->Save();  // as play does, so that only the claims' own saves can keep them
        auto& pieces = Mgr().GetActivityJigsawPieceDatas();
        EXPECT_TRUE(pieces.at(0).Claim());
        EXPECT_FALSE(pieces.at(0).Claim()) << "a laid piece is not paid for again";
        EXPECT_TRUE(pieces.at(1).Claim());
        EXPECT_FALSE(pieces.at(2).Claim()) << "30 shells and 10 starfish are not held";
        KillNow();
    });
    EarlierRun([this] {
        Boot();
        EXPECT_EQ(Mgr().GetUnLockPieceCount(), 2);
        EXPECT_EQ(Mgr().GetPropNum(kShell) + Mgr().GetPropNum(kPearl), 0);
        Game::user->Save();
        EXPECT_FALSE(TaskOfKind(601)->ClaimProp()) << "a task not done pays nothing";
        // Worth 10 shells. The next run finds exactly 10 after starting from none, so the second
        // claim here paid nothing.
        EXPECT_TRUE(TaskOfKind(kLoginDays)->ClaimProp());
        EXPECT_FALSE(TaskOfKind(kLoginDays)->ClaimProp());
        KillNow();
    });
    const auto diamonds = folder.Path() / "expected_diamonds";
    EarlierRun([&] {
        Boot();
        EXPECT_EQ(Mgr().GetPropNum(kShell), 10);
        EXPECT_EQ(TaskOfKind(kLoginDays)->GetState(), ActivityJigsawTaskState::Claimed);
        Game::user->Save();
        // Two pieces of six make 33.3 percent, which reaches the second milestone but not the
        // third at 50.
        EXPECT_FALSE(Mgr().ClaimMilestone(3)) << "half the picture is not laid";
        const int before = Game::user->AdCounter();
        ASSERT_TRUE(Mgr().ClaimMilestone(2));
        EXPECT_FALSE(Mgr().ClaimMilestone(2));
        EXPECT_EQ(Game::user->AdCounter(), before + 50);
        // The amount goes to the last run through a file in the test's folder, written before the
        // kill.
        WriteFileAtomically(diamonds, std::to_string(Game::user->AdCounter()));
        KillNow();
    });
    Boot();
    // Milestone numbers count from 1 but the list counts from 0, so position 1 is milestone 2.
    EXPECT_TRUE(Mgr().GetProgressRewardDatas().at(1).IsClaimed());
    EXPECT_EQ(std::to_string(Game::user->AdCounter()), ReadFile(diamonds).value_or(""));
}

TEST_F(Jigsaw, AtMidnightTheTasksStartAgainButTheDaysAboardKeepCounting) {
    BootWith();
    Play(1.5);  // the first second of the day counts it
    // Both tasks are fetched once and read again after midnight, so the refresh must show on these
    // same objects.
    const auto login = TaskOfKind(kLoginDays);
    const auto recruit = TaskOfKind(601);
    ASSERT_TRUE(login && recruit);
    EXPECT_EQ(login->GetState(), ActivityJigsawTaskState::Finished);
    Finish(recruit->GetTask());
    login->ClaimProp();
    recruit->ClaimProp();
    // 10 shells from the login task and 15 from the recruit task.
    EXPECT_EQ(Mgr().GetPropNum(kShell), 25);
    EXPECT_EQ(recruit->GetState(), ActivityJigsawTaskState::Claimed);

    // Two seconds past the refresh. The login task was claimed as well, yet it comes back finished
    // because the new day counts towards it, while the recruit task has to be done afresh.
    Away(double(Mgr().GetTaskRefreshCountDown()) + 2);
    Play(1.5);
    EXPECT_EQ(recruit->GetState(), ActivityJigsawTaskState::Doing);
    EXPECT_EQ(login->GetState(), ActivityJigsawTaskState::Finished);
}

TEST_F(Jigsaw, AnEndedJigsawIsSettledAtStartUpAndShownOnce) {
    BootWith(Ended(27));
    // Another jigsaw from the tables may already run, so only the old id is ruled out.
    EXPECT_FALSE(Mgr().HasActivity() && Vo().id == "jigsaw1");
    EXPECT_EQ(PremiumTickets(), 2);  // ten props a ticket, the rest lost

    bool calledBack = false;
    Mgr().ShowLastActivityUnclaimedRewards([&calledBack] { calledBack = true; });
    EXPECT_TRUE(UIPage::GetPage("ConfirmRewardDialog"));
    Mgr().ShowLastActivityUnclaimedRewards(nullptr);  // shown once: nothing is left to show
    EXPECT_TRUE(Mgr().LastActivityUnclaimedRewards().empty());
}

TEST_F(Jigsaw, AnEndedJigsawLaysWhatItsPropsBuyAndPaysTheMilestoneThatReaches) {
    // The 20 shells go on the piece before leftovers are turned into tickets. If they were counted
    // twice, two tickets would stand beside the milestone's reward and the exact match below would
    // fail.
    UserVo record = Ended(0);
    record.activityJigsawVo.propRecord.Add(kShell, 20);  // the first piece's price
    BootWith(record);
    using testing::ElementsAre;
    using testing::Field;
    // A sixth of the picture reaches the first milestone; nothing is left over for a ticket.
    EXPECT_THAT(Mgr().LastActivityUnclaimedRewards(),
                ElementsAre(Field(&RewardData::propType, PropType::Rum2Hour)));
}

TEST_F(Jigsaw, FewerThanTenPropsLeftBuyNoTicket) {
    BootWith(Ended(9));
    // 9 / 10 gives no whole ticket. With nothing to show, the callback runs within the call
    // instead of waiting for a dialog.
    EXPECT_EQ(PremiumTickets(), 0);
    bool calledBack = false;
    Mgr().ShowLastActivityUnclaimedRewards([&calledBack] { calledBack = true; });
    EXPECT_TRUE(calledBack);
}

TEST_F(Jigsaw, AJigsawThatTheTablesLackIsKeptWholeUntilItsRowReturns) {
    UserVo record;
    record.activityJigsawVo.id = "withdrawn";
    // The end is still a day ahead, so the missing row is the only reason for this jigsaw not to
    // run.
    record.activityJigsawVo.endTime = kStartTime + kDay;
    record.activityJigsawVo.pieceRecord.Add(1, 1);
    record.activityJigsawVo.progressRewardRecord.Add(1, 1);
    EarlierRun([&] {
        BootWith(record);
        EXPECT_FALSE(Mgr().HasActivity()) << "it rests without its row";
        Game::user->Save();
    });

    ReturnRunningRow<ActivityJigsawCfgMgr>("withdrawn");
    Boot();
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Vo().id, "withdrawn");
    EXPECT_EQ(Vo().pieceRecord[1], 1);
    EXPECT_EQ(Vo().progressRewardRecord[1], 1);
}

TEST_F(Jigsaw, AnEndedJigsawThatTheTablesLackMakesWayForTheRunningOne) {
    UserVo record;
    record.activityJigsawVo.id = "retired";
    // One second past its end is enough: an ended jigsaw is not held back for its row, unlike one
    // with time left.
    record.activityJigsawVo.endTime = kStartTime - 1;
    BootWith(record);
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_NE(Vo().id, "retired");
    EXPECT_GT(Mgr().GetCountDonw(), 0);
}

TEST_F(Jigsaw, TheNextJigsawStartsWithinASecondOfItsWindow) {
    BootWith();
    // Past the end of this one, and settled by the open dialog's check.
    Away(double(Mgr().GetCountDonw()) + 2);
    Play(1.5);
    // Running out of time only changes the state. The jigsaw is held until the prompt's check
    // settles it, and after that HasActivity turns false.
    EXPECT_EQ(Mgr().GetActivityState(), ActivityState::Ended);
    Mgr().CheckShowActivityEndPrompt(nullptr);
    UIPage::CloseAllUnfixedPages();
    EXPECT_FALSE(Mgr().HasActivity());
    Mgr().StageChange();  // notes the coming one

    int opened = 0;
    Mgr().On(ActivityJigsawMgr::Event::OpenNewActivity,
             EventHandler(&Mgr(), [&opened] { ++opened; }));
    // Ten days in every fourteen leave a gap of four, so seven days after the end falls about
    // three days into the next window.
    Away(7 * kDay);
    Play(1.5);
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Mgr().GetActivityState(), ActivityState::Ongoing);
}

}  // namespace
