// The server at moments where 32-bit seconds run out: its login answers, mails, arena seasons and
// days are told in full across 19 January 2038 and in 2100.

#include "server_fixture.h"

namespace {

constexpr int64_t kDay = Clock::kDay;

struct Moment {
    const char* name;
    int64_t time;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

// The first start is seven days short of 2^31, so the fourteen days played cross it halfway. The
// second is about 28.7 days short: the play itself stays below 2^31, yet the mail's expiry thirty
// days on, 2'147'592'000, lies past 2'147'483'648.
const Moment kMoments[] = {
    {"AWeekBefore2038Runs32BitsOut", (int64_t{1} << 31) - 7 * kDay},
    {"AMonthBeforeIt", 2'145'000'000},
    {"AfterIt", 2'150'000'000},
    {"In2100", 4'115'534'400},  // noon, 1 June 2100
};

class LongClock : public ServerFixture, public testing::WithParamInterface<Moment> {
protected:
    // ServerFixture's constructor runs first and sets its own start time, which this replaces
    // before the server starts. Season 2 begins at the very second season 1 ends, so no moment of
    // the fortnight falls between them.
    LongClock() {
        Clock::UseVirtual(Now());
        rules.seasons = {{1, Now() - kDay, Now() + kSeasonLength},
                         {2, Now() + kSeasonLength, Now() + 2 * kSeasonLength}};
        options.sendsWelcomeMail = true;
        Start();
    }
    static int64_t Now() { return GetParam().time; }
};

TEST_P(LongClock, AFortnightOfDaysMailsAndSeasons) {
    WirePlayer ann(url, "ann");
    const auto login = ann.Call<Login>("identifier: 'ann'");
    ASSERT_EQ(ann.code, OK);
    EXPECT_EQ(login.res().timestamp(), Now());
    ann.id = login.res().userid();
    ann.sessionId = login.res().sessionid();

    const auto welcome = ann.Call<MailLoad>().mails();
    ASSERT_EQ(welcome.size(), 1);
    EXPECT_EQ(welcome[0].time(), Now());
    EXPECT_EQ(welcome[0].expiredts(), Now() + 30 * kDay);
    EXPECT_EQ(ann.Call<ArenaLoad>().endtime(), Now() + kSeasonLength);

    for (int day = 1; day <= 14; ++day) {
        PlayOn(kDay, {&ann});
        // Each round moves the clock by exactly one day, so the time of day stays that of the
        // start. The expected reset is therefore the UTC midnight that opened the starting day,
        // plus `day` whole days.
        EXPECT_EQ(ann.Call<FriendLoad>().lastresettime(),
                  Clock::UtcDayNumber(Now()) * kDay + day * kDay)
            << "day " << day;
        EXPECT_EQ(ann.Call<MailLoad>().mails_size(), 1) << "day " << day;
    }
    const std::string ids = fmt::format("ids: {}", welcome[0].id());
    ann.Call<MailRead>(ids);
    ann.Call<MailClaim>(ids);
    EXPECT_EQ(ann.Call<MailLoad>().mails(0).status(), 2);
    const ArenaLoad::Down season = ann.Call<ArenaLoad>();
    EXPECT_EQ(season.seasonid(), 2);
    EXPECT_EQ(season.endtime(), Now() + 2 * kSeasonLength);
    EXPECT_EQ(ann.code, OK);
}

INSTANTIATE_TEST_SUITE_P(Moments, LongClock, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
