/*
 * Drives a daily and a monthly counter over midnights on a virtual clock, both registered first
 * because it is the shared tick that zeroes a counter whose period has ended.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "shell/time_counter_vo.h"

namespace {

TEST(TimeCounter, TheFirstCountOfAPeriodFixesItsEnd) {
    const int64_t february = Clock::FromUtcDate(2027, 2, 1);
    // Half a minute before 31 January begins, so the daily period ends a day before the monthly
    // one.
    Clock::UseVirtual(february - Clock::kDay - 30);
    DailyTimeCounterVo daily;
    MouthTimeCounterVo monthly;
    TimeAutoReset::AddToTimeAutoReset(daily);
    TimeAutoReset::AddToTimeAutoReset(monthly);

    daily.SetCount(0);
    EXPECT_EQ(daily.resetTimestamp, 0);
    daily.SetCount(1);
    monthly.SetCount(1);
    EXPECT_EQ(daily.LeftResetTimeInSeconds(), 30);

    // Counting again after midnight, but before the tick, does not push the reset away.
    Clock::Advance(30);
    daily.SetCount(2);
    TimeAutoReset::Tick();
    EXPECT_EQ(daily.Count(), 0);
    EXPECT_EQ(monthly.Count(), 1);

    Clock::Advance(Clock::kDay);
    TimeAutoReset::Tick();
    EXPECT_EQ(monthly.Count(), 0);
}

}  // namespace
