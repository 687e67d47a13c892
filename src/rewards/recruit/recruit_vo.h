#pragma once

#include "base/fields.h"

/// The saved state of one recruitment pool.
struct RecruitVo {
    RECORD(RecruitVo);
    std::string FIELD(tag);
    int FIELD(totalNum);   ///< Cards drawn so far, which the pity rule counts.
    int FIELD(preDayNum);  ///< Free draws used today.
    int FIELD(id);
    int FIELD(recruitType);
    int64_t FIELD(refreshTime);      ///< The free pool's next refill, or a featured pool's end.
    int64_t FIELD(lastRecruitTime);  ///< Of the last free draw; 0 = none.
};
