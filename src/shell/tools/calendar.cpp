/*
 * Derives resets, day boundaries and day counts from one current time, read through TrustedTime.
 * Resets and the date key follow the UTC day, while day boundaries, the countdown to an hour and
 * the day of the year follow the local zone, so the two can name different days at one moment.
 */
#include "base/clock.h"
#include "shell/tools.h"
#include "shell/trusted_time.h"

int64_t Tools::GetSystemTimeInSeconds() {
    return TrustedTime::NowSeconds();
}
int64_t Tools::GetSystemTimeMS() {
    return TrustedTime::NowMilliseconds();
}

int64_t Tools::GetDailyResetTimeInSeconds() {
    return (Clock::UtcDayNumber(GetSystemTimeInSeconds()) + 1) * Clock::kDay;
}

int64_t Tools::GetWeekResetTimeInSeconds() {
    const int daysToSunday = (7 - Clock::Utc(GetSystemTimeInSeconds()).weekday) % 7;
    // On a Wednesday (3) the daily reset is Thursday 00:00, and 4 days more make Monday 00:00.
    return GetDailyResetTimeInSeconds() + daysToSunday * Clock::kDay;
}

int64_t Tools::GetMouthResetTimeInSeconds() {
    const CivilTime today = Clock::Utc(GetSystemTimeInSeconds());
    return Clock::FromUtcDate(today.year, today.month + 1, 1);
}

std::string Tools::GetDateKey() {
    const CivilTime today = Clock::Utc(GetSystemTimeInSeconds());
    return fmt::format("{}_{}", today.year, today.dayOfYear);
}

int64_t Tools::GetDayBeginTimeInSeconds(int64_t time) {
    const int offset = Clock::ZoneOffset(GetSystemTimeInSeconds()) / Clock::kHour * Clock::kHour;
    // With an offset of 7200, time 100000 falls in day 1 of the shifted count, which begins at
    // 86400 - 7200 = 79200.
    return (time + offset) / Clock::kDay * Clock::kDay - offset;
}

int64_t Tools::GetDayEndTimeInSeconds(int64_t time) {
    return GetDayBeginTimeInSeconds(time) + Clock::kDay;
}

int Tools::GetDaySpanInSeconds(int64_t time1, int64_t time2) {
    // The division drops the remainder, so 86399 seconds apart is 0 days, even across midnight.
    return static_cast<int>(std::abs((time1 - time2) / Clock::kDay));
}

bool Tools::IsSomeDay(int64_t time1, int64_t time2) {
    return GetDaySpanInSeconds(time1, time2) == 0;
}

bool Tools::IsOneDay(int64_t time1, int64_t time2) {
    constexpr int64_t kUnitsPerDay = int64_t{10'000'000} * Clock::kDay;
    return (time1 - time2) / kUnitsPerDay > 1;
}

int64_t Tools::GetTimeLeftTodayTimeMS(int hour) {
    const CivilTime now = Clock::Local(GetSystemTimeInSeconds());
    // At 22:30:00 with hour 5 this is 7 hours less 30 minutes, 23400 seconds.
    const int seconds = (24 + hour - now.hour) * Clock::kHour - now.minute * 60 - now.second;
    return int64_t{1000} * seconds;
}

int Tools::GetDayOfYear() {
    return Clock::Local(GetSystemTimeInSeconds()).dayOfYear;
}
int Tools::GetYear() {
    return Clock::Local(GetSystemTimeInSeconds()).year;
}
