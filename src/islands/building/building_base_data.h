#pragma once

#include "base/big_double.h"

struct BuildingInfoCfg;

/// Which level of a step the level data is wanted for.
enum class BuildingKeyPoint { None = 0, StepMax = 1, StepMin = 2 };

/// What a building yields and costs at one level, before managers and multiples. Levels come in
/// steps; each step ends in a key point that lifts the income and changes the building's look.
struct BuildingBaseData {
    static constexpr int kStepsPerQuality = 15;
    static constexpr int kBestQuality = 4;

    int level = 0;
    BigDouble incomeCoin;  ///< One batch.
    BigDouble expendCoin;  ///< The upgrade to the next level.
    float interval = 0;    ///< Seconds per batch.
    int stepMaxLevel = 0;
    int stepMinLevel = 0;
    int keyPoint = 0;          ///< The step's number, from 0.
    double incomeElevate = 0;  ///< By how much the income jumped on entering this step.

    /// The step's place within its quality, 1 to 15.
    int KeyPointIndex() const { return keyPoint % kStepsPerQuality + 1; }
    int KeyPointQuality() const { return std::min(keyPoint / kStepsPerQuality + 1, kBestQuality); }
};
