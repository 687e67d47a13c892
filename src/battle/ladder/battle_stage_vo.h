#pragma once

#include "base/fields.h"

/// How far the player has climbed the stage ladder, and the rum that it has piled up.
struct BattleStageVo {
    RECORD(BattleStageVo);
    int FIELD(rumStageId);  ///< The highest stage won; 0 before the first.
    int64_t FIELD(lastCollectTime);
    double FIELD(accRum);   ///< The pile that waits to be collected.
    double FIELD(accTime);  ///< Seconds of production in that pile.
    int FIELD(instantBattleCount);
    int64_t FIELD(resetBattleCountTime);  ///< When that count returns to 0; 0 = not armed.

    double producePerMin = 10;  ///< Not saved: it follows from the stage.
};
