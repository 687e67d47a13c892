/*
 * Plays the seven-day login from its start to its end: days are reached by running the game or by
 * paying diamonds, each holds a free gift and chest gifts, and the chest's purchase unlocks the
 * latter. The activity starts and counts days while time passes, so BootWith plays a moment after
 * booting and later jumps with Away are followed by Play. Claims and bought days act at once. At
 * the end, unclaimed rewards go out by mail, which MailsWithRewards counts before and after.
 */
#include <gmock/gmock.h>

#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/seven_login/activity_seven_login_vo.h"
#include "base/clock.h"
#include "net/mail/mail_mgr.h"
#include "net/mail/mail_vo.h"
#include "support/game_test.h"

namespace {

constexpr int64_t kDay = Clock::kDay;
constexpr int64_t kToMidnight = kDay / 2;  // the tests start at noon

/// The tables' seven-day login: days 1 to 7 with one free gift and one or two chest gifts each;
/// a bought day costs 80 diamonds for players who never paid.
class SevenLogin : public GameTest {
protected:
    // Stage 6 is the first at which the activity runs. The short play gives it time to start, so
    // tests find it under way.
    void BootWith(UserVo record = {}) {
        record.stage = 6;
        Boot(record);
        Play(1.5);
    }

    static ActivitySevenLoginMgr& Mgr() { return *Game::activitySevenLoginMgr; }
    static ActivitySevenLoginVo& Vo() { return Game::user->ActivitySevenLoginVo(); }
    // Days count from 1 and the list from 0, so day 7 is position 6.
    static ActivitySevenLoginData& Day(int day) { return *Mgr().SevenLoginDatas().at(day - 1); }
    // The states come in the list's order, with the free gift first and the chest gifts after it.
    static std::vector<RewardState> States(int day) {
        std::vector<RewardState> states;
        for (const auto& reward : Day(day).GetLoginRewardDatas()) {
            states.push_back(reward.GetRewardStatus());
        }
        return states;
    }
    static int MailsWithRewards() {
        int count = 0;
        for (const auto& mail : Game::mailMgr->GetAllMails()) {
            // The comparison adds 1 only for a mail with this title that also carries rewards.
            count += mail->title == "event_dailyReward_email_title" && !mail->rewards.empty();
        }
        return count;
    }
};

using testing::Each;
using testing::ElementsAre;

TEST_F(SevenLogin, EachDayOnWhichTheGameRunsCountsOnceAndDaysAwayCountNothing) {
    UserVo early;
    early.stage = 5;
    Boot(early);
    Play(1.5);
    EXPECT_FALSE(Mgr().HasActivity());  // not before the sixth island
    Game::user->GotoNextStage();
    Play(1.5);
    ASSERT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Mgr().LoginDay(), 1);
    // Group 2 is for a player who has paid nothing, group 1 for one who paid before the start; the
    // group sets the price of a day.
    EXPECT_EQ(Vo().group, 2);
    EXPECT_NEAR(double(Mgr().GetCountdonw()), double(ActivitySevenLoginMgr::DurasionSeconds), 2);

    Away(double(kToMidnight) - 10);
    Play(9);
    EXPECT_EQ(Mgr().LoginDay(), 1);
    Play(7);  // the date is looked at every five seconds
    EXPECT_EQ(Mgr().LoginDay(), 2);
    // Three days away add a single day, from 2 to 3, because only a day on which the game runs
    // counts.
    Away(3 * kDay);
    Play(6);
    EXPECT_EQ(Mgr().LoginDay(), 3);
}

TEST_F(SevenLogin, ThePlayerWhoPaidBeforeTheStartGetsTheFirstGroup) {
    UserVo record;
    record.purchaseCountNoSub = 1;
    BootWith(record);
    EXPECT_EQ(Vo().group, 1);
    EXPECT_EQ(Mgr().GetDayDiamondCost(), 100);
}

TEST_F(SevenLogin, AReachedDayPaysOnceAndTheChestWaitsForItsPurchase) {
    UserVo record;
    record.diamond = 100;
    BootWith(record);
    auto& gift = Day(1).GetLoginRewardDatas().front();
    ASSERT_EQ(gift.rewardData.propType, PropType::Diamond);
    EXPECT_THAT(States(1),
                ElementsAre(RewardState::CanCollect, RewardState::Locked, RewardState::Locked));
    EXPECT_THAT(States(2), Each(RewardState::Locked));
    EXPECT_TRUE(gift.ClaimReward());
    EXPECT_FALSE(gift.ClaimReward());
    EXPECT_EQ(Game::user->AdCounter(), 100 + int(gift.rewardData.propNum));
    EXPECT_EQ(gift.GetRewardStatus(), RewardState::Collected);

    // A bought day opens the next row at once; the chest opens every reached day's chest gifts.
    EXPECT_TRUE(Mgr().PayForLoginDay());
    EXPECT_EQ(Mgr().LoginDay(), 2);
    // The gift was 50 diamonds: 100 + 50 - 80 leaves 70, ten short of another day.
    EXPECT_EQ(Game::user->AdCounter(), 150 - 80);
    EXPECT_FALSE(Mgr().PayForLoginDay());  // 70 diamonds do not cover it
    EXPECT_EQ(Mgr().LoginDay(), 2);
    Mgr().BuyAdvReward();
    EXPECT_THAT(States(2), Each(RewardState::CanCollect));
    EXPECT_THAT(States(1), ElementsAre(RewardState::Collected, RewardState::CanCollect,
                                       RewardState::CanCollect));
    EXPECT_THAT(States(3), Each(RewardState::Locked));
}

TEST_F(SevenLogin, AClaimedGiftAndABoughtDayOutlastAKillStraightAfter) {
    EarlierRun([this] {
        UserVo record;
        record.diamond = 100;
        BootWith(record);
        Game::user->Save();  // as play does, so that only the claim's own save can keep it
        ASSERT_TRUE(Day(1).GetLoginRewardDatas().front().ClaimReward());
        KillNow();
    });
    EarlierRun([this] {
        // No record is passed, so this run goes on from what the killed one saved.
        Boot();
        Play(1.5);
        EXPECT_EQ(Day(1).GetLoginRewardDatas().front().GetRewardStatus(), RewardState::Collected);
        EXPECT_EQ(Game::user->AdCounter(), 150);
        Game::user->Save();
        ASSERT_TRUE(Mgr().PayForLoginDay());
        KillNow();
    });
    Boot();
    EXPECT_EQ(Mgr().LoginDay(), 2);
    EXPECT_EQ(Game::user->AdCounter(), 150 - 80);
}

TEST_F(SevenLogin, DaysAreSoldUpToTheSeventhAndNoFurther) {
    UserVo record;
    record.diamond = 1000;
    BootWith(record);
    // The first day is reached already, so six sales lead to the seventh. 1000 - 480 leaves 520
    // diamonds, enough for more, so it is the last day that stops the selling. The cap of ten ends
    // the loop even if it did not.
    int sold = 0;
    while (sold < 10 && Mgr().PayForLoginDay()) ++sold;
    EXPECT_EQ(sold, 6);
    EXPECT_EQ(Mgr().LoginDay(), 7);
    EXPECT_EQ(Game::user->AdCounter(), 1000 - 6 * 80);
}

TEST_F(SevenLogin, WhatIsLeftAtTheEndIsMailedOnceAndTheActivityNeverStartsAgain) {
    BootWith();
    // Claiming every free gift does not end it: the chest's gifts are still to be had.
    Vo().loginDay = 7;
    for (int day = 1; day <= 7; ++day) Day(day).GetNormalLoginRewardDatas()[0]->ClaimReward();
    EXPECT_TRUE(Mgr().HasActivity());
    Mgr().BuyAdvReward();
    // One chest gift is taken and the others stay, so there is something left to mail.
    Day(7).GetAdvLoginRewardDatas()[0]->ClaimReward();
    const RewardList left = Mgr().GetCanClaimRewards();
    EXPECT_FALSE(left.empty());

    const int mailsBefore = MailsWithRewards();
    Away(double(Mgr().GetCountdonw()) + 1);
    Play(1.5);
    EXPECT_FALSE(Mgr().HasActivity());
    EXPECT_TRUE(Vo().isEndTag);
    EXPECT_EQ(MailsWithRewards(), mailsBefore + 1);
    // Reaching an island is what starts the activity for a new player, so this gives it a chance
    // to start again. The play that follows outlasts the five seconds between looks at the date.
    Game::user->GotoNextStage();
    Play(6);
    EXPECT_FALSE(Mgr().HasActivity());
    EXPECT_EQ(MailsWithRewards(), mailsBefore + 1);
}

TEST_F(SevenLogin, TheLastRewardOfBothTracksEndsItAtOnceWithNothingToMail) {
    BootWith();
    Vo().loginDay = 7;
    // The chest is bought before the loop, as its gifts would otherwise be locked and their claims
    // refused.
    Mgr().BuyAdvReward();
    const int mailsBefore = MailsWithRewards();
    for (int day = 1; day <= 7; ++day) {
        for (auto& reward : Day(day).GetLoginRewardDatas()) EXPECT_TRUE(reward.ClaimReward());
    }
    // No time is played after the last claim, so the claim itself must end the activity.
    EXPECT_FALSE(Mgr().HasActivity());
    EXPECT_EQ(MailsWithRewards(), mailsBefore);
}

}  // namespace
