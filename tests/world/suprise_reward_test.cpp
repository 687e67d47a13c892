/*
 * Boots a game in its tests and follows surprise gifts from the roll to the claim, checking the
 * unlock island, the waits, the daily limits, the odds and the payments. A gift that is out blocks
 * the next roll until it is claimed, hidden or lost with its carrier. Claims are counted in the
 * record last handed to Init, so filling up a kind changes the later rolls of the same game. Game
 * time moves on through Play, PlayUntil and Away, so states that need time are checked after one
 * of these.
 */
#include "world/surprise/suprise_reward_mgr.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/camera.h"
#include "islands/island_mgr.h"
#include "support/game_test.h"
#include "support/odds.h"
#include "world/surprise/carriers.h"
#include "world/surprise/suprise_reward_vo.h"

namespace {

using enum SupriseRewardType;

/// A booted game on the first island that has surprise gifts.
struct Surprise : GameTest {
    // Must run before a test touches Game::user or the manager, since both are used from the
    // booted game.
    SupriseRewardMgr& Enter(int stage = SupriseRewardMgr::UnLockStage) {
        UserVo record;
        record.stage = stage;
        Boot(record);
        return *Game::supriseRewardMgr;
    }

    // Adds to the counts of the record in use without paying a reward or needing a gift to be out.
    static void FillUp(SupriseRewardMgr& surprise, SupriseRewardType type, int count) {
        for (int i = 0; i < count; ++i) surprise.AddRecordRewardCount(type);
    }

    /// Plays until a gift comes, at most as long as the longest wait between two.
    static bool WaitForGift(SupriseRewardMgr& surprise) {
        // The two spare seconds let the roll happen after a full interval. The result is false if
        // no gift came in that time.
        return PlayUntil([&] { return surprise.IsCanShowSupriseReward(); },
                         SupriseRewardMgr::RewardIntervalSec + 2);
    }
};

}  // namespace

TEST_F(Surprise, NothingComesBeforeTheSeventhIsland) {
    SupriseRewardMgr& surprise = Enter(SupriseRewardMgr::UnLockStage - 1);
    EXPECT_FALSE(surprise.IsOpenFunc());
    // Three full intervals give a gift several chances to come, so one late roll cannot make the
    // test pass.
    Play(3 * SupriseRewardMgr::RewardIntervalSec);
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
}

TEST_F(Surprise, AGiftComesEveryMinuteWithoutOneOutAndItsCarrierRuns) {
    SupriseRewardMgr& surprise = Enter();
    ASSERT_TRUE(WaitForGift(surprise));
    // The kind is left to chance here, so the test looks for whichever carrier belongs to it: the
    // carriage for coins, the flying boat for the rest.
    if (surprise.GetSupriseRewardType() == Coins) {
        ASSERT_TRUE(Carriage::Find());
        EXPECT_TRUE(Carriage::Find()->IsRunning());
    } else {
        EXPECT_TRUE(FlyBoart::IsShowing());
        EXPECT_TRUE(surprise.GetRewardData().has_value());
    }
    // One at a time: while it is out, no other roll comes.
    const SupriseRewardType out = surprise.GetSupriseRewardType();
    Play(10);
    EXPECT_EQ(surprise.GetSupriseRewardType(), out);

    surprise.HideSupriseReward();
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
    EXPECT_FALSE(FlyBoart::IsShowing());
    if (Carriage* carriage = Carriage::Find()) {
        EXPECT_FALSE(carriage->IsRunning());
    }
}

TEST_F(Surprise, TheRollSkipsTheKindsAtTheirDailyLimits) {
    SupriseRewardMgr& surprise = Enter();
    FillUp(surprise, Rum, SupriseRewardMgr::RumLimit);
    FillUp(surprise, SkillPoint, SupriseRewardMgr::SkillPointLimit);
    // Twenty rolls rule out luck: with the weights 3, 2 and 5, ignored limits would give twenty
    // Coins in a row with a chance of 0.3 to the power 20, about 3.5e-11.
    for (int roll = 0; roll < 20; ++roll) EXPECT_EQ(surprise.RandomSupriseRewardType(), Coins);
    EXPECT_EQ(surprise.GetRemainingCount(Rum), 0);
    EXPECT_EQ(surprise.GetRemainingCount(Coins), SupriseRewardMgr::CoinsLimit);

    FillUp(surprise, Coins, SupriseRewardMgr::CoinsLimit);
    // With all three kinds full the roll has nothing left and gives None, and the timed roll sends
    // nothing out either.
    EXPECT_EQ(surprise.RandomSupriseRewardType(), None);
    Play(2 * SupriseRewardMgr::RewardIntervalSec);
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
}

TEST_F(Surprise, TheRollBringsEachKindAsOftenAsItsWeightAmongThoseLeft) {
    SupriseRewardMgr& surprise = Enter();
    // The weights add up to 10, so Coins should come in 30% of rolls, Rum in 20% and SkillPoint in
    // 50%. HighValue is listed with 0 because this roll must not bring it.
    std::map<SupriseRewardType, double> kinds = {
        {Coins, 3}, {Rum, 2}, {SkillPoint, 5}, {HighValue, 0}};
    ExpectOdds([&] { return surprise.RandomSupriseRewardType(); }, kinds);
    // An event's boat: coins and rum alone.
    ExpectOdds([&] { return surprise.RandomSupriseRewardTypeByEvent(); },
               std::map<SupriseRewardType, double>{{Coins, 3}, {Rum, 2}});

    // A full kind leaves the total as well: without Rum the odds become 3/8 for Coins and 5/8 for
    // SkillPoint. This comes last, as the counts stay filled for the rest of the test.
    FillUp(surprise, Rum, SupriseRewardMgr::RumLimit);
    kinds[Rum] = 0;
    ExpectOdds([&] { return surprise.RandomSupriseRewardType(); }, kinds);
}

TEST_F(Surprise, ADirectCarriageTapPaysAtLeastTheFloorAndCountsNothing) {
    SupriseRewardMgr& surprise = Enter();
    const BigDouble before = Game::user->Coin();
    EXPECT_GE(surprise.GetCarriageReward().propNum, SupriseRewardMgr::defautReward.propNum);
    surprise.CollectCarriageRewards();
    EXPECT_GE((Game::user->Coin() - before).ToDouble(), SupriseRewardMgr::defautReward.propNum);
    // Unlike ClaimCarriage, which takes one off the day's coins, this direct payment leaves the
    // full limit.
    EXPECT_EQ(surprise.GetRemainingCount(Coins), SupriseRewardMgr::CoinsLimit);
}

TEST_F(Surprise, AnotherRecordKeepsItsOwnCountsWhichClearAtMidnight) {
    SupriseRewardMgr& surprise = Enter();
    FillUp(surprise, Rum, 3);
    SupriseRewardVo eventRecord;
    // The manager writes into the very object passed here, as the count of 1 in eventRecord shows
    // below. The user's own record is put back before this local one goes out of scope.
    surprise.Init(eventRecord);
    EXPECT_EQ(surprise.GetRemainingCount(Rum), SupriseRewardMgr::RumLimit);
    FillUp(surprise, Rum, 1);
    surprise.Init(Game::user->SupriseRewardVo());
    EXPECT_EQ(surprise.GetRemainingCount(Rum), SupriseRewardMgr::RumLimit - 3);
    EXPECT_EQ(eventRecord.dictDailyTimeCounters.Get(int(Rum))->Count(), 1);

    // A kind's first claim of the day makes its counter, which clears at midnight in play too.
    FillUp(surprise, SkillPoint, 1);
    // With a day of 86400 seconds, a clock at 82800 leaves 3600 to wait. Exactly at midnight this
    // gives a whole day, not 0.
    const int64_t untilMidnight = Clock::kDay - Clock::NowSeconds() % Clock::kDay;
    Away(double(untilMidnight));
    Play(2);
    EXPECT_EQ(surprise.GetRemainingCount(SkillPoint), SupriseRewardMgr::SkillPointLimit);
    EXPECT_EQ(surprise.GetRemainingCount(Rum), SupriseRewardMgr::RumLimit);
}

TEST_F(Surprise, AGiftNeverOutlivesAnIslandSwitch) {
    SupriseRewardMgr& surprise = Enter();
    ASSERT_TRUE(WaitForGift(surprise));
    Game::islandMgr->GotoNormalStage(false);
    // The switch may take a moment, so up to five seconds are allowed. The expectation below
    // decides, whether or not the wait ran out.
    PlayUntil([&] { return !surprise.IsCanShowSupriseReward(); }, 5);
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
}

TEST_F(Surprise, ACarriageWithoutARoadTakesItsGiftBack) {
    SupriseRewardMgr& surprise = Enter();
    // With the other two kinds full the roll can bring Coins alone, so the carrier is sure to be
    // the carriage.
    FillUp(surprise, Rum, SupriseRewardMgr::RumLimit);
    FillUp(surprise, SkillPoint, SupriseRewardMgr::SkillPointLimit);
    Carriage::ClearPaths();
    surprise.CheckNoramlStage();
    // Otherwise the gift would stay out for ever, and block every later roll.
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
}

TEST_F(Surprise, ASupplyCrateCrossesTheViewCornerToCornerAndThenTakesItsGiftAway) {
    SupriseRewardMgr& surprise = Enter();
    surprise.SendOut(Rum);
    // The boat is put away so that the crate is the one carrier left. The gift outlasts this, as
    // the check at halfway shows.
    FlyBoart::Hide();
    SupriseRewardSupply* crate = SupriseRewardSupply::CreateSupriseRewardSupply("SupplyCrate");
    ASSERT_TRUE(crate);
    // A second call with the same name returns the crate already made, and an unknown name gives
    // null.
    EXPECT_EQ(SupriseRewardSupply::CreateSupriseRewardSupply("SupplyCrate"), crate);
    EXPECT_FALSE(SupriseRewardSupply::CreateSupriseRewardSupply("NoSuchCrate"));

    const Rect view = Camera::Main()->VisibleRect();
    crate->Appear();
    EXPECT_EQ(crate->GetNode()->WorldPosition(), view.min);
    Play(SupriseRewardSupply::kCrossingSeconds / 2);
    const Vec2 halfway = crate->GetNode()->WorldPosition();
    EXPECT_NEAR(halfway.x, (view.min.x + view.max.x) / 2, 0.2f);
    EXPECT_NEAR(halfway.y, (view.min.y + view.max.y) / 2, 0.2f);
    EXPECT_TRUE(surprise.IsCanShowSupriseReward());
    // The extra second lets the crossing finish and the crate clean up after itself.
    Play(SupriseRewardSupply::kCrossingSeconds / 2 + 1);
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
    EXPECT_FALSE(crate->GetNode()->IsActiveSelf());
}

TEST_F(Surprise, TheDialogsClaimsPayTheirMultiplesAndCountOneGift) {
    SupriseRewardMgr& surprise = Enter();
    surprise.SendOut(Coins);
    // The plain amount is read before the claim, as the base for the tenfold payment.
    const double plain = surprise.GetCarriageReward().propNum;
    const BigDouble coins = Game::user->Coin();
    EXPECT_DOUBLE_EQ(surprise.ClaimCarriage(true)->propNum, 10 * plain);
    EXPECT_NEAR((Game::user->Coin() - coins).ToDouble(), 10 * plain, plain * 1e-9);
    EXPECT_EQ(surprise.GetRemainingCount(Coins), SupriseRewardMgr::CoinsLimit - 1);
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());

    surprise.SendOut(Rum);
    // A copy, because the same box is used for two claims and the successful one takes the gift
    // away.
    const RewardData box = *surprise.GetRewardData();
    // Brings the balance to exactly 5 whatever it was: from 30 it adds -25. Tripling rum costs 10,
    // so 5 is too few, and the 10 added later make 15, of which the claim leaves 5.
    Game::user->AddDiamond(5 - Game::user->AdCounter(), "test");
    // Too few diamonds: the gift stays out and nothing is spent.
    EXPECT_FALSE(surprise.ClaimBox(box, Rum, true));
    EXPECT_TRUE(surprise.IsCanShowSupriseReward());
    EXPECT_EQ(Game::user->AdCounter(), 5);
    Game::user->AddDiamond(10, "test");
    const auto paid = surprise.ClaimBox(box, Rum, true);
    ASSERT_TRUE(paid);
    EXPECT_DOUBLE_EQ(paid->propNum, 3 * box.propNum);
    EXPECT_EQ(Game::user->AdCounter(), 5);
    EXPECT_EQ(surprise.GetRemainingCount(Rum), SupriseRewardMgr::RumLimit - 1);
    EXPECT_FALSE(surprise.IsCanShowSupriseReward());
}

TEST_F(Surprise, ABoxForDiamondsPaysAndCostsByItsKind) {
    Enter();
    const RewardData rum(PropType::Rum, 100.0);
    const RewardData tickets(PropType::PremiumRecruitTicket, 1.0);
    // The multiple and price follow from both the box and the gift's type: rum is tripled as a Rum
    // gift but paid once as HighValue, even for a VIP. Tickets are tripled for a VIP alone.
    struct Case {
        RewardData box;
        SupriseRewardType type;
        bool isVip;
        int multiple, diamonds;
    } cases[] = {{rum, Rum, false, 3, 10},
                 {RewardData(PropType::TalentPoint, 5.0), SkillPoint, false, 2, 20},
                 {tickets, HighValue, false, 1, 10},
                 {tickets, HighValue, true, 3, 10},
                 {rum, HighValue, true, 1, 10}};
    for (const Case& c : cases) {
        // Set anew for each case, since the cases share one user and the flag would carry over.
        Game::user->Data().vip.isGmOpen = c.isVip;
        const auto claim = SupriseRewardMgr::DiamondClaimOf(c.box, c.type);
        EXPECT_EQ(claim.multiple, c.multiple) << static_cast<int>(c.type) << c.isVip;
        EXPECT_EQ(claim.diamonds, c.diamonds) << static_cast<int>(c.type) << c.isVip;
    }
}
