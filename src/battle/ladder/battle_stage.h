#pragma once

#include "shell/closed_feature.h"

/// The stage ladder, and the rum that it produces over time.
class BattleStage : public ClosedFeature {
public:
    struct Event {
        static constexpr EventKey InstantBattleCountChange = "InstantBattleCountChange";
    };

    /// The highest stage won.
    int GetCurId() const { return 0; }
    std::string GetName() const { return {}; }
    double GetProduceRumPerMin() const { return 0; }
    /// How much of the longest paid absence has passed since the rum was last collected.
    float GetOffTimePercent() const { return 0; }
    bool IsCanFreeInstantBattle() const { return false; }
};
