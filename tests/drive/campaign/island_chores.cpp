#include "cards/cards_mgr.h"
#include "drive/campaign/chores.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/bag/prop_use.h"
#include "rewards/reward_data.h"
#include "shell/game.h"
#include "shell/user.h"

std::vector<std::shared_ptr<Task>> OpenTasks(Errand errand) {
    auto tasks = Game::islandMgr->taskManager->Tasks();
    std::erase_if(tasks, [errand](const auto& task) {
        return task->IsFinished() || task->GetTaskId() != static_cast<int>(errand);
    });
    return tasks;
}

bool HasReached(int stage, int tasks) {
    return std::pair(Game::user->Stage(), Game::islandMgr->taskManager->TaskCompletedCount()) >=
           std::pair(stage, tasks);
}

std::shared_ptr<Building> NextLockedBuilding() {
    return Game::buildingMgr->GetBuildingByIndex(Game::buildingMgr->NextUnlockIndex(), true);
}

namespace {

/// A task's upgrade is bought once it costs no more than this share of what is being saved for.
constexpr double kErrandShare = 0.25;

Island& Home() {
    return *Game::islandMgr->GetIsland();
}

bool Upgrade(Building& building) {
    return building.BuyUpgrade(building.PlanUpgrade(true));
}

/// Seconds until an upgrade has earned its price back: of the next level, or of the rest of the
/// step if its key point makes that the better buy.
double Payback(const Building& building) {
    const auto seconds = [&](const BigDouble& price, const BigDouble& batch) {
        const BigDouble gain = batch - building.GetIncomeCoin();
        return gain > 0 ? (price / gain).ToDouble() * building.Interval() : HUGE_VAL;
    };
    return std::min(seconds(building.GetExpendCoin(), building.GetNextLevelIncomeCoin()),
                    seconds(building.GetStepFullExpendCoin(), building.GetStepFullIncomeCoin()));
}

BuildingList UpgradableBuildings() {
    return Game::buildingMgr->GetBuildingsFilter(
        [](const Building& building) { return !building.IsLocked() && !building.IsLevelLimit(); });
}

/// Of the buildings that a task wants raised, the one whose next level is cheapest.
std::shared_ptr<Building> CheapestErrand() {
    const auto isWanted = [](const Building& building) {
        for (const auto& task : OpenTasks(Errand::Upgrade)) {
            if (task->BranchData().Param("index") == building.Index()) return true;
        }
        for (const auto& task : OpenTasks(Errand::BuildingsAtLevel)) {
            if (building.Level() < task->BranchData().Param("lv")) return true;
        }
        return !OpenTasks(Errand::TotalBuildingLevels).empty();
    };
    BuildingList wanted = UpgradableBuildings();
    std::erase_if(wanted, [&](const auto& building) { return !isWanted(*building); });
    const auto cheapest = std::ranges::min_element(wanted, {}, &Building::GetExpendCoin);
    return cheapest == wanted.end() ? nullptr : *cheapest;
}

/// How well a captain suits a building: working unattended counts before income.
std::pair<bool, BigDouble> Suitability(const Building& building, const Card& card) {
    constexpr double kIncumbentsEdge = 1.05;
    const double edge = building.GetManagerId() == card.GetId() ? kIncumbentsEdge : 1;
    return {building.CheckAutoWork(card.GetId()),
            building.GetIncomeCoinWith(&card) / building.GetIntervalWith(&card) * edge};
}

}  // namespace

bool IslandChores::ClaimTask() {
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    for (const auto& task : std::vector(tasks.Tasks())) {
        if (tasks.Claim(task)) return true;
    }
    return false;
}

bool IslandChores::CollectCoins() {
    const BuildingList full = Game::buildingMgr->GetBuildingsFilter(
        [](const Building& building) { return building.IncomeCoin() > 0; });
    if (full.empty()) return false;
    // The button that collects everything comes with the battles.
    if (HasReached(3, 5)) {
        Game::buildingMgr->CollectAllCoins();
    } else {
        std::ranges::max(full, {}, &Building::IncomeCoin)->CollectCoins(0);
    }
    return true;
}

bool IslandChores::AppointManager() {
    if (!Game::buildingMgr->IsUnLockAppointManager()) return false;

    // The newest building earns the most, so it has first pick, after any that a task names.
    BuildingList posts = Game::buildingMgr->GetUnlockBuildings();
    std::ranges::reverse(posts);
    for (const auto& task : OpenTasks(Errand::Automate)) {
        std::ranges::stable_partition(posts, [&](const auto& building) {
            return building->Index() == task->BranchData().Param("index");
        });
    }

    // Older buildings earn too little to be worth a change of manager.
    constexpr size_t kPostsThatMatter = 4;
    posts.resize(std::min(posts.size(), kPostsThatMatter));
    CardList free = Game::cardsMgr()->OwnedCards();
    for (const auto& building : posts) {
        CardList applicants = free;
        std::erase_if(applicants, [&](const auto& card) {
            return !building->CheckCardIsCanManagerBuild(*card);
        });
        if (applicants.empty()) continue;
        const auto best = std::ranges::max(
            applicants, {}, [&](const auto& card) { return Suitability(*building, *card); });
        std::erase(free, best);
        if (building->GetManagerId() == best->GetId()) continue;
        return Game::buildingMgr->PutToWork(*best, *building);
    }
    return false;
}

bool IslandChores::SpendCoins() {
    const auto next = NextLockedBuilding();
    if (next && next->Buy()) return true;

    const BigDouble price = next ? next->GetUnlockCost() : 0;
    const BuildingList buildings = UpgradableBuildings();
    if (buildings.empty()) return false;
    const auto best = std::ranges::min(buildings, {}, [](const auto& b) { return Payback(*b); });
    const BigDouble secondsOfSaving =
        (price - Home().GetCoin()) / Game::buildingMgr->PerSecondCoins();
    const bool isSaving = price > 0 && secondsOfSaving < Payback(*best);

    if (const auto errand = CheapestErrand()) {
        const BigDouble goal = isSaving ? price : best->GetStepFullExpendCoin();
        const bool isCheap = !next || errand->GetExpendCoin() < goal * kErrandShare;
        if (isCheap && Upgrade(*errand)) return true;
    }
    return !isSaving && Upgrade(*best);
}

bool IslandChores::CashCoinProps() {
    const auto next = NextLockedBuilding();
    const BigDouble perSecond = Game::buildingMgr->PerSecondCoins();
    if (!Game::islandMgr->IsNormalModel() || !next || perSecond <= 0) return false;
    const BigDouble missing = next->GetUnlockCost() - Home().GetCoin();
    if (missing <= 0) return false;
    // A wait that the visit would not see the end of.
    constexpr double kLongWait = 5 * 60;
    if ((missing / perSecond).ToDouble() < kLongWait) return false;
    // The smallest first: what it brings beyond the building goes into upgrades.
    BagPropList props = Game::bagMgr->GetAllProps();
    std::erase_if(props, [](const auto& prop) {
        return PropType{prop->GetUseType()} != PropType::Coin || PropUse::MaxUses(*prop) < 1;
    });
    if (props.empty()) return false;
    const auto smallest = std::ranges::min(props, {}, &BagProp::GetUseParam);
    return PropUse::Use(*smallest, 1).refusal.empty();
}
