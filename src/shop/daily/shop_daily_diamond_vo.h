#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// Today's purchases of the daily diamonds.
struct ShopDailyDiamondVo {
    RECORD(ShopDailyDiamondVo);
    SerializationDict<std::string, int> FIELD(record);
    int64_t FIELD(resetTime);
};
