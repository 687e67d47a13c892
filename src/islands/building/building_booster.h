#pragma once

#include "base/big_double.h"

/// Three factors that talents and event tricks lay on a building. All are neutral at 1.
struct BuildingBooster {
    double timeRate = 1;     ///< Multiplies the interval.
    BigDouble produce = 1;   ///< Multiplies a batch.
    BigDouble costRate = 1;  ///< Divides the upgrade price.

    void ResetProperty(const BigDouble& newProduce, const BigDouble& newCostRate,
                       double newTimeRate) {
        *this = {newTimeRate, newProduce, newCostRate};
    }
    double GetTimeRate() const { return timeRate; }
    const BigDouble& GetProduce() const { return produce; }
    const BigDouble& GetCostRate() const { return costRate; }
};
