/*
 * Moves the player up the ladder and lets rum gather in the saved record at a rate taken from the
 * current stage. Init has to come first, since the rum and count getters read the record directly.
 * Tick then adds rum and clears the instant battle count when its time comes, while wins go
 * through NextStage, which reloads the stage before it tells listeners. AddAccRum is the one way
 * into the pile, and CollectRum empties it.
 */
#include "battle/ladder/battle_stage.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage_vo.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/global.h"
#include "config/battle_tables.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "modes/arena/pvp_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

/// A run of quick wins is reported once, with its last stage.
constexpr float kStageReportDelay = 30;

const BattleStagesCfg* Rung(int id) {
    return BattleStagesCfgMgr::Instance().GetDataByID(id);
}

}  // namespace

void BattleStage::Init(BattleStageVo& record) {
    battleStageVo = &record;
    LoadStage();
}

// The cached fight belonged to the old stage, so it is dropped here. A missing or unreadable rate
// counts as 0, which makes addInterval infinite, so Tick adds nothing.
void BattleStage::LoadStage() {
    cfg = Rung(GetCurId());
    battleData = nullptr;
    if (IsUnlocked()) SetProducePerMin(cfg ? ParseDouble(cfg->rum).value_or(0) : 0);
}

int BattleStage::GetCurId() const {
    return battleStageVo ? battleStageVo->rumStageId : 0;
}
std::string BattleStage::GetName() const {
    return cfg ? cfg->name : "";
}

std::shared_ptr<BattleData> BattleStage::GetBattleData() {
    const BattleStagesCfg* next = Rung(GetBattleId());
    if (!next) return nullptr;
    if (!battleData) {
        battleData = std::make_shared<BattleData>(*next);
        battleData->title = Localization::Get("function_rum_battle");
        battleData->battleFunctionType = BattleFunctionType::StageBattle;
    }
    // The fight is cached until the stage changes, but the player's profile is fetched again on
    // each call.
    battleData->leftPlayer = Game::pvpMgr->GetMyProfileVo();
    return battleData;
}

int BattleStage::NextStage() {
    if (!Rung(GetBattleId())) return GetCurId();
    // The first win starts the collection clock. With 0 left in place, GetOffTimePercent would
    // find an enormous wait and report a full bar at once.
    if (battleStageVo->lastCollectTime == 0)
        battleStageVo->lastCollectTime = Tools::GetSystemTimeInSeconds();
    // The id goes up first because LoadStage reads it, and the event goes out after both so that
    // listeners find the new stage and rate.
    ++battleStageVo->rumStageId;
    LoadStage();
    Emit(Event::RumStageChange, GetCurId());

    stageReport.Kill();
    stageReport = Tools::DelayTime(this, kStageReportDelay, [this] {
        EventAnalyticsMgr::UserSet("rum_battle_stage", GetName());
    });
    return GetCurId();
}

void BattleStage::WinStage() {
    NextStage();
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::RumBattle, 1);
}

bool BattleStage::FightNextStage() {
    const auto battle = GetBattleData();
    if (!battle) return false;
    Game::battleMgr->Init(Game::user->BattleTeam(), battle, [this](bool) { WinStage(); });
    const bool isWin = Game::battleMgr->StartBattle();
    if (isWin) Game::battleMgr->CollectVictory();
    return isWin;
}

/// The pile grows in whole bottles, at most once a second.
void BattleStage::SetProducePerMin(double producePerMin) {
    battleStageVo->producePerMin = producePerMin;
    const double perSecond = producePerMin / Clock::kMinute;
    // Example: 90 a minute is 1.5 a second, so 2 bottles arrive every 1.33 seconds; 30 a minute
    // gives 1 bottle every 2 seconds.
    addCount = std::max(std::ceil(perSecond), 1.0);
    addInterval = addCount / perSecond;
}

void BattleStage::Tick(float dt) {
    if (!IsUnlocked()) return;
    accInterval += dt;
    if (accInterval > addInterval) {
        battleStageVo->accTime += addInterval;
        AddAccRum(addCount);
        accInterval -= addInterval;
    }
    // The test for 0 matters: an unarmed time lies in the past, so without it the count would be
    // cleared and announced on each tick.
    if (battleStageVo->resetBattleCountTime != 0 && LeftResetTime() <= 0) {
        battleStageVo->resetBattleCountTime = 0;
        battleStageVo->instantBattleCount = 0;
        Emit(Event::InstantBattleCountChange);
    }
}

double BattleStage::GetProduceRumPerMin() const {
    return battleStageVo->producePerMin * Game::cardCombinationMgr->GetBattleRumBoost();
}

double BattleStage::GetAccSum() const {
    return battleStageVo->accRum;
}

double BattleStage::GetMaxAccSum() const {
    return GetProduceRumPerMin() / Clock::kMinute * Global::GetMaxOfflineTime();
}

float BattleStage::GetOffTimePercent() const {
    const float budget = Global::GetMaxOfflineTime();
    if (!IsUnlocked() || budget <= 0) return 0;
    const auto waited =
        static_cast<float>(Tools::GetSystemTimeInSeconds() - battleStageVo->lastCollectTime);
    // Half of the budget waited gives 0.5. The clamp holds the result at 1 after a longer wait and
    // at 0 if the clock has been set back.
    return std::clamp(waited / budget, 0.0f, 1.0f);
}

void BattleStage::AddAccRum(double rum) {
    // Fullness is tested before adding, so the last portion may pass the limit: 99 of 100 plus 2
    // makes 101.
    if (GetAccSum() >= GetMaxAccSum()) return;
    battleStageVo->accRum += rum;
    Emit(Event::AccRumChange, GetAccSum());
}

void BattleStage::AddOfflineSum(double offlineTime) {
    if (!IsUnlocked()) return;
    // At 120 a minute with a limit of 7200 seconds, 10000 seconds away count as 7200 and produce
    // 14400; a pile of 400 then leaves room for 14000. If the pile is already over its limit the
    // amount turns negative, and AddAccRum drops it.
    const double seconds = std::clamp<double>(offlineTime, 0, Global::GetMaxOfflineTime());
    const double produced = seconds * GetProduceRumPerMin() / Clock::kMinute;
    const double amount = RoundHalfEven(std::min(produced, GetMaxAccSum() - GetAccSum()));
    Log::Info("离线朗姆酒{}", amount);
    battleStageVo->accTime += seconds;
    AddAccRum(amount);
}

void BattleStage::CollectRum() {
    Game::user->AddRum(std::exchange(battleStageVo->accRum, 0));
    battleStageVo->accTime = 0;
    // Adds nothing; it is called for its event, so that displays show the empty pile.
    AddAccRum(0);
    battleStageVo->lastCollectTime = Tools::GetSystemTimeInSeconds();
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::RumIdelFightReward, 1);
}

int BattleStage::InstantBattleCount() const {
    return battleStageVo->instantBattleCount;
}

void BattleStage::SetInstantBattleCount(int count) {
    battleStageVo->instantBattleCount = count;
    // The first call after a reset arms the next one; later calls keep the time already set.
    if (battleStageVo->resetBattleCountTime == 0) {
        battleStageVo->resetBattleCountTime = Tools::GetDailyResetTimeInSeconds();
    }
    Emit(Event::InstantBattleCountChange);
}

bool BattleStage::IsCanFreeInstantBattle() const {
    const int freeBattles = Game::user->IsSVip() ? 2 : 1;
    return Game::user->Stage() >= ConstDefine::UnlockInstantBattle &&
           InstantBattleCount() < freeBattles;
}

int64_t BattleStage::LeftResetTime() const {
    return battleStageVo->resetBattleCountTime - Tools::GetSystemTimeInSeconds();
}
