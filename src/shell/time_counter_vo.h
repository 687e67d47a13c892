#pragma once

#include "base/fields.h"

/// Counts something that is limited per period. The first count of a period fixes the instant at
/// which the counter clears, and that instant is saved, so it also passes while the game is closed.
struct TimeCounterVo {
    RECORD(TimeCounterVo);
    int FIELD(count);
    int64_t FIELD(resetTimestamp);  ///< 0 while no reset is pending.

    int Count() const { return count; }
    void CheckAndReset(int64_t curTime);
    int64_t LeftResetTimeInSeconds() const;

protected:
    void SetCount(int value, int64_t nextReset);
};

/// Clears at the next midnight, UTC.
struct DailyTimeCounterVo : TimeCounterVo {
    void SetCount(int value);
};

/// Clears on the first of the next month, UTC.
struct MouthTimeCounterVo : TimeCounterVo {
    void SetCount(int value);
};

/// Clears the registered counters when their instants have passed. A counter is part of the save
/// record, so it outlives its registration unless its owner drops it and calls `Remove` first.
class TimeAutoReset {
public:
    static void AddToTimeAutoReset(TimeCounterVo& target);
    static void Remove(TimeCounterVo& target);
    static void Tick();

private:
    static inline std::vector<TimeCounterVo*> timers;
};
