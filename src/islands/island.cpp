/*
 * Pays an island's buildings for the time the player was away and routes coins, cards, boosts and
 * bag to whoever owns them. `Init` attaches the saved record, has the buildings made and then
 * calls `PayAbsence`, which measures the time from the stamp in that record. The base class uses
 * the player's holdings, while the new-world and event islands override just the parts that
 * differ. The event versions need a current event, since they go straight through it.
 */
#include "islands/island.h"

#include "base/clock.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_vo.h"
#include "islands/offline/offline_reward_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"

namespace {

/// On the main voyage every captain keeps the island working for another half hour.
constexpr int64_t kOfflineSecondsPerCard = Clock::kHour / 2;
// The fixed cap for new-world and event islands, whatever the number of cards.
constexpr int64_t kOfflineSecondsElsewhere = 12 * Clock::kHour;

}  // namespace

// The island must already be owned by a `shared_ptr`, or `shared_from_this` throws. The buildings
// come before `PayAbsence`, because they are what earns the pay.
void Island::Init(std::shared_ptr<IslandVo> data, const IslandCfg* cfg) {
    dataVo = std::move(data);
    islandCfg = cfg;
    Game::buildingMgr->InitBuildings(shared_from_this(), dataVo);
    PayAbsence();
}

bool Island::SelectMax() const {
    return dataVo->selectMax;
}

void Island::SetSelectMax(bool selectMax) {
    dataVo->selectMax = selectMax;
}

int64_t Island::QuitGameTime() {
    // Zero or less means never stamped. Stamping the present makes a first absence 0 seconds,
    // which pays nothing.
    if (dataVo->quitGameTime <= 0) SetQuitGameTime(Tools::GetSystemTimeInSeconds());
    return dataVo->quitGameTime;
}

void Island::SetQuitGameTime(int64_t time) {
    dataVo->quitGameTime = time;
}

int64_t Island::PayAbsence() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    // Turns negative if the system clock was set back; `CalcBuildingOfflineIncome` then pays
    // nothing, while the stamp still moves to the new present.
    const int64_t absence = now - QuitGameTime();
    // Stamped first: paying may save, and that save must not hold the absence a second time.
    SetQuitGameTime(now);
    CalcBuildingOfflineIncome(absence);
    return absence;
}

void Island::CalcBuildingOfflineIncome(int64_t offlineTime) {
    if (offlineTime < 1) return;
    // The limit is applied only to what is paid; `PayAbsence` still returns the full absence.
    Game::buildingMgr->CalcBuildingOfflineIncome(
        Game::offlineRewardMgr->LimitOfflineTime(static_cast<float>(offlineTime)));
}

bool Island::IsCoinEnough(const BigDouble& coin) const {
    return Game::user->IsCoinEnough(coin);
}
void Island::AddCoin(const BigDouble& coin) {
    Game::user->AddCoin(coin);
}
BigDouble Island::GetCoin() const {
    return Game::user->Coin();
}
void Island::AddRum(double rum) {
    Game::user->AddRum(rum);
}
double Island::GetRum() const {
    return Game::user->Rum();
}
CardsMgr* Island::GetCardsMgr() const {
    return Game::cardsMgr();
}
BoostMgr* Island::GetBoostMgr() const {
    return Game::boostMgr;
}
BagMgr* Island::GetBagMgr() const {
    return Game::bagMgr;
}

// Ten owned cards allow ten half hours, 18000 seconds; with no cards the result is 0.
int64_t Island::GetOfflineMaxTime() const {
    return GetCardsMgr()->GetOwnedCount() * kOfflineSecondsPerCard;
}

float Island::GetOfflineMaxHour() const {
    // Calls the virtual method, so the other kinds of island give 12. The cast comes before the
    // division to keep half hours: three cards give 1.5.
    return static_cast<float>(GetOfflineMaxTime()) / Clock::kHour;
}

// Brings the rate per minute down to seconds: 120 a minute over 30 seconds gives 60.
BigDouble Island::CalcRumSpeedBaseTarget(double valueParam) const {
    return Game::battleStage->GetProduceRumPerMin() / 60 * valueParam;
}

void NewWorldIsland::AddCoin(const BigDouble& coin) {
    Game::newWorldMgr->AddCoin(coin);
}
BigDouble NewWorldIsland::GetCoin() const {
    return Game::newWorldMgr->GetCoin();
}
int64_t NewWorldIsland::GetOfflineMaxTime() const {
    return kOfflineSecondsElsewhere;
}

void EventIsland::AddCoin(const BigDouble& coin) {
    Game::eventMgr->GetCurEvent()->AddCoin(coin);
}
BigDouble EventIsland::GetCoin() const {
    return Game::eventMgr->GetCurEvent()->GetCoin();
}
// The event keeps ownership of the manager, so the pointer must not outlive the event.
CardsMgr* EventIsland::GetCardsMgr() const {
    return Game::eventMgr->GetCurEvent()->cardsMgr.get();
}
BoostMgr* EventIsland::GetBoostMgr() const {
    return Game::eventMgr->GetCurEvent()->boostMgr.get();
}
BagMgr* EventIsland::GetBagMgr() const {
    return Game::eventMgr->GetBagMgr();
}
int64_t EventIsland::GetOfflineMaxTime() const {
    return kOfflineSecondsElsewhere;
}

BigDouble EventIsland::CalcRumSpeedBaseTarget(double valueParam) const {
    // On an event island the special building's output per second sets the rate; without such a
    // building the base calculation applies.
    const auto distillery = Game::buildingMgr->GetSpecialBuilding();
    return distillery ? distillery->CalcPerSecondCoins() * valueParam
                      : Island::CalcRumSpeedBaseTarget(valueParam);
}
