#pragma once

#include "base/fields.h"
#include "battle/battle_data.h"
#include "battle/team_vo.h"
#include "shell/time_counter_vo.h"

/// The day's run through the island battles.
struct BattleIslandVo {
    RECORD(BattleIslandVo);
    DailyTimeCounterVo FIELD(dailyTimeCounter);  ///< 1: a new run is due; 2: it has been started.
    bool FIELD(isShowRed, true);
    int FIELD(leftTreasureRandomCount, 5);
    int FIELD(difficulty);
    int FIELD(curStage, 1);  ///< The next to fight.
    int FIELD(skipCount);
    std::vector<int> FIELD(lastPassStages, std::vector<int>(7, 0));  ///< By difficulty.
    std::vector<int> FIELD(treasures);
    std::vector<int> FIELD(buyItemIndexes);
    /// The next fight, with the hit points its enemies have left, and the pending challenge;
    /// null where there is none. A saved null comes back as a fight of no kind, which means none.
    std::shared_ptr<BattleData> FIELD(battleData);
    std::shared_ptr<BattleData> FIELD(challengeBattleData);
    MouthTimeCounterVo FIELD(mouthTimeCounter);
    int FIELD(mouthIndex, -1);  ///< Position in the shop's monthly rotation of cards.
    std::vector<int> FIELD(battleTeam, EmptyTeam());
    /// The treasures of a choice still open, a win's or a free draw's: owed until one is taken
    /// or the choice is declined, and offered again when the player comes back to the run.
    std::vector<int> FIELD(openTreasureIds);
};
