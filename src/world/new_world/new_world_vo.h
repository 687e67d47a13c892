#pragma once

#include "base/big_double.h"
#include "base/fields.h"
#include "cards/card_vo.h"
#include "rewards/reward_data.h"
#include "shell/serialization_dict.h"
#include "shell/tools.h"

enum class NewWorldStageState { Locked, Opened, Finished, ClaimRewared, Discard };

/// One row of a stage's talent tree: two boosts on offer, of which one is chosen.
struct NewWorldTalent {
    RECORD(NewWorldTalent);
    int FIELD(level);
    int FIELD(selectTalentId);
    int FIELD(talentId1);
    int FIELD(talentId2);
};

/// The saved state of one new-world stage.
struct NewWorldStageVo {
    RECORD(NewWorldStageVo);
    int FIELD(id);
    int FIELD(talentPoint);
    int FIELD(talentLevel);
    BigDouble FIELD(coin, 50);
    NewWorldStageState FIELD(state, NewWorldStageState::Locked);
    std::vector<std::shared_ptr<CardVo>> FIELD(ownedCardVos);
    int FIELD(keyPointProgress);  ///< Only ever rises.
    SerializationDict<int, bool> FIELD(dictKeyPointRecord);
    std::vector<RewardData> FIELD(taskRewards);  ///< Held back until the stage is claimed.
    std::vector<RewardData> FIELD(keyPointRewards);
    std::vector<std::shared_ptr<NewWorldTalent>> FIELD(talents);
    int64_t FIELD(dailyResetTime);
    bool FIELD(isRestartTag);
    bool FIELD(isNewStage);
};

/// The new world: the stages reached, and when they are next renewed.
struct NewWorldVo {
    RECORD(NewWorldVo);
    int64_t FIELD(leftTime, Tools::GetDailyResetTimeInSeconds());
    int FIELD(curStage, 2001);
    bool FIELD(isRenew, true);
    SerializationDict<int, std::shared_ptr<NewWorldStageVo>> FIELD(dicRecord);
};
