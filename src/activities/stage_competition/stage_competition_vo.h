#pragma once

#include "base/fields.h"
#include "shell/serialization_dict.h"

/// One racer: the player or a robot.
struct StageCompetitionRankVo {
    RECORD(StageCompetitionRankVo);
    int64_t FIELD(lastTime);  ///< Points are counted up to here.
    int FIELD(score);
    int FIELD(stage);
    std::string FIELD(name);
    int FIELD(iQ);  ///< A robot's pace, in per cent.
    int FIELD(curStageScore);
    bool FIELD(isSelf);
    int FIELD(rank);
    int FIELD(id);
};

/// The three-day race from island to island.
struct StageCompetitionVo {
    RECORD(StageCompetitionVo);
    int64_t FIELD(activeTime);  ///< 0 while none runs.
    int64_t FIELD(rewardDay);
    SerializationDict<int, int> FIELD(dictRewardState);
    SerializationDict<int, int> FIELD(
        dailyRankData);  ///< The player's rank at the end of each day.
    std::vector<std::shared_ptr<StageCompetitionRankVo>> FIELD(rankVos);
};
