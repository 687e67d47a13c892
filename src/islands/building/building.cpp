/*
 * Runs one building from unlocking through production to collection. Ticks gather seconds on the
 * saved record, and each full interval turns into waiting coins that collecting moves to the
 * island. Level figures and manager rates are cached, so level changes must pass through
 * UpdateLevelData and manager changes through UpdateManagerRates before prices, batches or
 * intervals are read. Card, talent and combination events all lead to one handler that refreshes
 * the rates. Derived buildings alter the results through the virtual interval, income and price
 * methods.
 */
#include "islands/building/building.h"

#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "base/log.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/talent/card_talent_mgr.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "engine/resources/resources.h"
#include "islands/building/building_mgr.h"
#include "islands/building/building_utils.h"
#include "islands/island.h"
#include "islands/island_analytics.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "map/walkers/ai_world_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

namespace {

TaskMgr& TaskBus() {
    return *Game::islandMgr->taskManager;
}

// A card that is not unlocked comes back as null, which the rest of the code treats as having no
// manager.
std::shared_ptr<Card> OwnedCard(int id) {
    const CardsMgr& cards = *Game::cardsMgr();
    return cards.IsCardUnlocked(id) ? cards.GetCardById(id) : nullptr;
}

// With no card the factor is 1, so callers can multiply or divide by it without a special case.
BigDouble ProduceRateOf(const Card* card, BuildingType type) {
    return card ? card->GetProduce(type) : BigDouble(1);
}

float TimeRateOf(const Card* card, BuildingType type) {
    return card ? static_cast<float>(card->GetBuildingTimeRate(type)) : 1.0f;
}

}  // namespace

void Building::Init(std::shared_ptr<BuildingVo> vo, const BuildingCfg* cfg,
                    const BuildingInfoCfg* infoCfg, std::shared_ptr<Island> home, int position) {
    dataVo = std::move(vo);
    dataCfg = cfg;
    dataInfoCfg = infoCfg;
    island = std::move(home);
    index = position;
    buildingKeyPointCfg = BuildingKeyPointCfgMgr::Instance().GetDataByID(infoCfg->keyPointId);
    // A locked building stops here, with no manager bound and its level data still at the
    // defaults. SetUnLockBuilding does the remaining setup when it opens.
    if (IsLocked()) return;

    SetBuildingManager(dataVo->managerId);
    UpdateLevelData();
    FollowCombinations();
    // Recording the loaded key point keeps the next upgrade within the same step from announcing
    // it as new.
    lastKeyPointIndex = GetKeyPointIndex();
}

void Building::Clear() {
    UnbindManager();
    combinationEvents.Clear();
}

int Building::GetId() const {
    return dataCfg->ID;
}

ManagerType Building::GetManagerType() const {
    return static_cast<ManagerType>(dataCfg->type);
}

std::string Building::GetName() const {
    return Localization::Get(fmt::format("building{}", GetId()));
}

const Sprite* Building::GetBuildingIcon() const {
    return ResMgr::GetBuildingIcon(GetId());
}

void Building::SetRowCol(int newRow, int newCol) {
    row = newRow;
    col = newCol;
}

std::shared_ptr<Building> Building::GetLeftNeighbor() const {
    return Game::buildingMgr->GetBuildingByRowCol(row, col - 1);
}

std::shared_ptr<Building> Building::GetRightNeighbor() const {
    return Game::buildingMgr->GetBuildingByRowCol(row, col + 1);
}

std::shared_ptr<Building> Building::GetUpNeighbor() const {
    return Game::buildingMgr->GetBuildingByRowCol(row - 1, col);
}

std::shared_ptr<Building> Building::GetButtomNeighbor() const {
    return Game::buildingMgr->GetBuildingByRowCol(row + 1, col);
}

// The default auto-work flag stands apart from the manager's, so UpdateManagerRates cannot switch
// it off.
void Building::MakeSpecailBuilding() {
    isSpecailBuilding = true;
    isDefualtAutoWork = true;
    ResetBuildingBooster();
}

// Production

/// A building without level data has no interval, and makes nothing.
bool Building::IsBatchDue() const {
    const float interval = Interval();
    return interval > 0 && dataVo->timeLeft >= interval;
}

void Building::Tick(float dt) {
    if (IsLocked()) return;
    // Time is gathered even while a hand-worked building has coins waiting; collecting them sets
    // the timer back to 0.
    dataVo->timeLeft += dt;
    if (!IsBatchDue()) return;

    if (IsAutoWork()) {
        // One batch a frame: a backlog stays on the timer and is paid over the next frames.
        dataVo->timeLeft -= Interval();
        SetIncomeCoin(IncomeCoin() + GetIncomeCoin());
    } else if (IncomeCoin() == 0) {
        SetIncomeCoin(GetIncomeCoin());
    }
    Game::user->MarkIdleProgress();
}

void Building::CollectCoins(float delay) {
    if (isSpecailBuilding) {
        island->AddRum(IncomeCoin().ToDouble());
    } else {
        island->AddCoin(IncomeCoin());
    }
    // Listeners are told before the waiting coins are cleared, so they can still read the amount
    // being collected.
    Emit(Event::CollectCoins, delay);
    SetIncomeCoin(0);
    // By hand the next batch starts from nothing at collection. Automatic work keeps its partial
    // progress, since collecting does not interrupt it.
    if (!IsAutoWork()) dataVo->timeLeft = 0;
}

void Building::CalcOfflineIncome(float time) {
    const float interval = Interval();
    if (IsLocked() || interval <= 0) return;

    // Progress made before the absence counts too. With an interval of 10, 4 seconds on the timer
    // and 27 away, 31 seconds give 3 batches and leave 1 second.
    const float gathered = dataVo->timeLeft + time;
    if (IsAutoWork()) {
        dataVo->timeLeft = std::fmod(gathered, interval);
        offlineIncome = GetIncomeCoin() * std::floor(gathered / interval);
        SetIncomeCoin(IncomeCoin() + offlineIncome);
    } else {
        // This has to be decided before Tick, which fills in the waiting coins and would hide
        // whether the batch came from the absence. However long the absence, hand work yields at
        // most one batch.
        const bool becameReady = gathered >= interval && IncomeCoin() <= 0;
        offlineIncome = becameReady ? GetIncomeCoin() : BigDouble(0);
        Tick(time);
    }
}

void Building::AddOfflineRewardCoin(const BigDouble& coin) {
    SetIncomeCoin(IncomeCoin() + coin);
    Emit(Event::AddOfflineReward);
}

void Building::SetIncomeCoin(const BigDouble& coin) {
    dataVo->incomeCoin = coin;
    Emit(Event::IncomeCoinChange, dataVo->incomeCoin);
}

float Building::Interval() const {
    return baseData.interval * managerTimeRate;
}

BigDouble Building::CalcIncomeCoin(const BigDouble& incomeCoin) const {
    // The factors multiply one another, so a batch of 100 under factors of 2, 3 and 2 pays 1200.
    return incomeCoin * Game::islandMgr->GetIncomeMultiple() * mananerIncomeCoin *
           Game::midasMgr->GetIncomeMultiple();
}

BigDouble Building::CalcExpendCoin(const BigDouble& expendCoin) const {
    // The rate divides, so a higher one is cheaper: a price of 300 at rate 1.5 becomes 200.
    return expendCoin / managerExpendCoint;
}

BigDouble Building::CalcPerSecondCoins() const {
    const float interval = Interval();
    // The interval is checked before dividing, because a building without level data has an
    // interval of 0.
    return IsLocked() || interval <= 0 ? BigDouble(0) : GetIncomeCoin() / interval;
}

// Unlocking and levels

BigDouble Building::GetUnlockCost() const {
    const BigDouble price = BigDouble::Parse(dataInfoCfg->coins);
    // The coins a player lands with must always buy the first building.
    if (price <= ConstDefine::InitCoin) return price;
    return price * BuildingUtils::StageFactor(Game::user->Stage());
}

void Building::SetUnLockBuilding(bool unlock) {
    unLockBuilding = unlock;
    // The flag above follows each call, but the opening itself happens once: after it the level is
    // at least 1 and a repeated call returns here.
    if (!unlock || !IsLocked()) return;

    UpdgradeBuilding(1);
    Emit(Event::UnLockBuilding, true);
    TaskBus().EmitTaskEvent(TaskEvent::UnLockBuilding, GetId());
    Game::buildingMgr->SetUnLockBuldingIndex(Game::buildingMgr->UnLockBuldingIndex() + 1);
    Game::user->MarkDataDirty();
    // Init skipped this subscription for a locked building, and the check above lets it run just
    // once, so the handler is not registered twice.
    FollowCombinations();
}

// Pays the unlock price, then opens the building the same way a free takeover does. Nothing
// changes when it returns false.
bool Building::Buy() {
    const BigDouble cost = GetUnlockCost();
    // A building without a price is one to be fought for.
    if (!IsLocked() || cost == 0 || !island->IsCoinEnough(cost)) return false;
    island->AddCoin(-cost);
    TakeOver();
    return true;
}

void Building::TakeOver() {
    SetUnLockBuilding(true);
    Game::aIWorldMgr->BuildingIndexUnlocked(index);
    Game::grouthDiamonMgr->CheckActiveStart(Game::user->Stage(), index, false);
    IslandAnalytics::BuildingUnlocked(index, GetId());
}

bool Building::BuyUpgrade(BuildingUpgrade upgrade) {
    // A plan with levelUp 0 still carries a price as a quote, so it must be refused here. The
    // coins are checked again because the balance may have moved since the plan was made.
    if (upgrade.levelUp == 0 || !island->IsCoinEnough(upgrade.expendCoin)) return false;
    UpdgradeBuilding(upgrade.levelUp);
    island->AddCoin(-upgrade.expendCoin);
    Game::user->MarkDataDirty();
    return true;
}

int Building::GetMaxLevel() const {
    return BuildingUtils::GetMaxLevel(*dataInfoCfg);
}

void Building::UpdgradeBuilding(int levelUp) {
    // Capped at the top level, so a request for more levels than remain stops there.
    dataVo->level = std::min(Level() + levelUp, GetMaxLevel());
    // The cached figures are renewed before the events go out, so listeners read the new level's
    // income and price.
    UpdateLevelData();
    Emit(Event::UpdgradeBuilding, Level());
    TaskBus().EmitTaskEvent(TaskEvent::UpdgradeBuilding, GetId());
    Game::buildingMgr->UpdatePerSecondCoins();

    // The first step of each quality brings no new look to celebrate.
    if (GetKeyPointIndex() > 1 && GetKeyPointIndex() != lastKeyPointIndex) {
        lastKeyPointIndex = GetKeyPointIndex();
        Emit(Event::KeyPointChange);
    }
}

bool Building::IsCanUpgrade() const {
    return island->IsCoinEnough(GetExpendCoin());
}

bool Building::IsCanUpgradeToStepFull() const {
    return island->IsCoinEnough(GetStepFullExpendCoin());
}

BuildingBaseData Building::LevelData(int level) const {
    // A level the tables do not cover yields zeros, and its level of 0 is how UpdateLevelData
    // recognises missing data.
    return BuildingUtils::GetBuildingBaseData(*this, level).value_or(BuildingBaseData{});
}

/// Everything that depends on the level is worked out here, so no frame has to read the tables.
void Building::UpdateLevelData() {
    baseData = LevelData(Level());
    if (baseData.level == 0) Log::Error("Building {} has no level data", dataInfoCfg->ID);
    UpdateNextLevelData();
    UpdateStepFullLevelData();
}

void Building::UpdateNextLevelData() {
    nextLevelBaseData = LevelData(Level() + 1);
}

void Building::UpdateStepFullLevelData() {
    nextStepLevelBaseData = LevelData(StepMaxLevel());
    stepFullExpendCoin = 0;
    // Adds the upgrade prices from the current level up to the one before the step's last: at
    // level 7 with a step ending at 10, those of levels 7, 8 and 9. The sum is kept before
    // discounts, and GetStepFullExpendCoin applies the rate of the moment, so a change of manager
    // does not make it stale.
    for (int level = Level(); level < StepMaxLevel(); ++level) {
        stepFullExpendCoin += LevelData(level).expendCoin;
    }
}

void Building::UpdateToggleMaxData() {
    toggleMaxLevel = Level();
    toggleMaxExpendCoin = 0;
    // Buys levels in thought until the next would exceed the coins. With prices of 10, 12 and 15
    // and 30 coins, it stops two levels up at a cost of 22, as 37 is too much. If even the first
    // is out of reach, the level stays put and the cost is 0.
    for (; toggleMaxLevel < StepMaxLevel(); ++toggleMaxLevel) {
        const BigDouble total =
            toggleMaxExpendCoin + CalcExpendCoin(LevelData(toggleMaxLevel).expendCoin);
        if (!island->IsCoinEnough(total)) break;
        toggleMaxExpendCoin = total;
    }
    toggleMaxIncomeCoin = CalcIncomeCoin(LevelData(toggleMaxLevel).incomeCoin);
}

// Picks the offer from the cheapest check to the dearest: level limit, single level, whole step,
// then the level-by-level search. At the limit the income quoted is the present batch, as there is
// no next level to show.
BuildingUpgrade Building::PlanUpgrade(bool asFarAsPossible) {
    if (IsLevelLimit()) return {0, GetExpendCoin(), GetIncomeCoin()};
    const bool isAffordable = IsCanUpgrade();
    if (!isAffordable || !asFarAsPossible) {
        return {isAffordable ? 1 : 0, GetExpendCoin(), GetNextLevelIncomeCoin()};
    }
    // The step's total is already summed, so the search below is needed only when the coins end
    // partway through the step.
    if (IsCanUpgradeToStepFull()) {
        return {StepMaxLevel() - Level(), GetStepFullExpendCoin(), GetStepFullIncomeCoin()};
    }
    UpdateToggleMaxData();
    return {toggleMaxLevel - Level(), toggleMaxExpendCoin, toggleMaxIncomeCoin};
}

bool Building::IsKeyPointIndexMax() const {
    // The index counts from 1, so it equals the array's size at the last key point. A building
    // without a key point table counts as finished.
    return !buildingKeyPointCfg ||
           GetKeyPointIndex() >= std::ssize(buildingKeyPointCfg->keyPointArr);
}

/// A kind of building may name and draw its key points itself; the rest share one set.
std::string Building::GetKeyPointDesc() const {
    const std::string own = fmt::format("building{}_keyPointDesc{}", GetId(), GetKeyPointIndex());
    if (Localization::Exists(own)) return Localization::Get(own);
    return Localization::Get(fmt::format("building_keyPointDesc{}", GetKeyPointIndex()));
}

std::string Building::GetKeyPointIconUrl() const {
    const std::string folder = fmt::format("ResBuildingIcon/desc_building{}/", GetId());
    const bool hasOwn = !Resources::SpritesUnder(folder).empty();
    return fmt::format("{}{}", hasOwn ? folder : "ResBuildingIcon/desc_building/",
                       GetKeyPointIndex());
}

// The manager

void Building::AppointManager(int managerId) {
    SetBuildingManager(managerId);
    Emit(Event::BuildingManagerChange, managerId);
    TaskBus().EmitTaskEvent(TaskEvent::BuildingManagerChange);
    Game::buildingMgr->UpdatePerSecondCoins();

    // A new manager finishes a due batch at once. That uses the timer up, or appointing the same
    // captain again and again would mint coins.
    if (!IsBatchDue()) return;
    // Recalling with 0 pays nothing here. A hand-worked building then keeps its due timer, and the
    // next Tick can still fill it.
    if (managerId > 0) SetIncomeCoin(IncomeCoin() + GetIncomeCoin());
    if (managerId > 0 || IsAutoWork()) dataVo->timeLeft = 0;
}

void Building::SetBuildingManager(int managerId) {
    // The old card's subscriptions must go before the new card's are added, or its changes would
    // keep reaching this building.
    UnbindManager();
    manager = OwnedCard(managerId);
    BindManager();
    // The new id must be stored before the rates are worked out, because UpdateManagerRates reads
    // it back to decide on automatic work. The replaced id remains available as lastManagerId.
    lastManagerId = std::exchange(dataVo->managerId, managerId);
    UpdateManagerRates();
}

bool Building::CheckCardIsCanManagerBuild(const Card& card) const {
    return card.GetManagerType() == GetManagerType();
}

bool Building::CheckAutoWork(int managerId) const {
    const auto card = OwnedCard(managerId);
    // Equipment lowers the bar instead of raising the card: with 20 required and 3 taken off,
    // level 17 is enough.
    return card &&
           card->GetLevel(true) >= dataInfoCfg->autoProducePirateLevel - card->GetAutoLevel();
}

int Building::GetBuildingAutoLevel() const {
    return dataInfoCfg->autoProducePirateLevel - (manager ? manager->GetAutoLevel() : 0);
}

BigDouble Building::GetIncomeCoinByManager(const Card* cardManager) const {
    return baseData.incomeCoin * BigDouble::Parse(island->DataCfg()->incomeMultiple) *
           ProduceRateOf(cardManager, GetBuildingType());
}

float Building::GetIntervalByManager(const Card* cardManager) const {
    return TimeRateOf(cardManager, GetBuildingType()) * baseData.interval;
}

BigDouble Building::GetIncomeCoinWith(const Card* cardManager) const {
    // Swaps the present manager's factor for the candidate's by dividing it out. A batch of 600
    // under factor 3 becomes 1000 for a card with factor 5.
    return GetIncomeCoin() * (ProduceRateOf(cardManager, GetBuildingType()) / mananerIncomeCoin);
}

float Building::GetIntervalWith(const Card* cardManager) const {
    return Interval() * (TimeRateOf(cardManager, GetBuildingType()) / managerTimeRate);
}

// Caches what the manager contributes, so per-frame code need not ask the card. With no manager
// the three rates return to 1 and manager-driven automatic work ends.
void Building::UpdateManagerRates() {
    const BuildingType type = GetBuildingType();
    managerTimeRate = TimeRateOf(manager.get(), type);
    mananerIncomeCoin = ProduceRateOf(manager.get(), type);
    managerExpendCoint = manager ? manager->GetBuildingUpgradeCostRate(type, false) : BigDouble(1);
    isAutoWork = manager && CheckAutoWork(GetManagerId());
}

void Building::BindManager() {
    if (!manager) return;
    constexpr auto handler = &Building::ManagerStatutsChagne;
    managerEvents.On(*manager, Card::Event::LevelChange, this, handler);
    managerEvents.On(*manager, Card::Event::StarChange, this, handler);
    managerEvents.On(*manager, Card::Event::EquipChanged, this, handler);
    managerEvents.On(*Game::cardsMgr(), CardsMgr::Event::NewCardUnlocked, this, handler);
    FollowTalents();
}

void Building::UnbindManager() {
    managerEvents.Clear();
    talentEvents.Clear();
}

void Building::FollowTalents() {
    // Remembers which talent manager is followed, so the handler can notice when the card holds
    // another. Talents have their own subscription set so they can be replaced without touching
    // the card's.
    managerTalents = manager->GetTalentMgr().get();
    talentEvents.Clear();
    talentEvents.On(*managerTalents, CardTalentMgr::Event::CardTalentChange, this,
                    &Building::ManagerStatutsChagne);
}

void Building::FollowCombinations() {
    combinationEvents.On(*Game::cardCombinationMgr, CardCombinationMgr::Event::ProduceBoostChangd,
                         this, &Building::ManagerStatutsChagne);
}

void Building::ManagerStatutsChagne() {
    // A swap hands the manager another card's talents.
    if (manager && managerTalents != manager->GetTalentMgr().get()) FollowTalents();
    UpdateManagerRates();
    Emit(Event::ManagerStatutsChagne);
    TaskBus().EmitTaskEvent(TaskEvent::ManagerStatutsChagne);
    Game::buildingMgr->UpdatePerSecondCoins();
}
