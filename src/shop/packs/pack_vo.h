#pragma once

#include "base/fields.h"
#include "rewards/reward_data.h"
#include "shell/serialization_dict.h"
#include "shell/tools.h"

/// How far the player has bought up the ladder of new-player packs.
struct PackNewPlayerVo {
    RECORD(PackNewPlayerVo);
    int FIELD(buyCount);
    int FIELD(specialBuyCount);
    SerializationDict<std::string, int> FIELD(buyRecord);
    int FIELD(firstPurchaseState);  ///< 1 once the first-purchase card is claimed.
};

/// One cell of the do-it-yourself gift, with the reward picked for each of its slots.
struct PackDiyCellVo {
    RECORD(PackDiyCellVo);
    std::string FIELD(id);
    int FIELD(buyCount);
    SerializationDict<int, RewardData> FIELD(selectRecord);
};

/// The do-it-yourself gift on offer; it has no cells while there is none.
struct PackDiyVo {
    RECORD(PackDiyVo);
    int64_t FIELD(endTime);
    int FIELD(endStage);
    std::vector<std::shared_ptr<PackDiyCellVo>> FIELD(cellVos);
};

/// The grow-up gift on offer, and the card that it was chosen for.
struct PackGrowUpVo {
    RECORD(PackGrowUpVo);
    std::string FIELD(id);
    int FIELD(cardId);
    int64_t FIELD(endTime);
    int FIELD(endStage);
    SerializationDict<std::string, int> FIELD(buyRecord);
};

/// The login pack: bought once, then claimed day by day.
struct PackLoginVo {
    RECORD(PackLoginVo);
    int64_t FIELD(claimTime);  ///< When the next claim is due.
    std::string FIELD(claimDateKey);
    int FIELD(claimCount);
    std::string FIELD(id);
    int64_t FIELD(endTime);
    int64_t FIELD(endStage);
    bool FIELD(isBuyTag);
    SerializationDict<int, int> FIELD(claimRecord);
};

/// One periodic pack and its purchases in the current period.
struct PackPeriodCellVo {
    RECORD(PackPeriodCellVo);
    std::string FIELD(id);
    int FIELD(buyTimes);
    int64_t FIELD(refreshTime);
    int FIELD(groupId);
};

/// The periodic packs, and the groups from which the player has ever bought.
struct PackPeriodVo {
    RECORD(PackPeriodVo);
    SerializationDict<int, int> FIELD(buyGroupRecord);
    std::vector<std::shared_ptr<PackPeriodCellVo>> FIELD(datas);
};

/// One limited-time offer.
struct PackLimitTimeVo {
    RECORD(PackLimitTimeVo);
    int64_t FIELD(createTime, Tools::GetSystemTimeInSeconds());
    std::string FIELD(id);
    int FIELD(buyCount);
};
