#pragma once

#include "base/big_double.h"
#include "base/fields.h"

/// The saved state of one building.
struct BuildingVo {
    RECORD(BuildingVo);
    int FIELD(buildingId);  ///< Its BuildingInfoCfg row: island x 1000 + position.
    int FIELD(level);       ///< 0 while locked.
    int FIELD(managerId);
    float FIELD(timeLeft);        ///< Seconds gathered towards the next batch; it counts up.
    BigDouble FIELD(incomeCoin);  ///< Produced and waiting to be collected.
    double FIELD(lastOfflineTime);
};
