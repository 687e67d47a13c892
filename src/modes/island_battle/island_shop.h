#pragma once

#include <array>
#include <vector>

#include "rewards/reward_data.h"

/// One slot of the island battle's trading post: what it sells and for how many island coins.
/// Each slot sells once in a run.
struct IslandShopData {
    enum class Result { TooFewCoins, Bought, NewCard, AlreadyBought };

    IslandShopData(int cost, PropType type, double amount, int param, int shopIndex)
        : rewardData(type, amount, param), costCoin(cost), shopIndex(shopIndex) {}

    const RewardData& GetRewardData() const { return rewardData; }
    bool IsBought() const;
    /// Spends the coins, grants the goods and marks the slot, or does nothing.
    Result Buy() const;

    RewardData rewardData;
    int costCoin;
    int shopIndex;  ///< Cards 0 to 5, props 6 to 12.
};

/// The post's slots: six captains that change with every month, and seven props at fixed prices.
class IslandShop {
public:
    static constexpr int cardCost = 8000;
    static constexpr int CardSlots = 6;
    static constexpr int Months = 8;

    /// The month in the rotation; beyond its end the rotation starts again from the first.
    static int CurrentMonth();
    static std::vector<IslandShopData> Slots();
    static double Coins();
    /// Spends `cost` island coins on `goods`, or nothing when they are too few: a captain joins
    /// the crew or gains a copy, anything else goes into the bag.
    static IslandShopData::Result Pay(int cost, const RewardData& goods);
};
