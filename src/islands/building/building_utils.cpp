/*
 * Works out a building's figures for a level from the config tables, and sums or compares
 * buildings across the island. The chain starts at the building's info row, which names a
 * financial row and a key point row; the financial row names two helper lists, the level
 * thresholds and the income curve. Thresholds split the levels into steps, and each step has its
 * own income multiplier. The table functions depend on their arguments and the configs, while the
 * island-wide ones read the managers in Game.
 */
#include "islands/building/building_utils.h"

#include "base/log.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/island_tables.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// The jump shown for a step that has no multiplier of its own to compare.
constexpr double kDefaultIncomeElevate = 2;

// An empty list counts as missing, so callers may use back() on whatever is not null. The pointer
// leads into the config row itself.
const std::vector<float>* HelperList(int id) {
    const FinancialHelperCfg* row = FinancialHelperCfgMgr::Instance().GetDataByID(id);
    return row && !row->financialArr.empty() ? &row->financialArr : nullptr;
}

/// A level equal to a threshold belongs to the step that starts there.
int StepOf(const std::vector<float>& thresholds, int level) {
    // Needs ascending thresholds. With 10, 25, 50, level 9 is in step 0 and level 10 in step 1;
    // level 50 would give 3 and is capped at 2, the last index.
    const auto end = std::ranges::upper_bound(thresholds, static_cast<float>(level));
    return static_cast<int>(std::min(end - thresholds.begin(), std::ssize(thresholds) - 1));
}

/// Past its end the curve goes on growing by a fixed factor.
BigDouble CurveAt(const std::vector<float>& curve, float growth, int level) {
    // Levels start at 1, so level 0 must not get here. With three entries, level 3 reads the last
    // one and level 5 is that entry times growth squared.
    const int beyond = level - static_cast<int>(curve.size());
    if (beyond <= 0) return curve[level - 1];
    return BigDouble(curve.back()) * BigDouble::Pow(growth, beyond);
}

// Steps past the end of the list keep its last multiplier. The list must not be empty.
BigDouble KeyPointMultiplier(const std::vector<std::string>& keyPoints, int step) {
    return BigDouble::Parse(keyPoints[std::min<size_t>(step, keyPoints.size() - 1)]);
}

// How many times higher the multiplier gets on entering the step. With 1, 2, 6, step 2 gives 6 / 2
// = 3; step 0 has no predecessor and step 3 no entry, so both give the default.
double IncomeElevateInto(const std::vector<std::string>& keyPoints, int step) {
    if (step < 1 || step >= std::ssize(keyPoints)) return kDefaultIncomeElevate;
    return (KeyPointMultiplier(keyPoints, step) / KeyPointMultiplier(keyPoints, step - 1))
        .ToDouble();
}

// The building's own price wins when it is above 0; otherwise the one from the financial row
// applies.
BigDouble FirstUpgradePrice(const BuildingInfoCfg& info, const FinancialCfg& financial) {
    const BigDouble own = BigDouble::Parse(info.coinBasic);
    return own > 0 ? own : BigDouble::Parse(financial.expendBasic);
}

}  // namespace

std::optional<BuildingBaseData> BuildingUtils::GetBuildingBaseData(
    const Building& building, int buildingLevel, BuildingKeyPoint buildingKeyPoint) {
    const int level = buildingLevel == kCurrentLevel ? building.Level() : buildingLevel;
    return GetBuildingBaseData(*building.DataInfoCfg(), level, Game::user->Stage(),
                               buildingKeyPoint);
}

std::optional<BuildingBaseData> BuildingUtils::GetBuildingBaseData(
    const BuildingInfoCfg& info, int level, int stage, BuildingKeyPoint buildingKeyPoint) {
    const auto* financial = FinancialCfgMgr::Instance().GetDataByID(info.financialId);
    if (!financial) return std::nullopt;
    const auto* thresholds = HelperList(financial->financialHelperLevel);
    if (!thresholds) {
        Log::Error("BuildingMgr GetBuildingData 数据错误！");
        return std::nullopt;
    }
    const auto* curve = HelperList(financial->incomeHelperId);
    const auto* keyPoints = BuildingKeyPointCfgMgr::Instance().GetDataByID(info.keyPointId);
    if (!curve || !keyPoints || keyPoints->keyPointArr.empty()) return std::nullopt;

    BuildingBaseData data;
    // With a last threshold of 50, levels 50 and above are read as 49. A locked building, at level
    // 0, is read as level 1.
    data.level = std::max(1, std::min(level, static_cast<int>(thresholds->back()) - 1));
    data.keyPoint = StepOf(*thresholds, data.level);
    data.stepMaxLevel = static_cast<int>((*thresholds)[data.keyPoint]);
    // The step runs from the previous threshold to its own: with 10, 25, 50, level 12 is in step
    // 1, with a minimum of 10 and a maximum of 25.
    data.stepMinLevel = data.keyPoint > 0 ? static_cast<int>((*thresholds)[data.keyPoint - 1]) : 1;
    if (buildingKeyPoint == BuildingKeyPoint::StepMax) data.level = data.stepMaxLevel;
    if (buildingKeyPoint == BuildingKeyPoint::StepMin) data.level = data.stepMinLevel;

    // Found anew because StepMax may have moved the level into the next step: 25 already belongs
    // to step 2. Income and incomeElevate follow this step, while data.keyPoint and the two limits
    // keep describing the step of the level asked for.
    const int step = StepOf(*thresholds, data.level);
    const double stageFactor = StageFactor(stage);
    data.incomeCoin = BigDouble::Parse(financial->incomeBasic) *
                      CurveAt(*curve, financial->incomeFactor, data.level) *
                      KeyPointMultiplier(keyPoints->keyPointArr, step) * stageFactor;
    // The exponent is level - 1, so level 1 costs the plain first price. At 100 with a factor of
    // 1.5, level 3 costs 100 x 2.25 = 225, before the stage factor.
    data.expendCoin = FirstUpgradePrice(info, *financial) *
                      BigDouble::Pow(financial->expendFactor, data.level - 1) * stageFactor;
    data.interval = static_cast<float>(financial->intervalBasic);
    data.incomeElevate = IncomeElevateInto(keyPoints->keyPointArr, step);
    return data;
}

// The last threshold itself, one above the highest level for which GetBuildingBaseData looks up
// figures when no key point is asked for.
int BuildingUtils::GetMaxLevel(const BuildingInfoCfg& info) {
    const auto* financial = FinancialCfgMgr::Instance().GetDataByID(info.financialId);
    const auto* thresholds = financial ? HelperList(financial->financialHelperLevel) : nullptr;
    return thresholds ? static_cast<int>(thresholds->back()) : 0;
}

double BuildingUtils::StageFactor(int stage) {
    return stage >= ConstDefine::ValueMulStartStage ? ConstDefine::ValueMul : 1.0f;
}

// Special buildings are left out of the sum.
BigDouble BuildingUtils::CalcPerSecondCoins() {
    BigDouble sum = 0;
    for (const auto& building : Game::buildingMgr->Buildings()) {
        if (!building->IsSpecailBuilding()) sum += building->CalcPerSecondCoins();
    }
    return sum;
}

// Tries each owned captain of the matching type in each open building, posted there or not. A
// batch of 600 every 4 seconds counts as 150. Starting at 1 keeps the base above zero when no pair
// fits, and intervals of 0 or less are skipped because they are divided by.
BigDouble BuildingUtils::CalcCoinSpeedBase() {
    BigDouble best = 1;
    for (const auto& building : Game::buildingMgr->GetUnlockBuildings()) {
        for (const auto& card : Game::cardsMgr()->OwnedCards()) {
            if (card->GetManagerType() != building->GetManagerType()) continue;
            const float interval = building->GetIntervalByManager(card.get());
            if (interval > 0)
                best = std::max(best, building->GetIncomeCoinByManager(card.get()) / interval);
        }
    }
    // `best` already holds the island's own multiple; the task tables are tuned to the square.
    return Game::islandMgr->GetIncomeMultiple() * best;
}
