/*
 * Plays the card master's deals from a boot with plenty of diamonds and checks prices, the order
 * of rewards, the limits and what a saved record survives. A deal needs a chosen captain first and
 * a shuffle after it; cards are then turned by the id of their place, and a reset clears the table
 * for the next choice. The manager's own record tells which reward fell on which place, so the
 * tests read it beside the diamonds.
 */
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/card_master/activity_card_master_vo.h"
#include "config/activity_tables.h"
#include "support/game_test.h"

namespace {

// The captain's number as a card reward carries it in its param; the tests choose it by its
// zero-based place, 3.
constexpr int kChosenCaptain = 49;  // the fourth featured one

/// The tables' card master: a window that holds at the start, five featured S captains and a
/// deal of nine, four of them without a rate.
class CardMaster : public GameTest {
protected:
    void BootAt(int stage, ActivityCardMasterVo cardMaster = {}) {
        UserVo record;
        record.stage = stage;
        // A whole deal costs 100 + 8 * 200 = 1700, and fifteen first cards cost 1500, so no test
        // runs out of diamonds.
        record.diamond = 10000;
        record.activityCardMasterVo = cardMaster;
        Boot(record);
    }
    static ActivityCardMasterMgr& Mgr() { return *Game::activityCardMasterMgr; }
    static const ActivityCardMasterVo& Vo() { return Mgr().DataVo(); }
    static int Diamonds() { return Game::user->Data().diamond; }
    static void Deal(int featured = 3) {
        // Choosing has to succeed before the shuffle. A failed assertion here leaves only this
        // helper, and the test itself goes on.
        ASSERT_TRUE(Mgr().Choose(featured));
        Mgr().ShuffleCard();
    }
    // The id names a place on the table, not what lies there; the reward found at a place is known
    // only from the record once it is turned.
    static std::string Place(int i) { return Mgr().RewardDatas().at(i).GetDataCfg().id; }
};

TEST_F(CardMaster, TurnsEveryCardOfADealOnceAtHalfPriceFirst) {
    BootAt(6);
    ASSERT_TRUE(Mgr().HasActivity());
    Deal();
    EXPECT_FALSE(Mgr().IsCanShowResetPrompt());
    std::vector<int> costs;
    std::vector<int> rates;
    for (int i = 0; i < Mgr().GetTurnCardCountLimit(); ++i) {
        const int before = Diamonds();
        const auto won = Mgr().TurnAndGrant(Place(i));
        ASSERT_TRUE(won);
        // A prize in diamonds is paid at once and would hide part of the price, so it is added
        // back: a card for 200 that gives 50 lowers the purse by 150, and 150 + 50 is 200 again.
        costs.push_back(before - Diamonds() +
                        (won->reward.propType == PropType::Diamond ? int(won->reward.propNum) : 0));
        for (const auto& reward : Mgr().RewardDatas()) {
            // The record keeps only the index of the reward won, so its rate has to be looked up
            // among the rewards.
            if (Vo().rewardRecord.Find(Place(i))->index == reward.GetDataCfg().index) {
                rates.push_back(reward.GetDataCfg().rate > 0 ? 1 : 0);
            }
        }
        // The prompt is due while a deal is begun but not complete: after cards 1 to 8, and no
        // more after the ninth.
        EXPECT_EQ(Mgr().IsCanShowResetPrompt(), i < 8) << "after card " << i + 1;
    }
    EXPECT_EQ(costs, (std::vector<int>{100, 200, 200, 200, 200, 200, 200, 200, 200}));
    // Rewards without a rate come first.
    EXPECT_EQ(rates, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(Mgr().TurnAndGrant(Place(0))) << "a turned card stays turned";
    EXPECT_EQ(Vo().shuffleCardCount, 1);
    EXPECT_EQ(Vo().turnCardCount, 9);

    Mgr().Reset();
    Deal();
    const int before = Diamonds();
    Mgr().TurnAndGrant(Place(4));
    // An upper bound and not an exact price, since the prize may be diamonds that make the
    // difference smaller.
    EXPECT_LE(before - Diamonds(), 100) << "a new deal starts at half price";
}

TEST_F(CardMaster, PaysTheChosenCaptainAndCountsOnlyDealsThatWereTurned) {
    BootAt(6);
    Deal();
    Mgr().Reset();  // shuffled, never turned
    EXPECT_EQ(Vo().shuffleCardCount, 0);
    Deal(3);
    bool isCaptainWon = false;
    // Four turns are enough because the four rewards without a rate come first and the captain is
    // one of them.
    for (int i = 0; i < 4; ++i) {
        const auto won = Mgr().TurnAndGrant(Place(i));
        ASSERT_TRUE(won);
        if (won->reward.propType == PropType::Card) {
            EXPECT_EQ(won->reward.param, kChosenCaptain);
            isCaptainWon = true;
        }
    }
    EXPECT_TRUE(isCaptainWon) << "the chosen captain lies among the first four";
    EXPECT_EQ(Vo().shuffleCardCount, 1);
}

TEST_F(CardMaster, ATurnedCardIsPaidOnceAndOutlastsAKillStraightAfter) {
    // The earlier run leaves its final state in a file, where the second half of the test can read
    // it after the kill.
    const auto expected = folder.Path() / "expected";
    const auto state = [] {
        return std::to_string(Diamonds()) + " diamonds, " +
               std::to_string(Vo().rewardRecord.Count()) + " turned";
    };
    EarlierRun([&] {
        BootAt(6);
        Deal();
        Game::user->Save();  // as play does, so that only the turn's own save can keep it
        ASSERT_TRUE(Mgr().TurnAndGrant(Place(0)));
        WriteFileAtomically(expected, state());
        KillNow();
    });
    Boot();
    // A missing file reads as an empty text, which never equals the state, so the test then fails.
    EXPECT_EQ(state(), ReadFile(expected).value_or(""));
    EXPECT_FALSE(Mgr().TurnAndGrant(Place(0))) << "a turned card stays turned";
}

TEST_F(CardMaster, StopsDealingAfterFifteenDeals) {
    ActivityCardMasterVo record;
    BootAt(6);
    for (int deal = 0; deal < ActivityCardMasterMgr::ShuffleCardCountLimit; ++deal) {
        Deal();
        // One card has to be turned in each round, because a deal that is only shuffled does not
        // count towards the limit.
        Mgr().TurnAndGrant(Place(0));
        Mgr().Reset();
    }
    EXPECT_FALSE(Mgr().Choose(2));
    // The last reset cleared the choice, and the refused one did not set it again; -1 stands for
    // no choice.
    EXPECT_EQ(Mgr().ChooseIndex(), -1);
}

TEST_F(CardMaster, ARunThatTheTablesLackIsKeptWholeUntilItsRowReturns) {
    // The end lies a day after the start, so the run is still going and only its row is absent.
    const ActivityCardMasterVo saved{
        .id = "withdrawn", .endTime = kStartTime + 86400, .chooseIndex = 2, .turnCardCount = 4};
    EarlierRun([&] {
        BootAt(6, saved);
        EXPECT_FALSE(Mgr().HasActivity()) << "it rests without its row";
        Game::user->Save();
    });

    ReturnRunningRow<ActivityCardMasterCfgMgr>("withdrawn");
    Boot();
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Vo().id, "withdrawn");
    EXPECT_EQ(Vo().chooseIndex, 2);
    EXPECT_EQ(Vo().turnCardCount, 4);
}

TEST_F(CardMaster, WaitsForTheSixthIslandAndForgetsAnEndedRowThatLeftTheTable) {
    // Over by one second and without a row, so nothing of this record is worth keeping.
    BootAt(5, {.id = "no-such-window", .endTime = kStartTime - 1});
    EXPECT_FALSE(Mgr().HasActivity());
    Game::user->SetStage(6);
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_NE(Vo().id, "no-such-window");
    EXPECT_EQ(Mgr().ChooseCardDatas().size(), 5u);
}

}  // namespace
