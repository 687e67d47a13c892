#pragma once

#include <cstdint>

/// A moment as a calendar shows it.
struct CivilTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  ///< 1 to 366
    int weekday = 4;    ///< Sunday is 0
};

/// The wall clock and the time zone. Nothing else asks the system for them, so a test can stop the
/// clock, move it, and get the same game every time. Times are counted from 1970 in UTC.
class Clock {
public:
    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;
    static constexpr int kDay = 24 * kHour;

    static int64_t NowSeconds();
    static int64_t NowMilliseconds();
    /// Time that has passed, sleep included, from no moment in particular: setting the wall clock
    /// leaves it alone. A virtual clock moves it only by `Advance`.
    static int64_t SteadyMilliseconds();
    /// Seconds that the device's zone is ahead of UTC at that time.
    static int ZoneOffset(int64_t time);

    static CivilTime Utc(int64_t time);
    static CivilTime Local(int64_t time) { return Utc(time + ZoneOffset(time)); }
    /// Midnight UTC of a date. A month past 12 runs on into the next year.
    static int64_t FromUtcDate(int year, int month, int day);
    static int64_t UtcDayNumber(int64_t time);

    /// Runs `action` with the clock set back, for what should have happened that long ago.
    static void AsOfSecondsAgo(double seconds, void (*action)());

    /// Stops the clock at a time, in a fixed zone; from then on only Advance moves it.
    static void UseVirtual(int64_t time, int zoneOffset = 0);
    static void Advance(double seconds);
    static bool IsVirtual();
};
