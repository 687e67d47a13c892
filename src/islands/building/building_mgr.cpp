/*
 * Builds the current island's buildings from its saved state and then answers questions about
 * them, mostly by linear scans through Find and GetBuildingsFilter. InitBuildings has to run
 * first: it sets dataVo, which holds the unlock count, and fills the list that the searches and
 * sums read. Changes to the unlock count, the selection, the income rate and the managers' posts
 * go out as events. Offline earnings are worked out by the buildings, noted here in a separate
 * record, and paid as a bonus from that record, which is emptied in the process.
 */
#include "islands/building/building_mgr.h"

#include "base/log.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/island_tables.h"
#include "events/event_building.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_utils.h"
#include "islands/island_mgr.h"
#include "islands/island_vo.h"
#include "shell/game.h"
#include "shell/user.h"
#include "world/new_world/new_world_building.h"

namespace {

/// Managers are introduced on the second island, after its second task.
constexpr int kManagerIsland = 2;
constexpr int kManagerTaskCount = 2;

/// Collecting everything sends the buildings' coins flying one after another.
constexpr float kCollectStagger = 0.1f;

bool AreManagerTasksClaimed() {
    return Game::islandMgr->taskManager->TaskCompletedCount() >= kManagerTaskCount;
}

// The event stage is tested first, so it decides the class even where the island also uses the
// new-world model.
std::shared_ptr<Building> MakeBuilding() {
    if (Game::IsEventStage()) return std::make_shared<EventBuilding>();
    if (Game::islandMgr->IsNewWorldModel()) return std::make_shared<NewWorldBuilding>();
    return std::make_shared<Building>();
}

}  // namespace

// Expects an empty list. Nothing is cleared here, and buildings left from an earlier call would
// make new ones of the same kind count as duplicates.
void BuildingMgr::InitBuildings(std::shared_ptr<Island> home, std::shared_ptr<IslandVo> islandVo) {
    dataVo = std::move(islandVo);
    int index = 0;
    for (const auto& vo : dataVo->buildings) {
        // Counted before the checks, so the index is the 1-based place in the saved list: when
        // entry 2 of three is rejected, the others still get 1 and 3.
        ++index;
        const auto* info = BuildingInfoCfgMgr::Instance().GetDataByID(vo->buildingId);
        const auto* cfg = info ? BuildingCfgMgr::Instance().GetDataByID(info->buildingId) : nullptr;
        if (!cfg || Find([&](const Building& other) { return other.GetId() == cfg->ID; })) {
            Log::Error("Building {} is unknown or the second of its kind", vo->buildingId);
            continue;
        }
        const auto building = MakeBuilding();
        building->Init(vo, cfg, info, home, index);
        CheckUnlockSpecailBuilding(building);
        buildings.push_back(building);
    }
    // The sum reads the list back through Game::buildingMgr, so it has to wait until every
    // building is in.
    UpdatePerSecondCoins();
}

// Concerns event buildings with an unlock cost of 0. The count is lowered only in the call that
// opens the building; one that is already open skips that step but is still marked special and
// handed to eventMgr.
void BuildingMgr::CheckUnlockSpecailBuilding(const std::shared_ptr<Building>& building) {
    if (!Game::IsEventStage() || building->GetUnlockCost() != 0) return;
    if (building->IsLocked()) {
        building->SetUnLockBuilding(true);
        // It stands outside the order in which the others open.
        SetUnLockBuldingIndex(UnLockBuldingIndex() - 1);
    }
    building->MakeSpecailBuilding();
    Game::eventMgr->SetSpecialBuilding(building);
}

void BuildingMgr::Clear() {
    for (const auto& building : buildings) building->Clear();
    buildings.clear();
}

// Gives the first match in list order, or null.
std::shared_ptr<Building> BuildingMgr::Find(
    const std::function<bool(const Building&)>& matches) const {
    for (const auto& building : buildings) {
        if (matches(*building)) return building;
    }
    return nullptr;
}

std::shared_ptr<Building> BuildingMgr::GetBuildingByIndex(int index, bool isTryGet) const {
    auto found = Find([&](const Building& building) { return building.Index() == index; });
    if (!found && !isTryGet) Log::Error("获得建筑错误 GetBuildingById index = {}", index);
    return found;
}

std::shared_ptr<Building> BuildingMgr::GetBuildingByType(BuildingType buildingType) const {
    auto found =
        Find([&](const Building& building) { return building.GetBuildingType() == buildingType; });
    if (!found) {
        Log::Error("获得建筑错误 GetBuildingByType buildingType = {}",
                   static_cast<int>(buildingType));
    }
    return found;
}

std::shared_ptr<Building> BuildingMgr::GetBuildingByRowCol(int row, int col) const {
    if (IsInvalidRowCol(row, col)) return nullptr;
    return Find(
        [&](const Building& building) { return building.Row() == row && building.Col() == col; });
}

// `cardId` must not be 0: that is the manager id of a vacant building, so the first vacant one
// would match.
std::shared_ptr<Building> BuildingMgr::GetBuildingByCardId(int cardId) const {
    return Find([&](const Building& building) { return building.GetManagerId() == cardId; });
}

std::shared_ptr<Building> BuildingMgr::GetSpecialBuilding() const {
    return Find(&Building::IsSpecailBuilding);
}

// Steps back by one, and from building 1 to the last one opened. With NextUnlockIndex() at 4,
// building 3 leads to 2 and building 1 leads to 3.
std::shared_ptr<Building> BuildingMgr::GetPreBuilding(const Building& building) const {
    return GetBuildingByIndex((building.Index() > 1 ? building.Index() : NextUnlockIndex()) - 1);
}

// With NextUnlockIndex() at 4, building 2 leads to 3, while building 3 would reach 4, which is not
// open yet, and so wraps to 1.
std::shared_ptr<Building> BuildingMgr::GetNextBuilding(const Building& building) const {
    const int next = building.Index() + 1;
    return GetBuildingByIndex(next < NextUnlockIndex() ? next : 1);
}

BuildingList BuildingMgr::GetBuildingsFilterLevel(int limit) const {
    return GetBuildingsFilter([&](const Building& building) { return building.Level() >= limit; });
}

BuildingList BuildingMgr::GetBuildingsFilter(
    const std::function<bool(const Building&)>& filterFunc) const {
    BuildingList passed;
    for (const auto& building : buildings) {
        if (filterFunc(*building)) passed.push_back(building);
    }
    return passed;
}

int BuildingMgr::GetAllBuildingLevel() const {
    int sum = 0;
    for (const auto& building : buildings) sum += building->Level();
    return sum;
}

bool BuildingMgr::IsInvalidRowCol(int row, int col) {
    return row < 0 || col < 0 || row >= kGridCount || col >= kGridCount;
}

// Turns the count into a place in the list. With a count of 3 and the special building at index 2,
// the result is 4; with the special building at index 5 it stays 3. The scan needs ascending
// indices, because `index` grows while it is being compared.
int BuildingMgr::NextUnlockIndex() const {
    int index = UnLockBuldingIndex();
    // The special buildings that stand before it are skipped by the count.
    for (const auto& building : buildings) {
        if (building->IsSpecailBuilding() && building->Index() <= index) ++index;
    }
    return index;
}

int BuildingMgr::UnLockBuldingIndex() const {
    return dataVo ? dataVo->unLockBuldingIndex : 1;
}

// Needs dataVo, unlike the getter, which answers 1 before InitBuildings has run.
void BuildingMgr::SetUnLockBuldingIndex(int index) {
    dataVo->unLockBuldingIndex = index;
    Emit(Event::UnLockBuldingIndexChange);
}

// The selection is not stored here; listeners get it with the event.
void BuildingMgr::SetCurSelectBuilding(std::shared_ptr<Building> building) {
    Emit(Event::SelectBuildingChange, building);
}

void BuildingMgr::UpdatePerSecondCoins() {
    perSecondCoins = BuildingUtils::CalcPerSecondCoins();
    Emit(Event::PerSecondCoinsChange, perSecondCoins);
}

void BuildingMgr::CollectAllCoins() {
    int collected = 0;
    for (const auto& building : buildings) {
        // The counter rises only for buildings with coins waiting, so empty ones leave no gap: the
        // first collects after 0.1, the second after 0.2.
        if (building->IncomeCoin() > 0) building->CollectCoins(++collected * kCollectStagger);
    }
}

bool BuildingMgr::IsUnLockAppointManager() const {
    const int stage = Game::user->Stage();
    return stage > kManagerIsland || (stage == kManagerIsland && AreManagerTasksClaimed());
}

bool BuildingMgr::IsCanAppointManager(const Building& building) const {
    if (Game::islandMgr->GetIslandId() == kManagerIsland && !AreManagerTasksClaimed()) return false;
    if (building.GetManagerId() != 0) return false;
    return std::ranges::any_of(Game::cardsMgr()->OwnedCards(), [&](const auto& card) {
        return card->GetManagerType() == building.GetManagerType() &&
               !IsCardWorking(card->GetId()) && building.CheckAutoWork(card->GetId());
    });
}

bool BuildingMgr::PutToWork(const Card& card, Building& building) {
    // Checked before anything changes, so a refusal leaves both posts as they were.
    if (!building.CheckCardIsCanManagerBuild(card)) return false;
    const auto former = GetBuildingByCardId(card.GetId());
    // A captain already in this very building is not dismissed first. The event follows once both
    // posts are settled, so listeners never see the captain in two places or in none.
    if (former && former.get() != &building) former->AppointManager(0);
    building.AppointManager(card.GetId());
    BuildingManagerChange();
    return true;
}

void BuildingMgr::Recall(Building& building) {
    building.AppointManager(0);
    BuildingManagerChange();
}

// Locked buildings are passed over, so a captain entered in one still counts as idle here,
// although GetBuildingByCardId would find that building.
BuildingType BuildingMgr::GetWorkingBuilingType(int cardId) const {
    const auto workplace = Find([&](const Building& building) {
        return !building.IsLocked() && building.GetManagerId() == cardId;
    });
    return workplace ? workplace->GetBuildingType() : BuildingType::None;
}

void BuildingMgr::CalcBuildingOfflineIncome(float interval) {
    for (const auto& building : buildings) building->CalcOfflineIncome(interval);
}

// Replaces the previous record, paid or not. The amounts are copied, so later changes to a
// building's offline income do not alter the bonus.
void BuildingMgr::RecordBuldingsOfflineReward() {
    recordedOfflineRewards.clear();
    for (const auto& building : buildings) {
        const BigDouble& income = building->GetOfflineIncome();
        if (income > 0) recordedOfflineRewards.emplace_back(building, income);
    }
}

void BuildingMgr::AddOfflineRewardToBuilding(int multiple) {
    // The exchange empties the record before the first payment, so a second call pays nothing. An
    // income of 500 with a multiple of 2 adds 1000.
    for (const auto& [building, income] : std::exchange(recordedOfflineRewards, {})) {
        building->AddOfflineRewardCoin(income * multiple);
    }
}
