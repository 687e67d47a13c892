#pragma once

#include "base/fields.h"
#include "battle/battle_function_type.h"
#include "cards/card_vo.h"
#include "modes/arena/player_profile_vo.h"
#include "rewards/reward_data.h"

struct PvpRecordVo;

/// Decides which of a card's boss and arena bonuses count.
enum class BattleType { Normal = 1, Boss = 2, PvP = 3 };

/// The description of one battle, put together by whoever starts it.
struct BattleData {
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
