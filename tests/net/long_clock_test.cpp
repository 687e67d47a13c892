// The game against a server of its own, at moments where 32-bit seconds have run out or are about
// to: a week before 19 January 2038, just before and after it, and in 2100.

#include <atomic>

#include "net/mail/mail_mgr.h"
#include "net_fixture.h"
#include "shell/tools.h"
#include "shop/sign_in/sign_in_mgr.h"

namespace {

constexpr int64_t kDay = Clock::kDay;
/// The first second past 32 bits.
constexpr int64_t kPast32Bits = int64_t{1} << 31;

struct Moment {
    const char* name;
    int64_t time;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

const Moment kMoments[] = {
    {"AWeekBefore2038Runs32BitsOut", kPast32Bits - 7 * kDay},
    {"AMonthBeforeIt", 2'145'000'000},
    {"AfterIt", 2'150'000'000},
    {"In2100", 4'115'534'400},  // noon, 1 June 2100
};

std::string NameOf(const testing::TestParamInfo<Moment>& info) {
    return info.param.name;
}

class WelcomeMail : public NetFixture, public testing::WithParamInterface<Moment> {
protected:
    WelcomeMail() {
        Clock::UseVirtual(GetParam().time);
        host.options.sendsWelcomeMail = true;
        host.Start();
        options.serverUrl = host.url;
    }
};

TEST_P(WelcomeMail, ArrivesForAMonthAndPays) {
    MailVo saved;
    MailMgr mails;
    mails.Init(saved);
    Http::Settle();
    ASSERT_EQ(mails.GetAllMails().size(), 1u);
    const auto welcome = mails.GetAllMails().at(0);
    EXPECT_EQ(welcome->expiredTs - welcome->time, 30 * kDay);
    EXPECT_GE(welcome->time, GetParam().time);
    ASSERT_TRUE(welcome->CanClaim());

    const int before = Game::user->AdCounter();
    mails.ClaimMail(this, welcome);
    Http::Settle();
    EXPECT_EQ(Game::user->AdCounter(), before + 100);
    EXPECT_EQ(welcome->state, MailState::Claimed);
}

INSTANTIATE_TEST_SUITE_P(LongClock, WelcomeMail, testing::ValuesIn(kMoments), NameOf);

/// A game whose server is elsewhere goes by the server's clock, which runs on from its login
/// answer, and counts a new sign-in day at each of the server's midnights.
class DistantServer : public GameTest, public testing::WithParamInterface<Moment> {};

TEST_P(DistantServer, CountsEachDayAwayAsASignInDay) {
    static std::atomic<int64_t> serverNow;
    serverNow = GetParam().time;
    TestServer server;
    server.options.clock = [] { return serverNow.load(); };
    server.Start();
    options.offline = false;
    options.serverUrl = server.url;
    // The device's clock is hours behind, which the server's answer puts right.
    Clock::UseVirtual(GetParam().time - 6 * Clock::kHour);
    UserVo record;
    record.stage = 5;
    record.signInVo = {.curId = SignInMgr::defaultSignInId, .day = 2};
    record.lastSavedTime = GetParam().time - kDay;
    Boot(record);
    EXPECT_GE(Tools::GetSystemTimeInSeconds(), GetParam().time);
    EXPECT_LT(Tools::GetSystemTimeInSeconds(), GetParam().time + Clock::kMinute);

    for (int day = 1; day <= 14; ++day) {
        Game::signInMgr->ClaimReward();
        serverNow += kDay;
        Away(kDay);
        EXPECT_EQ(Game::signInMgr->GetCanClaimDayNum(), 1) << "day " << day;
    }
    EXPECT_EQ(Clock::UtcDayNumber(Tools::GetSystemTimeInSeconds()),
              Clock::UtcDayNumber(GetParam().time) + 14);
}

INSTANTIATE_TEST_SUITE_P(LongClock, DistantServer, testing::ValuesIn(kMoments), NameOf);

}  // namespace
