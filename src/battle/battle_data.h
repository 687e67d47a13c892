#pragma once

#include "base/fields.h"
#include "battle/battle_function_type.h"
#include "battle/battle_type.h"
#include "cards/card_vo.h"
#include "modes/arena/player_profile_vo.h"
#include "rewards/reward_data.h"

struct BattleStagesCfg;
struct PvpRecordVo;

/// The description of one battle, put together by whoever starts it.
struct BattleData {
    BattleData() = default;
    /// The player against the enemies of a table row, as a building's battle.
    explicit BattleData(const BattleStagesCfg& stage);

    BigDouble GetRewardCount(PropType type) const;

    RECORD(BattleData);
    std::string FIELD(title);
    BattleType FIELD(battleType, BattleType::Normal);
    int FIELD(randSeed, -1);  ///< -1 draws a fresh seed when the fight starts.
    bool FIELD(isLeftFirstAttack, true);
    BattleFunctionType FIELD(battleFunctionType, BattleFunctionType::None);
    PlayerProfileVo FIELD(leftPlayer);
    PlayerProfileVo FIELD(rightPlayer);
    std::vector<std::shared_ptr<CardVo>> FIELD(leftCards);  ///< Per slot, null for an empty one.
    std::vector<std::shared_ptr<CardVo>> FIELD(rightCards);
    bool FIELD(isBoss);
    std::vector<RewardData> FIELD(rewards);
    std::vector<int> FIELD(rewardTreasureIds);  ///< Offered for choice after an island fight.
    std::string FIELD(shortTitle);

    std::shared_ptr<PvpRecordVo> pvpRecordVo;  ///< The arena fight that a replay shows. Not saved.
};
