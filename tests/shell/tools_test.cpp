/*
 * Pins down the exact texts, reset moments and random draws of the shared helpers, then the reward
 * logic of video adverts. Time comes from a virtual clock or from fixed UTC dates, so no result
 * hangs on the day of the run. The advert test swaps the real service for one that replays a list
 * of notices, and looks only at what the caller's callback receives.
 */
#include "shell/tools.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "support/odds.h"
#include "ui/ad_mgr.h"

// Rounding comes before the choice of unit: 999.95 rounds to 1000 and so becomes 1.000K, while
// 999.94 stays 999.9. Each unit is a thousand times the last, with aa at 1e15, zz at 1e90 and zZ
// at 1e324, so 5e326 is 500.0zZ. A number that rounds past 999.9zZ falls back to an exponent.
TEST(Tools, NumbersShowFourDigitsAndAUnit) {
    const std::pair<BigDouble, const char*> cases[] = {{999, "999"},
                                                       {12.3456, "12.35"},
                                                       {999.94, "999.9"},
                                                       {999.95, "1.000K"},
                                                       {1000, "1.000K"},
                                                       {43210, "43.21K"},
                                                       {12345, "12.35K"},
                                                       {432100, "432.1K"},
                                                       {999949, "999.9K"},
                                                       {999950, "1.000M"},
                                                       {999999, "1.000M"},
                                                       {999999.7, "1.000M"},
                                                       {999949000, "999.9M"},
                                                       {999950000, "1.000B"},
                                                       {9.9996e11, "1.000T"},
                                                       {9.9996e14, "1.000aa"},
                                                       {1e15, "1.000aa"},
                                                       {9.9996e89, "1.000zz"},
                                                       {1e93, "1.000Aa"},
                                                       {9.9996e170, "1.000AA"},
                                                       {1e171, "1.000AA"},
                                                       {{5, 326}, "500.0zZ"},
                                                       {{9.9996, 326}, "1.000e327"},
                                                       {{5, 327}, "5.000e327"},
                                                       {std::nan(""), "NaN"},
                                                       {HUGE_VAL, "Infinity"},
                                                       {-HUGE_VAL, "-Infinity"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Tools::ToDisplayUnit(number), text);
    // Below ten, a third decimal would read as thousands.
    const std::pair<double, const char*> doubles[] = {
        {999.95, "1.000K"}, {999999, "1.000M"}, {95.26, "95.26"},  {2.011, "2.01"},
        {-2.011, "-2.01"},  {9.996, "10"},      {0.1234, "0.1234"}};
    for (const auto& [number, text] : doubles) EXPECT_EQ(Tools::ToDisplayUnit(number), text);
    // The argument's type picks the format. A float keeps two decimals, so 999.99f stays as it is
    // where the double 999.95 already turns into 1.000K; 999.996f rounds to 1000.00 and moves up.
    EXPECT_EQ(Tools::ToDisplayUnit(2.5f), "2.50");
    EXPECT_EQ(Tools::ToDisplayUnit(999.99f), "999.99");
    EXPECT_EQ(Tools::ToDisplayUnit(999.996f), "1.000K");
    EXPECT_EQ(Tools::ToDisplayUnit(999), "999");
    EXPECT_EQ(Tools::ToDisplayUnit(999999), "1.000M");
    // A negative whole number is written out in full, without a unit.
    EXPECT_EQ(Tools::ToDisplayUnit(-5000), "-5000");
}

TEST(Tools, DurationsPickTheirUnits) {
    EXPECT_EQ(Tools::FormatTime(307), "05:07");
    EXPECT_EQ(Tools::FormatTime(59, true), "00:00:59");
    // One day, one hour, one minute and one second: once there are days, only two smaller fields
    // follow.
    EXPECT_EQ(Tools::FormatTime(90061), "1d:01:01");
    EXPECT_EQ(Tools::ToTimeDH(0), "");
    EXPECT_EQ(Tools::ToTimeDH(3600), "1h 0m");
    // The arena's format counts in hours until three full days, 259200 seconds, are left.
    EXPECT_EQ(Tools::FormatTimePvp(259199), "71:59:59");
    EXPECT_EQ(Tools::FormatTimePvp(259200), "3d 0h");
}

TEST(Tools, ResetsFallOnUtcMidnightsWhateverTheZone) {
    const int64_t monday = Clock::FromUtcDate(2026, 12, 21);
    // A minute before Monday in UTC, with local time eight and a half hours ahead. The local date
    // is already Monday, yet the week still has to end at the UTC midnight.
    Clock::UseVirtual(monday - 60, 8 * Clock::kHour + 1800);
    EXPECT_EQ(Tools::GetWeekResetTimeInSeconds(), monday);
    Clock::Advance(60);
    EXPECT_EQ(Tools::GetDailyResetTimeInSeconds(), monday + Clock::kDay);
    // Standing exactly on the boundary counts as the new week, so the next reset is seven days
    // off, not zero.
    EXPECT_EQ(Tools::GetWeekResetTimeInSeconds(), monday + 7 * Clock::kDay);
    EXPECT_EQ(Tools::GetMouthResetTimeInSeconds(), Clock::FromUtcDate(2027, 1, 1));
    EXPECT_EQ(Tools::GetDateKey(), "2026_355");
    EXPECT_EQ(Tools::GetDayBeginTimeInSeconds(monday), monday - 8 * Clock::kHour);
    // 05:00 UTC plus the zone's 8:30 gives 13:30.
    EXPECT_EQ(Tools::FormatDateTimeYMDHMS(monday + 5 * Clock::kHour), "2026-12-21 13:30:00");
}

TEST(Tools, DatesUseTheZoneOfTheirOwnSeason) {
    // The C library takes up a changed TZ at tzset. The setting belongs to the process, so it also
    // holds for tests that run after this one.
    setenv("TZ", "Europe/Amsterdam", 1);
    tzset();
    EXPECT_EQ(Tools::FormatDateTimeMDHM(Clock::FromUtcDate(2026, 1, 1)), "01-01 01:00");
    EXPECT_EQ(Tools::FormatDateTimeMDHM(Clock::FromUtcDate(2026, 7, 1)), "07-01 02:00");
    EXPECT_EQ(Tools::FormatDateTimeMDHM(Clock::FromUtcDate(2026, 7, 1) + 19 * 3600 + 720),
              "07-01 21:12");
    // 23:00 UTC is midnight in winter time, so the date has to move on with the hour.
    EXPECT_EQ(Tools::FormatDateTimeMDHM(Clock::FromUtcDate(2026, 1, 1) + 23 * 3600), "01-02 00:00");
}

TEST(Tools, TheBattleGeneratorNeverChanges) {
    Tools::SetCostomRandSeed(0);
    // The comparison is exact, so both the sequence for a seed and the rounding to four decimals
    // are fixed.
    for (double expected : {0.2113, 0.7094, 0.5468}) EXPECT_EQ(Tools::CostomRandom(), expected);
}

TEST(Tools, AWeightedPickDrawsEachRowAsOftenAsItsWeightAndARowOfWeightZeroNever) {
    const std::vector<std::vector<int>> cases = {
        {0, 5, 0}, {1, 1}, {1, 1, 1, 1}, {3, 1}, {2, 0, 2, 0}, {1, 2, 3, 4, 0}, {10, 10, 10}};
    for (const std::vector<int>& weights : cases) {
        SCOPED_TRACE(testing::PrintToString(weights));
        std::map<int, double> expected;
        // Weights go in as they are, not as fractions; rows of weight zero are listed too.
        for (int i = 0; i < std::ssize(weights); ++i) expected[i] = weights[i];
        ExpectOdds([&] { return Tools::GetRandomIndex(weights); }, expected);
    }
    // Nothing to weigh: the first, and a warning.
    for (const std::vector<int>& weights : {std::vector<int>{0, 0}, std::vector<int>{}}) {
        // An empty list also gives 0, which is no valid index into it, so callers must check for
        // that themselves.
        EXPECT_EQ(Tools::GetRandomIndex(weights), 0);
    }
}

TEST(Tools, InvitationLinksAreReadOrRefused) {
    const std::string link = "utm_source=in_game_promotions&utm_content=880417";
    // The content field counts as an inviter's id only when the campaign is an invitation; the
    // same link without that part yields nothing.
    EXPECT_EQ(Tools::ParseReferUrlInviteId(link + "&utm_campaign=invite"), "880417");
    EXPECT_FALSE(Tools::ParseReferUrlInviteId(link));
}

namespace {

// Stands in for the advert network. Show sends the whole script to the listener before it returns,
// so a test can read the outcome straight after, with no waiting. Start has to come first, as it
// supplies that listener.
struct ScriptedAdverts : AdvertService {
    void Start(Listener newListener) override { listener = std::move(newListener); }
    void SetPaused(bool) override {}
    void Load(Format) override {}
    bool IsReady(Format) const override { return true; }
    void Show(Format format) override {
        for (Notice notice : script) listener(format, notice);
    }

    Listener listener;
    std::vector<Notice> script;
};

}  // namespace

// A result needs both the reward and the closing, and repeated notices add no second one. Closing
// alone reports nothing, not even false, since the reward may still follow, as in the second case.
// A failed show reports false at once.
TEST(Adverts, AVideoCountsOnceWhenRewardedAndClosedInAnyOrder) {
    using enum AdvertService::Notice;
    const std::pair<std::vector<AdvertService::Notice>, std::vector<bool>> cases[] = {
        {{Rewarded, Closed, Closed, Rewarded}, {true}},
        {{Closed, Rewarded}, {true}},
        {{Closed}, {}},
        {{ShowFailed}, {false}}};
    for (const auto& [script, expected] : cases) {
        auto service = std::make_unique<ScriptedAdverts>();
        // The script is set while the test still holds the service; the next line gives its
        // ownership away.
        service->script = script;
        RewardedVideoAd adverts(std::move(service));
        adverts.Init();
        std::vector<bool> results;
        adverts.ShowRewardedVideo("offline", [&](bool watched) { results.push_back(watched); });
        EXPECT_EQ(results, expected);
    }
}
