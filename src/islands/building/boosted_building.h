#pragma once

#include "islands/building/building.h"

/// A building of a side mode's island, an event's or a new-world stage's, whose booster is the
/// mode's: it shortens the batches and lowers the prices, and is worked out again whenever the
/// building opens or takes another manager. Which booster applies is each mode's
/// `GetBuildingBooster`; what multiplies the income is each mode's own too.
class BoostedBuilding : public Building {
public:
    float Interval() const override;
    BigDouble CalcExpendCoin(const BigDouble& expendCoin) const override;
    void SetUnLockBuilding(bool unlock) override;
    void SetBuildingManager(int managerId) override;
    /// Tells the building's views when the booster has changed.
    void ResetBuildingBooster() override;
};
