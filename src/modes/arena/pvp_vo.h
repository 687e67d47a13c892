#pragma once

#include "base/fields.h"
#include "battle/team_vo.h"
#include "rewards/reward_data.h"
#include "shell/time_counter_vo.h"

/// The player's standing in the arena's current season.
struct PvPVo {
    static constexpr int DailyFreeChallengeCount = 5;

    RECORD(PvPVo);
    int FIELD(sessionId);       ///< The season.
    int FIELD(determineCount);  ///< Placement fights won, over all seasons.
    bool FIELD(isActive);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(battlePassRewardGroup);
    int FIELD(lastScore);  ///< At the close of the previous season.
    int FIELD(score);
    int FIELD(collectedRewardScore);
    bool FIELD(isTokenBuyed);  ///< The season pass.
    int FIELD(tokenScore);
    std::vector<std::string> FIELD(
        challengeCollectedRewards);  ///< Pass level + "_n" (free) or "_s".
    DailyTimeCounterVo FIELD(dailyTimeCounter);
    bool FIELD(isShowRed, true);
    int FIELD(leftTokenChallengeCount);
    int FIELD(leftChallengeCount, DailyFreeChallengeCount);
    int FIELD(leftBuyedChallengeCount);  ///< Bought challenges never expire.
    int FIELD(todayBuyChallengeCount);
    std::vector<int> FIELD(defendeTeam, EmptyTeam());
    /// Fights sent since the day's challenges came back, and those won: -1 until counted, as in
    /// records from before these were kept.
    int FIELD(todayFightCount, -1);
    int FIELD(todayWinCount, -1);
};

/// One level of the season pass: its free reward, and the one that needs the pass.
struct PvPTokenRewardVo {
    RECORD(PvPTokenRewardVo);
    int FIELD(level);
    RewardData FIELD(normlReward);
    RewardData FIELD(advReward);
};
