/*
 * Drives the growth fund through its two phases: opening by island and building, buying,
 * collecting diamonds row by row, and closing. The tests call the start and end checks directly
 * with the island they need, so most cases work without playing through islands. Whether a phase
 * is bought, its number and its collected rows live in the user's record, which the tests replace
 * or read back after a new boot.
 */
#include "activities/growth_fund/grouth_diamon_mgr.h"

#include <unistd.h>

#include "activities/growth_fund/grouth_diamon_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

class GrowthFund : public GameTest {
protected:
    void BootAt(int stage, GrouthDiamonVo fund = {}) {
        UserVo record;
        record.stage = stage;
        record.grouthDiamonVo = fund;
        Boot(record);
    }
    static GrouthDiamonMgr& Fund() { return *Game::grouthDiamonMgr; }
    static GrouthDiamonVo& Vo() { return Game::user->GrouthDiamonVo(); }
};

TEST_F(GrowthFund, OpensOnTheFifthIslandOnlyFromItsFifthBuilding) {
    BootAt(5);
    EXPECT_FALSE(Fund().IsActive());
    // The arguments give the island and the building reached. With false as the last one an
    // opening also shows the dialog; the cases of the next test pass true, and it stays shut.
    Fund().CheckActiveStart(5, 4, false);
    EXPECT_FALSE(Fund().IsActive());
    Fund().CheckActiveStart(5, 5, false);
    EXPECT_TRUE(Fund().IsActive());
    EXPECT_EQ(Vo().endTime, Clock::NowSeconds() + GrouthDiamonMgr::PhaseSeconds);
    EXPECT_TRUE(UIPage::IsOpen("GrouthDiamonDialog"));
}

TEST_F(GrowthFund, FurtherOnAPhaseOpensAtAnyUnlockOrStartWithinItsRange) {
    struct Case {
        int stage;
        GrouthDiamonVo fund;
        bool isOpen;
        int index;
    };
    const GrouthDiamonVo boughtFirst{.isBuyed = true, .index = 1, .collectedIds = {1, 2}};
    const GrouthDiamonVo boughtSecond{.isBuyed = true, .index = 2};
    // Island 30 still opens the first phase, 31 brings the second to a player who bought the
    // first, and at 61 nothing opens.
    const Case cases[] = {
        {6, {}, true, 1},
        {30, {}, true, 1},
        {12, boughtFirst, false, 1},  // a bought first phase never opens again
        {31, boughtFirst, true, 2},   // the second one starts afresh
        {45, boughtSecond, false, 2},
        {61, {}, false, 1},
    };
    // Island 5 alone opens nothing, so no phase is running before the first case.
    BootAt(5);
    for (const Case& c : cases) {
        // The whole record is replaced, so that no case depends on the one before it.
        Vo() = c.fund;
        Fund().CheckActiveStart(c.stage, 1, true);
        EXPECT_EQ(Fund().IsActive(), c.isOpen) << "island " << c.stage;
        EXPECT_EQ(Fund().GetIndex(), c.index) << "island " << c.stage;
        if (c.index == 2 && c.isOpen) {
            // The first phase was bought with rows 1 and 2 collected; kept over, these would give
            // the second phase away and block its rows.
            EXPECT_FALSE(Fund().IsBuyed());
            EXPECT_TRUE(Vo().collectedIds.empty());
        }
    }
    EXPECT_FALSE(UIPage::IsOpen("GrouthDiamonDialog"));
}

TEST_F(GrowthFund, PaysEachReachedRowOnceAndOnlyOnceBought) {
    BootAt(9);
    const int diamonds = Game::user->Data().diamond;
    // Collecting returns the diamonds paid, and 0 stands for a refusal.
    EXPECT_EQ(Fund().Collect(1), 0);  // not bought yet
    // Rows count as soon as their island is reached, bought or not: on island 9 these are rows 1
    // to 3.
    EXPECT_EQ(Fund().GetCanCollectCount(), 3);
    Fund().MarkBuyed();
    EXPECT_EQ(Fund().Collect(1), 700);
    EXPECT_EQ(Fund().Collect(1), 0);
    EXPECT_EQ(Fund().Collect(4), 0);  // island 12 is still ahead
    EXPECT_EQ(Fund().Collect(3), 900);
    EXPECT_EQ(Game::user->Data().diamond, diamonds + 1600);
    // Rows 1 and 3 are paid, which leaves row 2.
    EXPECT_EQ(Fund().GetCanCollectCount(), 1);
}

TEST_F(GrowthFund, ARowsPayOutlastsAKillAndIsNotPaidAgain) {
    const auto expected = folder.Path() / "expected_diamonds";
    EarlierRun([&] {
        BootAt(9);
        Fund().MarkBuyed();
        ASSERT_EQ(Fund().Collect(1), 700);
        // The amount goes through a file so that the part after the kill has something to compare
        // the saved diamonds with.
        WriteFileAtomically(expected, std::to_string(Game::user->Data().diamond));
        // Killed at once: no quit, and no save but the collect's own.
        KillNow();
    });
    Boot();
    EXPECT_EQ(std::to_string(Game::user->Data().diamond), ReadFile(expected).value_or(""));
    EXPECT_TRUE(Fund().IsCollected(1));
    EXPECT_EQ(Fund().Collect(1), 0);
}

TEST_F(GrowthFund, ClosesWhenEveryRowIsCollectedOrItsDaysRunOut) {
    BootAt(30);
    Fund().MarkBuyed();
    // Eight of the nine rows, all within reach on island 30, so one is still open and the phase
    // must go on.
    for (int id = 1; id <= 8; ++id) Fund().Collect(id);
    Fund().CheckActiveEnd();
    EXPECT_TRUE(Fund().IsActive());
    Fund().Collect(9);
    // Collecting the last row is followed by the check, which is what closes the phase.
    Fund().CheckActiveEnd();
    EXPECT_FALSE(Fund().IsActive());
}

TEST_F(GrowthFund, AnUnboughtPhaseRunsOutAndOpensAgainAtTheNextStart) {
    BootAt(20);  // opened as the game started
    ASSERT_TRUE(Fund().IsActive());
    // One minute past the phase's length, and the fund was never bought.
    Away(GrouthDiamonMgr::PhaseSeconds + 60);
    Play(1);  // the side bar's entry asks every frame
    EXPECT_FALSE(Fund().IsActive());
    Fund().CheckActiveStart(20, 3, true);
    EXPECT_TRUE(Fund().IsActive());
    // The phase that opens again gets its full length, not what was left of the old one.
    EXPECT_EQ(Fund().ActivityLeftTimeInSeconds(), GrouthDiamonMgr::PhaseSeconds);
}

}  // namespace
