#pragma once

#include "base/fields.h"
#include "rewards/reward_data.h"

enum class TradeStatus { Free = 0, Working = 1, Done = 2, Claimed = 3 };

/// One trade order, on offer or under way.
struct TradeCellVo {
    RECORD(TradeCellVo);
    int FIELD(id);
    int FIELD(rewardId);
    int64_t FIELD(endTime);
    int64_t FIELD(createTime);
    int FIELD(quality);
    int FIELD(star);
    TradeStatus FIELD(status, TradeStatus::Free);
    std::vector<int> FIELD(managerTypes);  ///< What the order asks of its crew.
    std::vector<int> FIELD(stars);
    std::vector<int> FIELD(cardIds);  ///< The crew that sailed.
    RewardData FIELD(reward);         ///< Fixed in advance for box orders.
    std::string FIELD(keywords);
    bool FIELD(isNew);
};

/// The day's trade orders.
struct TradeVo {
    RECORD(TradeVo);
    int64_t FIELD(resetTimeStamp);
    int FIELD(completedCount);
    int FIELD(addExtraCount);
    bool FIELD(isNewData);
    std::vector<std::shared_ptr<TradeCellVo>> FIELD(cellVos);
};
