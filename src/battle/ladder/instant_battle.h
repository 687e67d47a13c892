#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/big_double.h"
#include "rewards/reward_data.h"

/// What one instant battle brought.
struct InstantBattleResult {
    double hour2Rum = 0;
    // The rewards of the stages that were won.
    BigDouble normalTicketCount;
    BigDouble premiumTicketCount;
    BigDouble battleRum;
    std::vector<std::string> successStage;
    /// The stage that ended the run, unless all were won.
    std::vector<std::string> failStage;

    /// What the stages won paid, without the kinds that came to nothing.
    RewardList Loot() const;
};

/// Two hours of the ladder's rum at once, and up to ten of its stages fought unseen. The day's
/// first is free; later ones cost more and more diamonds.
class InstantBattle {
public:
    static bool IsUnlocked();
    static double RewardRum();
    /// In diamonds.
    static int Price();
    /// Whether the next one is the extra free battle of a super VIP.
    static bool IsSVipBattle();

    /// Pays, fights and grants. Nothing happens when it is locked or the diamonds do not suffice.
    static std::optional<InstantBattleResult> Run();
};
