#pragma once

#include "base/fields.h"
#include "rewards/reward_data.h"
#include "shell/serialization_dict.h"

/// What one turned card gave.
struct RewardDataRecordVo {
    RECORD(RewardDataRecordVo);
    int FIELD(index);
    RewardData FIELD(rewardData);
};

/// The running card master activity and the deal on its table.
struct ActivityCardMasterVo {
    RECORD(ActivityCardMasterVo);
    std::string FIELD(id);  ///< Empty while none runs.
    int64_t FIELD(endTime);
    int FIELD(chooseIndex, -1);  ///< The featured card; -1 until chosen.
    int FIELD(shuffleCardCount);
    bool FIELD(shuffledCardState);
    bool FIELD(isPromptCostDiamond, true);
    int FIELD(turnCardCount);
    SerializationDict<std::string, int> FIELD(cardIdRecord);
    SerializationDict<std::string, RewardDataRecordVo> FIELD(rewardRecord);
};
