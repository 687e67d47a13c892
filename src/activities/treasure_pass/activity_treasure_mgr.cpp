/*
 * Runs the treasure pass: missions earn experience, and experience opens levels with a free and a
 * paid reward. The manager picks a pass by the id in the player's record, or by date when that id
 * is empty, and ticks it while it is held. A mission listens to its task, counts a completion in
 * rewardExpRecord and sends the experience through the manager to the pass, so the manager must
 * hold the pass before Init runs. Manager, pass and missions work on one shared record in
 * Game::user, and clearing it ends the pass for good.
 */
#include "activities/treasure_pass/activity_treasure_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "activities/activity_state.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "base/log.h"
#include "config/activity_tables.h"
#include "config/localization.h"
#include "islands/task/task.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"

namespace {

/// The island tasks' reward that a mission's task names; the pass pays in experience instead.
constexpr int kUnusedRewardId = 1;
constexpr const char* kRewardFrom = "ActivityTreasure";
constexpr const char* kAdvSuffix = "adv";

ActivityTreasureMgr& Mgr() {
    return *Game::activityTreasureMgr;
}

int64_t Now() {
    return Tools::GetSystemTimeInSeconds();
}

// Kinds whose count of paid completions lasts the whole pass: FilterClearRewardExpRecord keeps
// their entries and drops those of the other kinds.
bool IsWholePassKind(int taskKind) {
    return taskKind == ActivityTreasure::kWholePassIslandTasks ||
           taskKind == ActivityTreasure::kWholePassRecruit;
}

// Only the first entry of each list is used: propId {5, 6}, num {"100", "2"} and an empty param
// give prop 5, amount 100, param 0. Without a prop or an amount the result is a default
// RewardData.
RewardData FirstOf(const std::vector<int>& propId, const std::vector<std::string>& num,
                   const std::vector<int>& param) {
    if (propId.empty() || num.empty()) return {};
    return RewardData(propId[0], BigDouble::Parse(num[0]), param.empty() ? 0 : param[0]);
}

/// Lets the pass go. What the dialog's bar last showed stays, so that the next pass's bar starts
/// from where the player's eye is.
void ClearRecord(ActivityTreasureVo& vo) {
    const int lastShowLevel = vo.lastShowLevel;
    const int lastShowExp = vo.lastShowExp;
    // Assigned in place, since the manager's dataVo and the pass's activityVo point at this same
    // object. UpdateActivity takes the emptied id to mean that no pass is taken up.
    vo = ActivityTreasureVo{};
    vo.lastShowLevel = lastShowLevel;
    vo.lastShowExp = lastShowExp;
    Game::user->MarkIdleProgress();
}

}  // namespace

// --- one mission ----------------------------------------------------------------------------

ActivityTreasureData::ActivityTreasureData(const ActivityTreasureTaskCfg& cfg,
                                           std::shared_ptr<Task> shownTask,
                                           std::shared_ptr<TaskVo> vo)
    : taskCfg(&cfg), task(std::move(shownTask)), taskVo(std::move(vo)) {
    // The task is given `this` as listener, so Clear has to take it off again before the mission
    // goes; the pass does that in its destructor and in its own Clear.
    if (task) {
        task->On(Task::Event::TaskDataChanged, this, &ActivityTreasureData::EventTaskDataChanged);
    }
}

void ActivityTreasureData::EventTaskDataChanged() {
    ActivityTreasure* pass = Mgr().GetActivityTreasure();
    // Missions earn nothing once the pass is over.
    if (pass && pass->GetActivityState() != ActivityState::Ongoing) return;
    if (!task || !task->IsFinished()) return;
    auto& record = Game::user->ActivityTreasureVo().rewardExpRecord;
    const int done = record.Get(taskCfg->ID, 0);
    // With a count of 3, the completions that find `done` at 0, 1 and 2 pay, and a fourth pays
    // nothing.
    if (done < taskCfg->count) {
        // Raised before AddExp, whose event may lead a listener to read GetProgress, and before
        // TaskFinishedLogEvent, which logs only once the new count has reached the target.
        record[taskCfg->ID] = done + 1;
        AddExp(taskCfg->task0_exp);
        TaskFinishedLogEvent();
    }
    // The mission can be done again, but the days aboard keep their count.
    if (ActivityTreasure::CheckIsCanResetByTaskId(taskCfg->task0)) task->ResetProgress();
    Game::user->MarkDataDirty();
}

void ActivityTreasureData::AddExp(int exp) {
    if (ActivityTreasure* pass = Mgr().GetActivityTreasure()) pass->AddExp(exp);
}

void ActivityTreasureData::TaskFinishedLogEvent() const {
    if (GetProgress() >= taskCfg->count) {
        EventAnalyticsMgr::LogEvent("activity_treasure_task", "task_id", taskCfg->ID);
    }
}

int ActivityTreasureData::GetProgress() const {
    return Game::user->ActivityTreasureVo().rewardExpRecord.Get(taskCfg->ID, 0);
}

int ActivityTreasureData::GetTarget() const {
    return taskCfg->count;
}

std::string ActivityTreasureData::GetTargetName() const {
    return IsWholePassKind(taskCfg->task0) ? Localization::Get("common_event_task_refresh") : "";
}

std::string ActivityTreasureData::GetTargetDesc() const {
    return taskCfg->task0 == ActivityTreasure::kWholePassRecruit
               ? Localization::Get("common_event_task_key")
               : "";
}

void ActivityTreasureData::ChangeTaskState() {
    // Only the recruit mission depends on the stage model. RefreshTasks ends by coming through
    // here too, so a task just made gets the right flag at once.
    if (task && taskCfg->task0 == ActivityTreasure::kWholePassRecruit) {
        task->isActive = Game::IsNormalStage();
    }
}

void ActivityTreasureData::Clear() {
    if (!task) return;
    task->OffOwner(this);
    task->Clear();
}

bool ActivityTreasureData::IsCanRefreshActivityDuring(int taskId) {
    return !IsWholePassKind(taskId);
}

// --- one pass -------------------------------------------------------------------------------

ActivityTreasure::~ActivityTreasure() {
    // Takes the missions off their tasks but leaves the record alone, unlike Clear, so that the
    // manager can drop this object and build the pass again from what was saved.
    for (const auto& data : datas) data->Clear();
}

void ActivityTreasure::Init(ActivityTreasureVo& vo, const ActivityTreasureCfg& cfg) {
    activityVo = &vo;
    dataCfg = &cfg;
    vo.id = cfg.id;
    vo.endTime = cfg.endTime;
    // The lists below hold pointers into the config tables, so the tables' rows must stay in place
    // for as long as the pass uses them.
    missionGroups.clear();
    for (const ActivityTreasureTaskCfg& row : ActivityTreasureTaskCfgMgr::Instance().Dict()) {
        // The group is the ID without its last two digits: row 305 belongs to group 3.
        if (row.ID / 100 == cfg.missionGroup) missionGroups.push_back(&row);
    }
    rewardCfgs.clear();
    rewardIndexs.clear();
    rewardMaxLevel = 0;
    for (const ActivityTreasureRewardCfg& row : ActivityTreasureRewardCfgMgr::Instance().Dict()) {
        if (row.group != cfg.levelGroup) continue;
        rewardIndexs.push_back(int(rewardCfgs.size()));
        rewardCfgs.push_back(&row);
        rewardMaxLevel = std::max(rewardMaxLevel, row.level);
    }
    // The order matters. UpdateActivityState may look for claimable rewards and so needs
    // rewardCfgs filled, and CheckTaskFinished needs the state set, since a mission earns only
    // while the pass is Ongoing.
    RefreshTasks();
    UpdateActivityState();
    CheckTaskFinished();
}

void ActivityTreasure::RefreshTasks() {
    if (!activityVo) return;
    // On the first call no mission exists yet, so this only resets the saved counts and progress
    // and sets the next refresh time; the tasks made below then start from the reset values.
    if (activityVo->taskRefreshTime < Now()) ResetTaskProgress();
    for (const ActivityTreasureTaskCfg* row : missionGroups) {
        // A row above the player's stage is passed over for now; a later call from UpdateActivity
        // makes its mission once the stage is reached.
        if (row->stage > Game::user->Stage()) continue;
        // Keyed by task kind, not by row ID. Progress already in the record is picked up again,
        // and a new entry starts with its target unset.
        std::shared_ptr<TaskVo>& vo = activityVo->tasks[row->task0];
        if (!vo) {
            vo = std::make_shared<TaskVo>();
            vo->taskId = row->task0;
            vo->target = TaskVo::kUnsetTarget;
        }
        // Missions of one kind share its task: the first row of the kind is the one shown.
        if (dataDict.contains(row->task0)) continue;
        auto task =
            TaskMgr::CreateTask(vo,
                                std::make_shared<TaskBranchData>(row->task0, row->task0_param,
                                                                 kUnusedRewardId, row->task0_exp),
                                false);
        if (!task) {
            Log::Error("The treasure pass's mission {} names the unknown task kind {}", row->ID,
                       row->task0);
            continue;
        }
        auto data = std::make_shared<ActivityTreasureData>(*row, task, vo);
        dataDict.emplace(row->task0, data);
        datas.push_back(std::move(data));
    }
    StageModelChange();
}

void ActivityTreasure::CheckTaskFinished() {
    // Walks a copy, which also keeps the missions alive: a completion raises DataStatusChanged,
    // and a listener that got the pass cleared would otherwise empty the list under the loop.
    for (const auto& data : std::vector(datas)) data->CheckFinished();
    activityVo->taskRefreshTime = Tools::GetDailyResetTimeInSeconds();
    Game::user->MarkIdleProgress();
    Emit(Event::RefreshTask);
}

void ActivityTreasure::ResetTaskProgress() {
    // The old counts go first and CheckTaskFinished runs last, so that a completion it pays is
    // entered in the new period's record and not wiped with the old one.
    FilterClearRewardExpRecord();
    for (auto& [kind, vo] : activityVo->tasks) {
        if (vo && CheckIsCanResetByTaskId(kind)) vo->progress = 0;
    }
    CheckTaskFinished();
}

void ActivityTreasure::FilterClearRewardExpRecord() {
    // From the table's rows, not the missions made: at start-up none is made yet.
    for (const ActivityTreasureTaskCfg* row : missionGroups) {
        if (!IsWholePassKind(row->task0)) activityVo->rewardExpRecord.Remove(row->ID);
    }
}

void ActivityTreasure::UpdateActivityState() {
    // With an end time of 1000 the pass is Ongoing up to 999 and no longer at 1000. After that it
    // stays Rewarded only while something can be claimed and the delay, its last second included,
    // has not run out.
    if (GetEndTime() >= 1) {
        activityState = ActivityState::Ongoing;
    } else if (IsCanClaimReward() && activityVo->endTime + rewardDelayTime >= Now()) {
        activityState = ActivityState::Rewarded;
    } else {
        activityState = ActivityState::Ended;
    }
}

void ActivityTreasure::TickPerSecond() {
    // Tested before the state is updated, so a pass that ends on this tick still sends its
    // countdown events and is cleared on the next one.
    if (activityState == ActivityState::Ended) {
        Clear();
        return;
    }
    UpdateActivityState();
    Emit(Event::TaskRefreshCountDown, int64_t(activityVo->taskRefreshTime - Now()));
    Emit(Event::ActivityEndCountDown);
}

void ActivityTreasure::StageModelChange() {
    for (const auto& data : datas) data->ChangeTaskState();
}

void ActivityTreasure::Clear() {
    // Listeners come off before the missions are released. The state is left as it was, and the
    // manager may go on holding the emptied pass.
    for (const auto& data : datas) data->Clear();
    datas.clear();
    dataDict.clear();
    missionGroups.clear();
    rewardCfgs.clear();
    rewardIndexs.clear();
    if (activityVo) ClearRecord(*activityVo);
}

void ActivityTreasure::AddExp(int exp) {
    // Experience has no upper limit here, so GetLevel can go past rewardMaxLevel.
    activityVo->exp += exp;
    Game::user->MarkDataDirty();
    Emit(Event::DataStatusChanged);
}

int ActivityTreasure::GetExp() const {
    return activityVo ? activityVo->exp : 0;
}

int ActivityTreasure::GetShowExp() const {
    return GetExp() % ActivityTreasureMgr::ExpShowMaxValue;
}

int ActivityTreasure::GetLevel(float offsetExp) const {
    // Levels start at 1 and are ExpShowMaxValue wide: 2.5 times that value gives level 3, with
    // GetShowExp at half a level. The offset lets GetProgressByLevel shift the borders by half a
    // level.
    return int((float(GetExp()) + offsetExp) / float(ActivityTreasureMgr::ExpShowMaxValue)) + 1;
}

int ActivityTreasure::GetBuyExpSpendDiamond() const {
    constexpr int count = int(std::size(ActivityTreasureMgr::buyExpCostArr));
    // The number of earlier purchases picks the price. Once the list is used up, its last price
    // goes on applying.
    return ActivityTreasureMgr::buyExpCostArr[std::clamp(activityVo->buyExpCount, 0, count - 1)];
}

bool ActivityTreasure::BuyExp() {
    // Read before buyExpCount goes up, as the count decides the price. The diamonds, the count and
    // the experience are then changed together before the one Save.
    const int price = GetBuyExpSpendDiamond();
    if (!Game::user->IsDiamondEnough(price)) return false;
    Game::user->AddDiamond(-price, "ActivityTreasureAddExp");
    activityVo->buyExpCount += 1;
    AddExp(ActivityTreasureMgr::BuyAddExpValue);
    Game::user->Save();
    EventAnalyticsMgr::LogEvent("activity_treasure_buy_exp");
    return true;
}

void ActivityTreasure::BuyAdv(const std::function<void()>& call) {
    activityVo->isBuyAdv = true;
    Game::user->MarkDataDirty();
    Emit(Event::DataStatusChanged);
    if (call) call();
}

bool ActivityTreasure::IsBuyAdv() const {
    return activityVo && activityVo->isBuyAdv;
}

int64_t ActivityTreasure::GetTaskRefreshCountDown() const {
    return activityVo->taskRefreshTime - Now();
}

int64_t ActivityTreasure::GetEndTime() const {
    return activityVo->endTime - Now();
}

const ActivityTreasureRewardCfg* ActivityTreasure::GetActivityTreasureRewardCfgByIndex(
    int index) const {
    return index >= 0 && index < int(rewardCfgs.size()) ? rewardCfgs[index] : nullptr;
}

const ActivityTreasureRewardCfg* ActivityTreasure::RowById(const std::string& id) const {
    const auto row = std::ranges::find(rewardCfgs, id, &ActivityTreasureRewardCfg::id);
    return row == rewardCfgs.end() ? nullptr : *row;
}

RewardList ActivityTreasure::GetRewardDatas(int index) const {
    const ActivityTreasureRewardCfg* row = GetActivityTreasureRewardCfgByIndex(index);
    // Two entries even for an index out of range, because callers pick [0] for the free reward and
    // [1] for the paid one without checking.
    if (!row) return {RewardData{}, RewardData{}};
    return {FirstOf(row->propId, row->num, row->param),
            FirstOf(row->propIdAdv, row->numAdv, row->paramAdv)};
}

ActivityTreasureRewardStatus ActivityTreasure::GetRewardStatus(const std::string& id, int level,
                                                               bool isAdv) const {
    (void)level;
    // Comes first, so a claimed reward stays Claimed whatever the row or the experience says. The
    // two tracks have separate keys: id "12" is stored as "12" for the free reward and "12adv" for
    // the paid one.
    if (activityVo->rewardClaimState.ContainsKey(isAdv ? id + kAdvSuffix : id)) {
        return ActivityTreasureRewardStatus::Claimed;
    }
    const ActivityTreasureRewardCfg* row = RowById(id);
    // Reaching a level is judged by the row's own exp, not by GetLevel, and the paid track also
    // needs the purchase.
    if (!row || activityVo->exp < row->exp || (isAdv && !IsBuyAdv())) {
        return ActivityTreasureRewardStatus::Locked;
    }
    return ActivityTreasureRewardStatus::CanClaim;
}

bool ActivityTreasure::IsCanClaimReward() const {
    return std::ranges::any_of(rewardCfgs, [this](const ActivityTreasureRewardCfg* row) {
        return GetRewardStatus(row->id, row->level, false) ==
                   ActivityTreasureRewardStatus::CanClaim ||
               GetRewardStatus(row->id, row->level, true) == ActivityTreasureRewardStatus::CanClaim;
    });
}

std::optional<RewardData> ActivityTreasure::ClaimReward(const std::string& id, int level,
                                                        bool isAdv, bool isRefreshData) {
    if (GetRewardStatus(id, level, isAdv) != ActivityTreasureRewardStatus::CanClaim) {
        return std::nullopt;
    }
    // Taken by value before Clear below can empty the reward rows and the record.
    const RewardData reward = TakeReward(id, level, isAdv);
    if (isRefreshData) Emit(Event::DataStatusChanged);
    if (activityState == ActivityState::Ended) Clear();
    Game::user->Save();
    return reward;
}

RewardList ActivityTreasure::ClaimRewardAll() {
    // Sent before anything is granted; DataStatusChanged follows once after the loop instead of
    // once per reward.
    Emit(Event::ClaimRewardAll);
    RewardList granted;
    for (const ActivityTreasureRewardCfg* row : rewardCfgs) {
        for (const bool isAdv : {false, true}) {
            if (GetRewardStatus(row->id, row->level, isAdv) !=
                ActivityTreasureRewardStatus::CanClaim)
                continue;
            granted.push_back(TakeReward(row->id, row->level, isAdv));
        }
    }
    Emit(Event::DataStatusChanged);
    if (activityState == ActivityState::Ended) Clear();
    if (!granted.empty()) Game::user->Save();
    return granted;
}

RewardData ActivityTreasure::TakeReward(const std::string& id, int level, bool isAdv) {
    const std::string key = isAdv ? id + kAdvSuffix : id;
    // The level serves as a position here, so the group's rows must stand in level order from 1
    // without gaps: level 3 reads rewardCfgs[2]. The status check finds its row by id instead.
    const RewardData reward = GetRewardDatas(level - 1)[isAdv ? 1 : 0];
    Game::rewardMgr->ApplyReward(reward, kRewardFrom);
    if (!activityVo->rewardClaimState.ContainsKey(key)) activityVo->rewardClaimState.Add(key, 1);
    EventAnalyticsMgr::LogEvent("activity_treasure_claim", {{"level", level}, {"isAdv", isAdv}});
    return reward;
}

void ActivityTreasure::GetAdvLevelRewards(RewardList& list1, RewardList& list2) const {
    RewardList reached;
    RewardList later;
    // Splits the paid rewards by level reached, whether or not the paid track is bought or a
    // reward already claimed. Both lists are merged separately and appended to what the caller
    // passed in.
    const int level = GetLevel(0);
    for (size_t i = 0; i < rewardCfgs.size(); ++i) {
        const RewardData reward = GetRewardDatas(int(i))[1];
        (level >= rewardCfgs[i]->level ? reached : later).push_back(reward);
    }
    for (const RewardData& reward : RewardManager::MegerRewards(reached)) list1.push_back(reward);
    for (const RewardData& reward : RewardManager::MegerRewards(later)) list2.push_back(reward);
}

int ActivityTreasure::GetActivityId() const {
    return dataCfg ? std::atoi(dataCfg->id.c_str()) : 0;
}

float ActivityTreasure::GetPrice() const {
    return dataCfg ? dataCfg->price : 0;
}

int ActivityTreasure::GetValue() const {
    return dataCfg ? dataCfg->value : 0;
}

std::string ActivityTreasure::GetProductId() const {
    return dataCfg ? dataCfg->productId : "";
}

std::string ActivityTreasure::GetOnlyTagKey() const {
    // The end time is part of the key, so the same pass id run again with another end gets a key
    // of its own.
    return fmt::format("activityTreasure_{}{}", activityVo->id, activityVo->endTime);
}

bool ActivityTreasure::CheckIsCanResetByTaskId(int taskId) {
    return !dontRefresh.contains(taskId);
}

// --- the manager ----------------------------------------------------------------------------

void ActivityTreasureMgr::Init(int stage) {
    (void)stage;
    // The record belongs to the user and is only pointed at. Dropping the old pass below leaves it
    // untouched, so UpdateActivity can resume the pass named in it.
    dataVo = &Game::user->ActivityTreasureVo();
    activityTreasure = nullptr;
    comingSoonCfg = nullptr;
    UpdateActivity();
}

bool ActivityTreasureMgr::IsOpen() const {
    return Game::user->Stage() >= UnLockStage;
}

void ActivityTreasureMgr::UpdateActivity() {
    // Goes round again only after a record was cleared; the next turn then finds an empty id and
    // chooses by date.
    while (IsOpen()) {
        if (activityTreasure) {
            if (activityTreasure->GetActivityState() != ActivityState::Ended) {
                activityTreasure->RefreshTasks();
            }
            return;
        }
        const ActivityTreasureCfg* row = nullptr;
        // A pass already taken up is followed by its id even after its end date, which is what
        // lets its rewards still be claimed in the Rewarded state.
        if (dataVo->id.empty()) {
            const int64_t now = Now();
            for (const ActivityTreasureCfg& cfg : ActivityTreasureCfgMgr::Instance().Dict()) {
                // The start counts as inside and the end as outside. Where windows overlap, the
                // last matching row in the table wins.
                if (cfg.startTime <= now && now < cfg.endTime) row = &cfg;
            }
        } else {
            row = ActivityTreasureCfgMgr::Instance().GetDataByID(dataVo->id);
            if (!row) {
                // A record whose row is gone is either kept, which leaves no pass running for now,
                // or cleared so that the loop can choose afresh.
                if (KeepsRecordWithoutRow("Treasure pass", dataVo->id, dataVo->endTime)) return;
                ClearRecord(*dataVo);
                continue;
            }
        }
        if (row) {
            // Held before its start, so that what its missions earn at once reaches it.
            activityTreasure = std::make_shared<ActivityTreasure>();
            activityTreasure->Init(*dataVo, *row);
            if (activityTreasure->GetActivityState() != ActivityState::Ended) return;
            activityTreasure->Clear();
            activityTreasure = nullptr;
            continue;
        }
        if (comingSoonCfg) return;
        const int64_t now = Now();
        for (const ActivityTreasureCfg& cfg : ActivityTreasureCfgMgr::Instance().Dict()) {
            // Keeps the row with the nearest start still to come; of equal starts, the first in
            // the table stays.
            if (cfg.startTime >= now &&
                (!comingSoonCfg || cfg.startTime < comingSoonCfg->startTime)) {
                comingSoonCfg = &cfg;
            }
        }
        return;
    }
}

void ActivityTreasureMgr::TickPerSecond() {
    if (!activityTreasure) {
        CheckComingSoonActivity();
        return;
    }
    activityTreasure->TickPerSecond();
    // A cleared pass has no missions left to refresh.
    if (activityTreasure->GetActivityState() != ActivityState::Ended &&
        activityTreasure->GetTaskRefreshCountDown() < 1) {
        activityTreasure->ResetTaskProgress();
    }
}

void ActivityTreasureMgr::CheckComingSoonActivity() {
    // The start has to lie in the past: with a start of 1000, nothing happens at 1000 and the pass
    // opens on the first tick from 1001 on.
    if (!comingSoonCfg || comingSoonCfg->startTime - Now() >= 0) return;
    UpdateActivity();
    comingSoonCfg = nullptr;
    Emit(Event::OpenNewActivity);
}

void ActivityTreasureMgr::PurchaseAdv(std::function<void()> onPaid) {
    ActivityTreasure* pass = GetActivityTreasure();
    // Without a pass, or with the paid track already bought, nothing is purchased and onPaid is
    // not called.
    if (!pass || pass->IsBuyAdv()) return;
    IAPMgr::Purchase(pass->GetProductId(), pass->GetPrice(),
                     [pass, onPaid = std::move(onPaid)](bool isPaid) {
                         const ActivityTreasureMgr& mgr = *Game::activityTreasureMgr;
                         // The answer may come after the pass was replaced. The captured pointer
                         // is therefore compared with the pass now held before it is used, and
                         // IsBuyAdv is asked again so that a second answer does not run onPaid
                         // twice.
                         if (!isPaid || mgr.GetActivityTreasure() != pass || pass->IsBuyAdv())
                             return;
                         pass->BuyAdv(onPaid);
                     });
}

bool ActivityTreasureMgr::HasActivity() const {
    if (!activityTreasure) return false;
    const ActivityState state = activityTreasure->GetActivityState();
    return state == ActivityState::Ongoing || state == ActivityState::Rewarded;
}

float ActivityTreasureMgr::GetProgressByLevel(int level) const {
    if (!activityTreasure) return 0;
    const ActivityTreasure& pass = *activityTreasure;
    // A level's marker sits in the middle of its segment, so the level is taken half a level
    // ahead. At 2.25 levels' worth of experience the shifted value is 2.75: segments 1 and 2 are
    // full, segment 3 stands at 0.75 and segment 4 is empty.
    const int reached = pass.GetLevel(ExpShowMaxValue * 0.5f);
    float fill = 0;
    if (reached - 1 >= level) {
        fill = 1;
    } else if (reached == level) {
        fill = float((pass.GetExp() + ExpShowMaxValue / 2) % ExpShowMaxValue) / ExpShowMaxValue;
    }
    // The last level's segment ends at its marker.
    if (level == pass.GetRewardMaxLevel() && fill > 0.5f) fill = 0.5f;
    return fill;
}

void ActivityTreasureMgr::StageModelChange() {
    // An Ended pass may still be held but no longer follows the stage; a pass built later gets the
    // current stage through RefreshTasks.
    if (activityTreasure && activityTreasure->GetActivityState() != ActivityState::Ended) {
        activityTreasure->StageModelChange();
    }
}
