#pragma once

#include "base/fields.h"
#include "rewards/bag/bag_prop_vo.h"

/// One income boost, running or spent.
struct BoostItemVo {
    RECORD(BoostItemVo);
    int FIELD(mul, 1);
    int64_t FIELD(endTimestamp);

    bool IsActiveAt(int64_t now) const { return now < endTimestamp; }
};

/// An event's boosts: the props in its boost bag, and one item per multiplier ever activated.
struct BoostVo {
    RECORD(BoostVo);
    std::vector<std::shared_ptr<BagPropVo>> FIELD(ownedItems);
    std::vector<BoostItemVo> FIELD(activeBoostItems);
};
