#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"
#include "shell/time_counter_vo.h"

/// How many surprise gifts of each kind were claimed today.
struct SupriseRewardVo {
    RECORD(SupriseRewardVo);
    int64_t FIELD(resetTimestamp);
    SerializationDict<int, std::shared_ptr<DailyTimeCounterVo>> FIELD(dictDailyTimeCounters);
};
