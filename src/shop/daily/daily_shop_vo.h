#pragma once

#include "base/fields.h"
#include "rewards/reward_data.h"

/// One of the day's offers. What it grants is fixed when it is rolled.
struct DailyCellVo {
    RECORD(DailyCellVo);
    bool FIELD(isBuy);
    RewardData FIELD(rewardData);
    int FIELD(id);
};

/// The daily shop's offers and the re-rolls spent on them.
struct DailyShopVo {
    RECORD(DailyShopVo);
    int64_t FIELD(refreshTimeStamp);
    int FIELD(refreshTimes);
    int64_t FIELD(svipRefreshTimeStamp);  ///< The next free re-roll of a super VIP.
    bool FIELD(isRedShowed);              ///< The player has seen today's offers.
    std::vector<std::shared_ptr<DailyCellVo>> FIELD(dailyCellVos);
};
