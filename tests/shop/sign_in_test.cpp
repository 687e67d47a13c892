#include "app/user_vo.h"
#include "base/clock.h"
#include "config/shop_tables.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "support/game_test.h"

namespace {

class SignIn : public GameTest {
protected:
    void BootAt(int day, int claimable, int calendar = SignInMgr::defaultSignInId) {
        UserVo record;
        record.stage = 5;
        record.signInVo.curId = calendar;
        record.signInVo.day = day;
        record.signInVo.canClaimDayNum = claimable;
        Boot(record);
    }
    static SignInMgr& Calendar() { return *Game::signInMgr; }
};

TEST_F(SignIn, BeginsWithOneDayWhenItsStageIsReached) {
    Boot();
    Away(3 * Clock::kDay);
    EXPECT_TRUE(Calendar().ClaimReward().empty());

    Game::user->SetStage(5);
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 1);
    EXPECT_FALSE(Calendar().ClaimReward().empty());
    EXPECT_TRUE(Calendar().ClaimReward().empty());
    EXPECT_EQ(Calendar().GetCurDay(), 2);
}

TEST_F(SignIn, MidnightCountsOnceWhetherItIsHitOrMissed) {
    BootAt(2, 0);
    Clock::Advance(static_cast<double>(Calendar().CountDonw()));
    for (int i = 0; i < 3; ++i) Calendar().CalcSignIn();
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 1);

    Clock::Advance(Clock::kDay + 5);
    Play(1.1);
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 2);

    // A save that comes before the tick moves the stamp that the next start counts from.
    Clock::Advance(Clock::kDay);
    Game::user->Save();
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 3);

    Clock::Advance(-5.0 * Clock::kDay);
    Play(1.1);
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 3);
}

TEST_F(SignIn, YearsAwayCountNoMoreDaysThanTheCalendarHasLeft) {
    BootAt(3, 0);
    Away(4033.0 * Clock::kDay);
    EXPECT_EQ(Game::user->Data().signInVo.canClaimDayNum, SignInMgr::MaxSignInDay - 2);
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), SignInMgr::MaxSignInDay - 2);
}

/// Past 2038 too, and once the tables' windows have all closed, when the calendar whose window
/// closed last goes on: the first calendar is a newcomer's and never comes again.
class SignInAt : public SignIn, public testing::WithParamInterface<int64_t> {};

TEST_P(SignInAt, AFinishedCalendarIsReplacedTheNextDay) {
    Clock::UseVirtual(GetParam());
    BootAt(27, 9);
    int weeksFinished = 0;
    Calendar().On(SignInMgr::Event::WeekClaimFinished, Owner::Process(), [&] { ++weeksFinished; });
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 2);
    Calendar().ClaimReward();
    EXPECT_EQ(weeksFinished, 0);
    Calendar().ClaimReward();
    EXPECT_EQ(weeksFinished, 1);

    Away(Clock::kHour);
    EXPECT_TRUE(Calendar().IsAllSignIn());
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 0);

    Away(Clock::kDay);
    EXPECT_EQ(Calendar().GetCurDay(), 1);
    EXPECT_EQ(Calendar().GetCanClaimDayNum(), 1);
    EXPECT_NE(Game::user->SignInVo().curId, SignInMgr::defaultSignInId);
    EXPECT_TRUE(SignInCfgMgr::Instance().GetDataByID(Game::user->SignInVo().curId));
}

// Noon of 4 January 2027, a moment past 32 bits, and 2120, after the last window.
INSTANTIATE_TEST_SUITE_P(Moments, SignInAt,
                         testing::Values(int64_t{1'799'064'000}, int64_t{2'150'000'000},
                                         int64_t{4'733'510'400}),
                         [](const auto& info) {
                             return fmt::format("Year{}", Clock::Utc(info.param).year);
                         });

/// A moment, and the calendar that follows a finished one then.
struct Follower {
    const char* name;
    int year, month, day;
    int calendar;

    friend void PrintTo(const Follower& follower, std::ostream* out) { *out << follower.name; }
};

/// Calendars of a later download, after the tables' own, whose windows close out of row order:
/// the one that closes last stands between one that closed before it and one inside its window.
class SignInAmong : public SignIn, public testing::WithParamInterface<Follower> {
protected:
    static constexpr int kClosesFirst = 901, kClosesLast = 902, kInsideIt = 903;

    static void AddCalendars() {
        FillTablesEarly();
        const auto add = [](int id, int64_t start, int64_t end) {
            SignInCfg row = *SignInCfgMgr::Instance().GetDataByID(SignInMgr::defaultSignInId);
            row.ID = id;
            row.startTime = start;
            row.endTime = end - 1;
            SignInCfgMgr::Instance().Add(row);
        };
        add(kClosesFirst, Clock::FromUtcDate(2110, 1, 1), Clock::FromUtcDate(2111, 1, 1));
        add(kClosesLast, Clock::FromUtcDate(2111, 1, 1), Clock::FromUtcDate(2114, 1, 1));
        add(kInsideIt, Clock::FromUtcDate(2112, 6, 1), Clock::FromUtcDate(2113, 1, 1));
    }
};

TEST_P(SignInAmong, AFinishedCalendarIsFollowedByTheOneOnOffer) {
    const Follower& follower = GetParam();
    const int64_t noon =
        Clock::FromUtcDate(follower.year, follower.month, follower.day) + 12 * Clock::kHour;
    Clock::UseVirtual(noon);
    AddCalendars();
    UserVo record;
    record.stage = 5;
    record.signInVo.curId = SignInMgr::defaultSignInId;
    record.signInVo.day = SignInMgr::MaxSignInDay + 1;
    record.signInVo.lastSignInTime = noon - Clock::kDay;
    Boot(record);
    EXPECT_EQ(Game::user->SignInVo().curId, follower.calendar);
    EXPECT_EQ(Calendar().GetCurDay(), 1);
}

// Where windows overlap the later row wins, an open window wins over any that has closed, and
// once all have closed the one that closed last goes on, whatever its row.
INSTANTIATE_TEST_SUITE_P(Windows, SignInAmong,
                         testing::Values(Follower{"OneOpenAfterOneClosed", 2111, 6, 15, 902},
                                         Follower{"TwoOpen", 2112, 9, 15, 903},
                                         Follower{"OneOpenAfterALaterRowClosed", 2113, 6, 15, 902},
                                         Follower{"AllClosed", 2120, 6, 15, 902}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignIn, ACalendarThatTheTablesLackIsKeptWithItsDaysUntilItsRowReturns) {
    constexpr int kWithdrawn = 9999;
    EarlierRun([this] {
        BootAt(12, 2, kWithdrawn);
        EXPECT_FALSE(Calendar().IsUnLockSignIn());
        EXPECT_TRUE(Calendar().ClaimReward().empty());
        Game::user->Save();
    });

    FillTablesEarly();
    SignInCfg returned = *SignInCfgMgr::Instance().GetDataByID(SignInMgr::defaultSignInId);
    returned.ID = kWithdrawn;
    SignInCfgMgr::Instance().Add(returned);
    Boot();
    EXPECT_EQ(Game::user->SignInVo().curId, kWithdrawn);
    EXPECT_EQ(Calendar().GetCurDay(), 12);
    EXPECT_GE(Calendar().GetCanClaimDayNum(), 2);
    EXPECT_FALSE(Calendar().ClaimReward().empty());
    EXPECT_EQ(Calendar().GetCurDay(), 13);
}

}  // namespace
