#include "shell/trusted_time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "activities/seven_login/activity_seven_login_mgr.h"
#include "base/clock.h"
#include "base/files.h"
#include "net/proto/envelope.h"
#include "net/proto/friend.pb.h"
#include "rewards/recruit/recruit.h"
#include "rewards/recruit/recruit_mgr.h"
#include "shell/tools.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/game_test.h"
#include "support/scripted_server.h"
#include "support/test_server.h"
#include "support/wire_player.h"

namespace {

constexpr int64_t kMonday = 1'799'064'000;  // noon UTC, 4 January 2027
constexpr int64_t kDay = Clock::kDay;

struct TrustedTimeTest : testing::Test {
    void SetUp() override {
        TrustedTime::Forget();
        Clock::UseVirtual(kMonday);
    }
    void TearDown() override { TrustedTime::Forget(); }
};

TEST_F(TrustedTimeTest, AClockSetBackStandsStillUntilItPassesTheLatestTimeSeen) {
    TrustedTime::KeepFrom(kMonday + kDay);  // the last save was made a day ahead
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday + kDay);
    Clock::Advance(2 * kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday + 2 * kDay);
    Clock::Advance(-5 * kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday + 2 * kDay);
}

TEST_F(TrustedTimeTest, ADistantServersTimeDecidesAndRunsOnWhateverTheDeviceSays) {
    TrustedTime::TakeServerTimes(true);
    TrustedTime::HearServer(kMonday - 10 * kDay);
    TrustedTime::KeepFrom(kMonday + 20 * kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday - 10 * kDay);

    Clock::Advance(60);
    Clock::UseVirtual(kMonday + 30 * kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday - 10 * kDay + 60);
    // A later login only corrects the drift forward.
    TrustedTime::HearServer(kMonday - 11 * kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday - 10 * kDay + 60);
}

// While the server is out of reach, the time runs on from the record's stamp whatever the device
// says; an answer in mid-play then brings the absence, and one behind the record moves nothing.
TEST_F(TrustedTimeTest, AGameBoundToAServerOutOfReachRunsOnFromItsStampAlone) {
    TrustedTime::TakeServerTimes(true);
    TrustedTime::KeepFrom(kMonday);
    Clock::UseVirtual(kMonday + 365 * kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday);
    Clock::Advance(60);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday + 60);

    TrustedTime::HearServer(kMonday + kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday + kDay);

    // A record saved ahead of the server, by an older version or a clock ahead at its very start.
    TrustedTime::Forget();
    TrustedTime::TakeServerTimes(true);
    TrustedTime::KeepFrom(kMonday + 20 * kDay);
    TrustedTime::HearServer(kMonday);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday + 20 * kDay);
}

// A server's time is believed near the device's clock, a month behind it to a day ahead, and in
// mid-play as near to the game's time; otherwise the game goes by its stamp as if the server were
// out of reach.
TEST_F(TrustedTimeTest, AServersTimeIsBelievedOnlyNearTheDevicesClockOrTheRecords) {
    constexpr int64_t kLast32Bits = 2'147'483'647;
    const struct {
        const char* what;
        int64_t device, stamp, server, expected;
    } cases[] = {
        {"the end of 32 bits", kMonday, kMonday - kDay, kLast32Bits, kMonday - kDay},
        {"a device set ahead", kMonday, kMonday - kDay, kMonday - 20 * kDay, kMonday - 20 * kDay},
        {"a server far behind", kMonday, kMonday - kDay, kMonday - 40 * kDay, kMonday - kDay},
        {"two days ahead of both", kMonday, kMonday, kMonday + 2 * kDay, kMonday},
        // Nothing vouches for the server here, as the record may be its own copy.
        {"a device set far back", kMonday - 400 * kDay, kMonday, kMonday + 600, kMonday},
        {"past 2038, honestly", 2'150'000'000, 2'149'990'000, 2'150'000'030, 2'150'000'030},
    };
    for (const auto& [what, device, stamp, server, expected] : cases) {
        TrustedTime::Forget();
        Clock::UseVirtual(device);
        TrustedTime::TakeServerTimes(true);
        TrustedTime::HearServer(server);
        TrustedTime::KeepFrom(stamp);
        EXPECT_EQ(TrustedTime::NowSeconds(), expected) << what;
        // Nor is a login in mid-play that the time the game goes by cannot vouch for.
        TrustedTime::HearServer(kLast32Bits);
        EXPECT_EQ(TrustedTime::NowSeconds(), expected) << what;
    }
}

TEST_F(TrustedTimeTest, TheServerInsideTheGameReadsTheDevicesClockAndDecidesNothing) {
    TrustedTime::TakeServerTimes(false);
    TrustedTime::HearServer(kMonday - 10 * kDay);
    TrustedTime::KeepFrom(kMonday);
    Clock::Advance(-kDay);
    EXPECT_EQ(TrustedTime::NowSeconds(), kMonday);
}

// The whole way: the server's login answer sets the game's time, the device's clock moves it no
// more, and the days that the device had run ahead to shut nothing out.
TEST_F(GameTest, AGameOnADistantServerGoesByTheServersTimeFromItsNextMidnight) {
    constexpr int64_t kServerNow = kMonday - 10 * kDay;
    constexpr int64_t kDeviceWas = kMonday + 20 * kDay;
    TestServer server;
    server.options.clock = [] { return kServerNow; };
    server.Start();
    options.offline = false;
    options.serverUrl = server.url;
    UserVo record;
    record.stage = 5;
    record.signInVo = {.curId = SignInMgr::defaultSignInId, .day = 3};
    record.lastSavedTime = kDeviceWas;
    record.vip.vipEndTime = kDeviceWas + 30 * kDay;
    record.vip.activateWay = ActivateVipWay::UseProp;
    record.vip.dailyResetClaimRewardTime = kDeviceWas - kDeviceWas % kDay + kDay;
    Boot(record);

    const auto now = [] { return Tools::GetSystemTimeInSeconds(); };
    EXPECT_GE(now(), kServerNow);
    EXPECT_LT(now(), kServerNow + Clock::kMinute);
    EXPECT_EQ(Game::signInMgr->GetCanClaimDayNum(), 0);
    EXPECT_FALSE(Game::vipMgr->GetVip().ClaimReward());

    Clock::UseVirtual(kMonday + 40 * kDay);
    Play(1);
    EXPECT_LT(now(), kServerNow + Clock::kMinute);

    Away(kDay);
    EXPECT_EQ(Game::signInMgr->GetCanClaimDayNum(), 1);
    EXPECT_TRUE(Game::vipMgr->GetVip().ClaimReward());
    EXPECT_EQ(Game::user->Data().vip.vipEndTime, kDeviceWas + 30 * kDay);
}

// A server that says it is the last second of 32 bits, and stamps its copy of the save so, neither
// pays the days up to it nor holds the game there once it is out of reach, or once the game plays
// alone.
TEST_F(GameTest, AServerAtTheEndOf32BitsMovesTheGamesTimeNowhere) {
    constexpr int64_t kLast32Bits = 2'147'483'647;
    TestServer server;
    server.options.clock = [] { return kLast32Bits; };
    server.Start();
    options.offline = false;
    options.serverUrl = server.url;
    UserVo record;
    record.stage = 5;
    record.signInVo = {.curId = SignInMgr::defaultSignInId, .day = 3};
    record.lastSavedTime = kMonday - kDay;
    options.startRecord = record.ToText();
    const auto now = [] { return Tools::GetSystemTimeInSeconds(); };
    EarlierRun([&] {
        Boot();
        EXPECT_LT(now(), kMonday);
        EXPECT_EQ(Game::signInMgr->GetCanClaimDayNum(), 0);
        Play(60);
        WriteFileAtomically(folder.Path() / "identifier", Game::user->GetId());
    });
    options.startRecord.clear();
    WirePlayer forger(server.url, ReadFile(folder.Path() / "identifier").value());
    forger.LogIn();
    forger.Call<message::DataSet>(
        fmt::format("data {{key: 'lastSavedTime' value: '{}'}}", kLast32Bits));
    EarlierRun([&] {
        Boot();
        EXPECT_LT(now(), kMonday) << "the server's copy, brought back";
        EXPECT_EQ(Game::signInMgr->GetCanClaimDayNum(), 0);
    });
    server.Stop();
    Clock::Advance(Clock::kHour);
    EarlierRun([&] {
        Boot();
        EXPECT_LT(now(), kMonday) << "on from the record's stamp, out of the server's reach";
    });
    options.offline = true;
    Clock::Advance(Clock::kHour);
    Boot();
    EXPECT_GE(now(), kMonday + 2 * Clock::kHour) << "by the device's clock, playing alone";
    EXPECT_LT(now(), kMonday + 3 * Clock::kHour);
}

/// A daily gift, and how to take all of it that is due now.
struct DailyGift {
    const char* name;
    void (*prepare)(UserVo&);
    int (*collect)();

    friend void PrintTo(const DailyGift& gift, std::ostream* out) { *out << gift.name; }
};

void PastSignIn(UserVo& record) {
    record.stage = 5;
}
int SignInDays() {
    int days = 0;
    while (!Game::signInMgr->ClaimReward().empty()) ++days;
    return days;
}

void HoldsVip(UserVo& record) {
    record.vip.vipEndTime = kMonday + 30 * kDay;
    record.vip.activateWay = ActivateVipWay::UseProp;
}
int VipDiamonds() {
    return Game::vipMgr->GetVip().ClaimReward() ? 1 : 0;
}

void PastFreeDraws(UserVo& record) {
    record.stage = RecruitMgr::FreeRecruitUnlockStage + 1;
}
int FreeDraws() {
    return Game::recruitMgr->GetRecruitByType(RecruitType::Free)->DrawForFree() ? 1 : 0;
}

/// What a count has grown by since it was last asked.
int Growth(int now) {
    static int last = 0;
    return now - std::exchange(last, now);
}

void PastSevenDays(UserVo& record) {
    record.stage = ActivitySevenLoginMgr::UnlockLimitLevel;
}
int SevenDaysReached() {
    return Growth(Game::activitySevenLoginMgr->LoginDay());
}

int DaysPlayed() {
    return Growth(Game::user->LoginAccumDay());
}

void NewPlayer(UserVo&) {}
int IslandBattleRuns() {
    DailyTimeCounterVo& run = Game::user->Data().battleIslandVo.dailyTimeCounter;
    if (run.Count() != 1) return 0;
    run.count = 2;  // started
    return 1;
}

const DailyGift kGifts[] = {
    {"IslandBattleRun", NewPlayer, IslandBattleRuns},
    {"SevenDays", PastSevenDays, SevenDaysReached},
    {"DaysPlayed", PastSignIn, DaysPlayed},
    {"SignIn", PastSignIn, SignInDays},
    {"VipDiamonds", HoldsVip, VipDiamonds},
    {"FreeDraw", PastFreeDraws, FreeDraws},
};

struct ClockBackAndForth : GameTest, testing::WithParamInterface<DailyGift> {
    static int CollectOn(int day) {
        Clock::UseVirtual(kMonday + day * kDay + Clock::kHour);
        Play(ActivitySevenLoginMgr::DateCheckSeconds + 1);
        return GetParam().collect();
    }
};

// Today and tomorrow, then back and forth between them: the days come once each.
TEST_P(ClockBackAndForth, PaysNoMoreThanAClockThatWentForward) {
    UserVo record;
    GetParam().prepare(record);
    Boot(record);
    const int forward = CollectOn(0) + CollectOn(1);
    EXPECT_GE(forward, 2);
    int again = 0;
    for (int i = 0; i < 3; ++i) again += CollectOn(0) + CollectOn(1);
    EXPECT_EQ(again, 0);
    EXPECT_GE(CollectOn(2), 1);
}

INSTANTIATE_TEST_SUITE_P(Gifts, ClockBackAndForth, testing::ValuesIn(kGifts),
                         [](const auto& gift) { return std::string(gift.param.name); });

/// The gifts that are taken by a deed, and so can be counted run by run.
const DailyGift kTakenGifts[] = {
    {"IslandBattleRun", NewPlayer, IslandBattleRuns},
    {"SignIn", PastSignIn, SignInDays},
    {"VipDiamonds", HoldsVip, VipDiamonds},
    {"FreeDraw", PastFreeDraws, FreeDraws},
};

/// How a game bound to a server began, and what each daily gift pays over the three days after.
struct Beginning {
    const char* name;
    bool isOutOfReachAYearAhead;
    int paidInThreeDays;

    friend void PrintTo(const Beginning& beginning, std::ostream* out) { *out << beginning.name; }
};

const Beginning kBeginnings[] = {
    {"OnItsServer", false, 3},
    // The day that it was paid ahead is waited out: the server's first.
    {"OutOfReachAYearAhead", true, 2},
};

struct TripsOffTheServer : GameTest, testing::WithParamInterface<Beginning> {};

/// Three days, and on each a trip: the game on its server at the server's time, then the server out
/// of reach with the device's clock a year ahead. The device's clock vouches for nothing while it
/// cannot be checked, so each day pays as one day, and the next trip finds nothing left to take.
TEST_P(TripsOffTheServer, PayNoMoreThanTheDaysThatPassed) {
    static std::atomic<int64_t> serverNow = kMonday;
    TestServer server;
    server.options.clock = [] { return serverNow.load(); };
    server.Start();
    options.offline = false;
    options.serverUrl = server.url;

    UserVo record;
    for (const DailyGift& gift : kTakenGifts) gift.prepare(record);
    record.signInVo = {.curId = SignInMgr::defaultSignInId, .day = 2};
    // Each run is a process of its own, so what it took is written down.
    const auto tally = folder.Path() / "taken";
    const auto takeAll = [&tally](bool isCounted) {
        std::string line;
        for (const DailyGift& gift : kTakenGifts) {
            const int paid = gift.collect();
            line += fmt::format(" {}", isCounted ? paid : 0);
        }
        std::ofstream(tally, std::ios::app) << line << "\n";
    };
    const auto runAt = [&](int64_t deviceNow, bool isCounted) {
        Clock::UseVirtual(deviceNow);
        EarlierRun([&] {
            Boot();
            Play(ActivitySevenLoginMgr::DateCheckSeconds + 1);
            takeAll(isCounted);
        });
        options.startRecord.clear();
    };
    const int64_t firstDay = GetParam().isOutOfReachAYearAhead ? kMonday + 365 * kDay : kMonday;
    record.lastSavedTime = firstDay;
    record.vip.vipEndTime = firstDay + 30 * kDay;
    options.startRecord = record.ToText();
    if (GetParam().isOutOfReachAYearAhead) server.Stop();
    runAt(firstDay, false);
    server.Start();

    for (int day = 1; day <= 3; ++day) {
        serverNow = kMonday + day * kDay + Clock::kHour;
        runAt(serverNow, true);
        server.Stop();
        runAt(serverNow + 365 * kDay, true);
        server.Start();
    }
    Clock::UseVirtual(serverNow + Clock::kHour);
    Boot();
    Play(ActivitySevenLoginMgr::DateCheckSeconds + 1);
    takeAll(true);

    std::vector<int> taken(std::size(kTakenGifts));
    std::istringstream lines(ReadFile(tally).value());
    int paid = 0;
    for (size_t gift = 0; lines >> paid; gift = (gift + 1) % taken.size()) taken[gift] += paid;
    for (size_t gift = 0; gift < taken.size(); ++gift)
        EXPECT_EQ(taken[gift], GetParam().paidInThreeDays) << kTakenGifts[gift].name;
    EXPECT_EQ(Game::user->LoginAccumDay(), 4) << "the first day, and the three after it";
}

INSTANTIATE_TEST_SUITE_P(Beginnings, TripsOffTheServer, testing::ValuesIn(kBeginnings),
                         [](const auto& beginning) { return std::string(beginning.param.name); });

/// Seven starts, the server's clock by turns five minutes before one midnight and five after it, as
/// a server's clock that is put right and wrong again would be, and the device's clock with it: the
/// two days pay once each, the invitations of a long list among them.
TEST_F(GameTest, AServerClockTurnedBackAndForthAcrossMidnightPaysEachDayOnce) {
    static std::atomic<int64_t> serverNow;
    TestServer server;
    server.options.clock = [] { return serverNow.load(); };
    server.Start();
    message::FriendLoad::Down invited;
    for (int i = 0; i < 100; ++i) invited.add_invitedfriends()->set_playerid(i + 1);
    const std::string invitations = ResponseVo{.data = invited.SerializeAsString()}.ToJson();
    const ScriptedServer relay([&](const httplib::Request& request, httplib::Response& response) {
        httplib::Client client(server.url);
        if (request.method != "POST") {
            const auto answer = client.Get(request.path);
            response.status = answer->status;
            response.body = answer->body;
            return;
        }
        if (RequestFrame::FromBase64(RequestVo::FromJson(request.body)->data)->method ==
            "FriendLoad")
            return response.set_content(invitations, "application/json");
        const auto answer = client.Post(request.path, request.body, "application/json");
        response.status = answer->status;
        response.body = answer->body;
    });
    options.offline = false;
    options.serverUrl = relay.url;

    const int64_t midnight = kMonday - kMonday % kDay + kDay;
    UserVo record;
    for (const DailyGift& gift : kTakenGifts) gift.prepare(record);
    record.stage = std::max(record.stage, ConstDefine::UnlockFriends);
    record.lastSavedTime = midnight - kDay;
    options.startRecord = record.ToText();
    const auto tally = folder.Path() / "taken";
    for (int start = 0; start < 7; ++start) {
        serverNow = midnight + (start % 2 == 0 ? -5 : 5) * Clock::kMinute;
        Clock::UseVirtual(serverNow);
        EarlierRun([&] {
            Boot();
            Play(ActivitySevenLoginMgr::DateCheckSeconds + 1);
            std::ofstream line(tally, std::ios::app);
            for (const DailyGift& gift : kTakenGifts) line << gift.collect() << " ";
        });
        options.startRecord.clear();
    }
    Clock::UseVirtual(serverNow);
    Boot();
    std::vector<int> taken(std::size(kTakenGifts));
    std::istringstream lines(ReadFile(tally).value());
    int paid = 0;
    for (size_t gift = 0; lines >> paid; gift = (gift + 1) % taken.size()) taken[gift] += paid;
    for (size_t gift = 0; gift < taken.size(); ++gift)
        EXPECT_EQ(taken[gift], 2) << kTakenGifts[gift].name;
    EXPECT_EQ(Game::user->Data().friendVo.inviteCollectedCount, 2 * ConstDefine::InvitationsPerDay)
        << "invitations paid";
    EXPECT_EQ(Game::user->LoginAccumDay(), 2);
}

}  // namespace
