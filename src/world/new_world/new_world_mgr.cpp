/*
 * Runs the chain of stages and forwards play on the current one. Init builds a NewWorldStage per
 * config row, the per-second beat watches for the end of the day, and the purse, talent and
 * key-point calls go to curNewWorldStage, doing nothing or giving a neutral value while it is
 * null. Lasting progress sits in the user's NewWorldVo: curStage names the newest stage, which may
 * still lack a record, and dicRecord holds a record for each stage opened so far. UnLockNewStage
 * is the step that turns the one into the other.
 */
#include "world/new_world/new_world_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "cards/card.h"
#include "config/localization.h"
#include "config/task_tables.h"
#include "config/world_tables.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "world/new_world/new_world_stage.h"
#include "world/new_world/new_world_vo.h"

bool NewWorldMgr::IsStageReward(std::string_view from) {
    return from == "Task" || from == "NewWorldImmediate";
}

NewWorldVo& NewWorldMgr::Vo() const {
    return Game::user->NewWorldVo();
}

bool NewWorldMgr::IsOpen() const {
    return Game::user->Stage() >= CaptainRoomFuncUnLockLevel::NewWorld;
}

void NewWorldMgr::Init() {
    // The stages are built once; a further Init only repeats the unlock and the day check.
    if (newWorldStages.empty()) {
        for (const NewWolrdCfg& row : NewWolrdCfgMgr::Instance().Dict()) {
            auto stage = std::make_shared<NewWorldStage>();
            stage->Init(row.ID);
            newWorldStages.push_back(std::move(stage));
            maxStageId = std::max(maxStageId, row.ID);
        }
    }
    UnLockNewStage();
    HandlerDateDaySpan();
}

void NewWorldMgr::StageChange() {
    UnLockNewStage();
}

void NewWorldMgr::TickPerSecond() {
    if (!IsOpen()) return;
    // leftTime is the moment the day ends, not a duration, so the difference turns negative once
    // that moment has passed.
    if (Vo().leftTime - Tools::GetSystemTimeInSeconds() < 0) {
        if (Game::islandMgr->IsNewWorldModel()) {
            const auto goHome = [] { Game::islandMgr->GotoNormalStage(true); };
            PromptDialog::isShowCancelBtn = false;
            PromptDialog::ShowTip(Localization::Get("NewWorld_des1"), goHome, goHome);
        }
        HandlerDateDaySpan();
    }
    Emit(Event::RefreshLeftTime);
}

void NewWorldMgr::UnLockNewStage() {
    NewWorldVo& vo = Vo();
    // An existing record means the stage was opened before, so the repeated calls from Init,
    // StageChange and NextToStage do nothing.
    if (!IsOpen() || vo.dicRecord.ContainsKey(vo.curStage)) return;
    const auto stage = GetNewWorldStageById(vo.curStage);
    if (!stage || Game::user->Stage() < stage->GetDataCfg()->unlockStage) return;

    auto record = std::make_shared<NewWorldStageVo>();
    record->id = vo.curStage;
    record->dailyResetTime = Tools::GetDailyResetTimeInSeconds();
    record->isNewStage = true;
    vo.dicRecord.Add(vo.curStage, record);
    // The record has to be in dicRecord by now: SetNewWorldStageVo looks it up there, and SetState
    // ignores a stage without one.
    stage->SetNewWorldStageVo(vo.curStage);
    stage->SetState(NewWorldStageState::Opened);
    // Opening 2005 pushes 2003 out of the window of two. This must follow SetState above, because
    // IsTwoNewStage narrows the window only once the newest stage is no longer Locked. The older
    // stage then becomes Finished if it holds rewards, and Discard if not.
    if (const auto older = GetNewWorldStageById(vo.curStage - 2)) older->CheckDaySpan();
    Game::user->MarkIdleProgress();
    Emit(Event::NewStageActiveChange, true);
}

void NewWorldMgr::HandlerDateDaySpan() {
    NewWorldVo& vo = Vo();
    if (vo.leftTime == 0 || vo.leftTime >= Tools::GetSystemTimeInSeconds()) return;
    // Stages without a record return from this at once.
    for (const auto& stage : newWorldStages) stage->CheckDaySpan();
    // Moves the deadline on; with the old one still in place the next tick would run the whole
    // reset again.
    vo.leftTime = Tools::GetDailyResetTimeInSeconds();
    vo.isRenew = true;
    Game::user->MarkIdleProgress();
    Emit(Event::RenewStateChange, true);
}

std::shared_ptr<NewWorldStage> NewWorldMgr::GetNewWorldStageById(int id) const {
    const auto found = std::ranges::find(newWorldStages, id, &NewWorldStage::Id);
    // An unknown id gives nullptr, which callers have to check.
    return found != newWorldStages.end() ? *found : nullptr;
}

int64_t NewWorldMgr::GetEndCountDown() const {
    return Vo().leftTime - Tools::GetSystemTimeInSeconds();
}

// Three things light the point: a stage waiting to be claimed, a stage still tagged as new, or a
// day renewal not yet acknowledged through ChangeRenewState.
bool NewWorldMgr::IsShowRedPoint() const {
    if (!IsOpen()) return false;
    const auto& records = Vo().dicRecord;
    const auto any = [&](auto test) {
        return std::ranges::any_of(
            records, [&](const auto& entry) { return entry.second && test(*entry.second); });
    };
    if (any([](const NewWorldStageVo& s) { return s.state == NewWorldStageState::Finished; }))
        return true;
    if (any([](const NewWorldStageVo& s) { return s.isNewStage; })) return true;
    return Vo().isRenew;
}

// The current stage

void NewWorldMgr::AddCoin(const BigDouble& coin) {
    if (!curNewWorldStage) return;
    curNewWorldStage->AddCoin(coin);
    Emit(Event::CoinChange, GetCoin());
    // Spending announces only the new balance: AddCoin(-30) emits CoinChange, and a gain emits
    // both events.
    if (coin > 0) Emit(Event::AddCoin, coin);
}

BigDouble NewWorldMgr::GetCoin() const {
    const NewWorldStageVo* vo = curNewWorldStage ? curNewWorldStage->GetDataStageVo() : nullptr;
    return vo ? vo->coin : BigDouble(0);
}

void NewWorldMgr::AddTaskReward(const RewardData& reward) {
    if (curNewWorldStage) curNewWorldStage->AddTaskReward(reward);
}

void NewWorldMgr::AddTalentPoint(int num) {
    if (!curNewWorldStage) return;
    curNewWorldStage->AddTalentPoint(num);
    Emit(Event::TalentPointChange);
}

int NewWorldMgr::GetTalentPoint() const {
    return curNewWorldStage ? curNewWorldStage->GetTalentPoint() : 0;
}

void NewWorldMgr::UpgradeTalent(NewWorldTalent& talent, int selectTalentId) {
    NewWorldStageVo* vo = curNewWorldStage ? curNewWorldStage->GetDataStageVo() : nullptr;
    if (!vo) return;
    // The choice is stored before TalentLevelChange goes out, since each NewWorldBuilding answers
    // that event by resetting its booster, which is worked out from selectTalentId.
    talent.selectTalentId = selectTalentId;
    ++vo->talentLevel;
    AddTalentPoint(-1);
    Game::user->MarkDataDirty();
    Emit(Event::TalentLevelChange);
    // The buildings have taken their new factors: the island's income shows them at once.
    Game::buildingMgr->UpdatePerSecondCoins();
}

void NewWorldMgr::UpdateKeyPointProgress() {
    NewWorldStageVo* vo = curNewWorldStage ? curNewWorldStage->GetDataStageVo() : nullptr;
    if (!vo) return;
    const TaskMgr& tasks = *Game::islandMgr->taskManager;
    const int completed = tasks.TaskCompletedCount();
    const auto& thresholds = curNewWorldStage->GetDataCfg()->taskFinishCount;
    const int before = vo->keyPointProgress;
    // Progress is the number of thresholds reached, and std::max keeps it from dropping. With
    // thresholds 3, 6, 10 and 7 tasks done, i = 1 is the last to pass and progress becomes 2.
    for (int i = 0; i < std::ssize(thresholds); ++i) {
        if (completed >= thresholds[i])
            vo->keyPointProgress = std::max(vo->keyPointProgress, i + 1);
    }
    // A call that reaches no new key point adds no reward and leaves flyKeyPointRewards as it was.
    if (vo->keyPointProgress != before) {
        flyKeyPointRewards = curNewWorldStage->AddKeyPointReward();
        Emit(Event::KeyPointProgressChange, vo->keyPointProgress);
    }
    if (tasks.IsCompletedAllTask()) curNewWorldStage->SetState(NewWorldStageState::Finished);
    Game::user->MarkDataDirty();
}

int NewWorldMgr::GetTaskPprogressTarget() const {
    const NewWolrdCfg* row = curNewWorldStage ? curNewWorldStage->GetDataCfg() : nullptr;
    if (!row || row->taskFinishCount.empty()) return 0;
    const int completed = Game::islandMgr->taskManager->TaskCompletedCount();
    const auto reached = std::ranges::count_if(
        row->taskFinishCount, [&](int threshold) { return completed >= threshold; });
    // The count of reached thresholds is the index of the next one. With 3, 6, 10 and 7 tasks
    // done, two are reached and index 2 gives 10; with 10 done the count is 3, and the bound keeps
    // it on the last entry.
    const auto last = std::ssize(row->taskFinishCount) - 1;
    return row->taskFinishCount[std::min<std::ptrdiff_t>(reached, last)];
}

int NewWorldMgr::GetMaxTaskCount() const {
    const NewWolrdCfg* row = curNewWorldStage ? curNewWorldStage->GetDataCfg() : nullptr;
    // Reads the last threshold as the largest, so the config row has to list them in ascending
    // order.
    return row && !row->taskFinishCount.empty() ? row->taskFinishCount.back() : 0;
}

int NewWorldMgr::GetKeyPointProgress() const {
    const NewWorldStageVo* vo = curNewWorldStage ? curNewWorldStage->GetDataStageVo() : nullptr;
    return vo ? vo->keyPointProgress : 0;
}

void NewWorldMgr::NextToStage() {
    NewWorldVo& vo = Vo();
    // Only the newest stage moves the chain on; finishing the one before it changes nothing here.
    if (!curNewWorldStage || vo.curStage != curNewWorldStage->Id()) return;
    // If the player's own stage is too low for the new one, curStage still moves and the record
    // follows from a later StageChange. On the last stage curStage stays put.
    vo.curStage = std::min(maxStageId, vo.curStage + 1);
    UnLockNewStage();
    Game::user->MarkDataDirty();
}

// The window of two stages

bool NewWorldMgr::IsTwoNewStage(int stage) const {
    const int cur = Vo().curStage;
    const auto newest = GetNewWorldStageById(cur);
    // Keeps two opened stages in the window. With curStage 2005 opened, 2004 and 2005 pass; while
    // 2005 is still locked, 2003 passes too.
    const int window = newest && newest->GetState() != NewWorldStageState::Locked ? 1 : 2;
    return stage <= cur && cur - stage <= window;
}

bool NewWorldMgr::IsNewStage(int stage) const {
    const int cur = Vo().curStage;
    const auto newest = GetNewWorldStageById(cur);
    const bool isOpened = newest && newest->GetState() != NewWorldStageState::Locked;
    // While curStage is still locked, the stage before it counts as the newest.
    return isOpened ? stage == cur : stage == cur - 1;
}

void NewWorldMgr::ChangeRenewState() {
    Vo().isRenew = false;
    Emit(Event::RenewStateChange, false);
}

void NewWorldMgr::ClearNewStageTag() {
    // Every record is cleared, but listeners hear of it only if at least one tag was set.
    bool wasSet = false;
    for (auto& [id, record] : Vo().dicRecord) {
        if (!record) continue;
        wasSet = wasSet || record->isNewStage;
        record->isNewStage = false;
    }
    if (wasSet) Emit(Event::NewStageActiveChange, false);
}

void NewWorldMgr::GmImmediateEnd() {
    NewWorldStageVo* vo = curNewWorldStage ? curNewWorldStage->GetDataStageVo() : nullptr;
    if (!vo || !Game::islandMgr->IsNewWorldModel()) return;
    for (const IslandTaskCfg* row : TaskMgr::GetIslandTaskCfgs(curNewWorldStage->Id())) {
        for (const auto& [task, rewardId] :
             {std::pair{row->task0, row->task0_reward}, std::pair{row->task1, row->task1_reward},
              std::pair{row->task2, row->task2_reward}}) {
            // A task id of 0 marks an empty slot in the row.
            if (task == 0) continue;
            const auto rewards = Game::rewardMgr->ParseReward(rewardId, true);
            if (!rewards.empty())
                Game::rewardMgr->ApplyReward(rewards.front(), "NewWorldImmediate");
        }
    }
    if (vo->keyPointProgress < keyPointTarget) {
        for (const NewWorldRewardData& shown : curNewWorldStage->GetShowKeyPoinAllRewards()) {
            const RewardData& reward = shown.rewardData;
            // Boxes are opened here, so the record holds their contents and not the box.
            if (reward.propType == PropType::BoxRandomProp) {
                for (const RewardData& found :
                     Game::rewardMgr->GetBoxPropRandomReward(reward.param, 1))
                    vo->keyPointRewards.push_back(found);
            } else {
                vo->keyPointRewards.push_back(reward);
            }
        }
        vo->keyPointProgress = keyPointTarget;
    }
    // Has to follow the grants: StageEnd chooses between Finished and ClaimRewared by whether the
    // stage holds any rewards.
    curNewWorldStage->StageEnd();
    NextToStage();
    Game::islandMgr->GotoNormalStage(false);
}

// Production

float NewWorldMgr::GetBuffProduce(Contry contry) const {
    const NewWolrdCfg* row = curNewWorldStage ? curNewWorldStage->GetDataCfg() : nullptr;
    if (!row) return 1;
    // The two values do not combine: if both columns name the same country the first wins, and a
    // country in neither gets 1.
    if (static_cast<int>(contry) == row->buffCountry1) return row->buffValue1;
    if (static_cast<int>(contry) == row->buffCountry2) return row->buffValue2;
    return 1;
}

namespace {

/// Walks the chosen talents from the first row up to the first row left unchosen.
BuildingBooster SumTalents(const NewWorldStage* stage, auto applies) {
    // Produce multiplies up from 1, while interval and cost add up from 0. Two matching boosts
    // with produce 2 and 3 and interval 2 each give a produce of 6 and an interval factor of 1/4.
    BigDouble produce = 1, interval = 0, cost = 0;
    const NewWorldStageVo* vo = stage ? stage->GetDataStageVo() : nullptr;
    if (vo) {
        for (const auto& talent : vo->talents) {
            if (!talent || talent->selectTalentId == 0) break;
            const auto* boost =
                NewWolrdTalentBoostCfgMgr::Instance().GetDataByID(talent->selectTalentId);
            if (!boost || !applies(*boost)) continue;
            // A column of 0 leaves its factor alone; multiplied in, it would wipe out the whole
            // production.
            if (boost->produce > 0) produce *= BigDouble(boost->produce);
            if (boost->interval > 0) interval += BigDouble(boost->interval);
            if (boost->cost > 0) cost += BigDouble(boost->cost);
        }
    }
    BuildingBooster booster;
    // A sum still at 0 means that no boost applied, so the neutral 1 is passed, which also avoids
    // a division by zero.
    booster.ResetProperty(produce, cost > 0 ? cost : BigDouble(1),
                          interval > 0 ? 1 / interval.ToDouble() : 1.0);
    return booster;
}

}  // namespace

BuildingBooster NewWorldMgr::GetBuildingBooster(ManagerType managerType,
                                                const Card* cardManager) const {
    return SumTalents(curNewWorldStage.get(), [&](const NewWolrdTalentBoostCfg& boost) {
        // A boost with neither filter applies to every building, one with a country needs a
        // manager card from there, and one with a manager type needs a building of that type. A
        // boost with both filters set matches nothing.
        if (boost.managerType == 0 && boost.country == 0) return true;
        if (boost.managerType == 0)
            return cardManager && static_cast<int>(cardManager->GetContry()) == boost.country;
        if (boost.country == 0) return boost.managerType == static_cast<int>(managerType);
        return false;
    });
}

// Counts the country boosts alone, the part that depends on the card itself; a null card gives the
// neutral booster.
BuildingBooster NewWorldMgr::GetCardBooster(const Card* cardManager) const {
    return SumTalents(curNewWorldStage.get(), [&](const NewWolrdTalentBoostCfg& boost) {
        return boost.managerType == 0 && boost.country != 0 && cardManager &&
               static_cast<int>(cardManager->GetContry()) == boost.country;
    });
}
