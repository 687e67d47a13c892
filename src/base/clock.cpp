/*
 * Answers the time either from the system or from a virtual clock held in atomics, and converts it
 * to calendar fields. UseVirtual switches every thread over, after which Advance moves the virtual
 * time. AsOfSecondsAgo shifts only the wall clock, and only for the calling thread.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;

// Atomic because the embedded servers read the same clock from their own threads.
std::atomic<bool> isVirtual = false;
// Kept in microseconds so that advances of less than a millisecond still add up.
std::atomic<int64_t> virtualMicros = 0;
std::atomic<int> virtualZoneOffset = 0;
std::atomic<int64_t> virtualSteadyMicros = 0;

thread_local int64_t setBackMilliseconds = 0;

}  // namespace

int64_t Clock::NowSeconds() {
    return NowMilliseconds() / 1000;
}

int64_t Clock::NowMilliseconds() {
    using namespace std::chrono;
    if (isVirtual) return virtualMicros / 1000 - setBackMilliseconds;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() -
           setBackMilliseconds;
}

int64_t Clock::SteadyMilliseconds() {
    if (isVirtual) return virtualSteadyMicros / 1000;
    // Unlike the standard library's steady clock, this one also counts the time that the machine
    // slept, which a game left open on a laptop is owed.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

void Clock::AsOfSecondsAgo(double seconds, void (*action)()) {
    setBackMilliseconds = static_cast<int64_t>(seconds * 1000);
    action();
    setBackMilliseconds = 0;
}

int Clock::ZoneOffset(int64_t time) {
    if (isVirtual) return virtualZoneOffset;
    const std::time_t moment = time;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

CivilTime Clock::Utc(int64_t time) {
    const std::time_t moment = time;
    std::tm utc{};
    if (!gmtime_r(&moment, &utc)) return {};
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,     utc.tm_hour,
            utc.tm_min,         utc.tm_sec,     utc.tm_yday + 1, utc.tm_wday};
}

int64_t Clock::FromUtcDate(int year, int month, int day) {
    std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    return timegm(&date);
}

int64_t Clock::UtcDayNumber(int64_t time) {
    // Division rounds towards zero, so a time before 1970 that is not a midnight needs one day
    // less: -1 gives day -1, and so does -86400.
    return time / kDay - (time % kDay < 0);
}

void Clock::UseVirtual(int64_t time, int zoneOffset) {
    virtualMicros = time * kMicrosPerSecond;
    virtualZoneOffset = zoneOffset;
    // Set last, so that a thread which sees the clock as virtual also finds its time and zone in
    // place.
    isVirtual = true;
}

void Clock::Advance(double seconds) {
    virtualMicros += std::llround(seconds * kMicrosPerSecond);
    // A negative advance turns back the wall clock only; steady time must not run backwards.
    if (seconds > 0) virtualSteadyMicros += std::llround(seconds * kMicrosPerSecond);
}
bool Clock::IsVirtual() {
    return isVirtual;
}
