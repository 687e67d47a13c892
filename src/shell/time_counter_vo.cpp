/*
 * Counts uses within a period and clears them once the period's end has passed. The counters hold
 * the state, and `TimeAutoReset` keeps only their addresses and checks them on each `Tick`.
 */
#include "shell/time_counter_vo.h"

#include "base/log.h"
#include "shell/tools.h"

void TimeCounterVo::SetCount(int value, int64_t nextReset) {
    count = value;
    // Later counts keep the first instant, and a count of zero starts no period.
    if (count > 0 && resetTimestamp == 0) resetTimestamp = nextReset;
}

void TimeCounterVo::CheckAndReset(int64_t curTime) {
    // The instant itself already counts as passed.
    if (resetTimestamp == 0 || curTime < resetTimestamp) return;
    resetTimestamp = 0;
    count = 0;
}

int64_t TimeCounterVo::LeftResetTimeInSeconds() const {
    return resetTimestamp - Tools::GetSystemTimeInSeconds();
}

void DailyTimeCounterVo::SetCount(int value) {
    TimeCounterVo::SetCount(value, Tools::GetDailyResetTimeInSeconds());
}

void MouthTimeCounterVo::SetCount(int value) {
    TimeCounterVo::SetCount(value, Tools::GetMouthResetTimeInSeconds());
}

void TimeAutoReset::AddToTimeAutoReset(TimeCounterVo& target) {
    if (std::ranges::find(timers, &target) != timers.end()) {
        Log::Error("重复添加重置时间");
        return;
    }
    timers.push_back(&target);
}

void TimeAutoReset::Remove(TimeCounterVo& target) {
    std::erase(timers, &target);
}

void TimeAutoReset::Tick() {
    // Read once, so all counters are judged by the same time.
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (TimeCounterVo* timer : timers) timer->CheckAndReset(now);
}
