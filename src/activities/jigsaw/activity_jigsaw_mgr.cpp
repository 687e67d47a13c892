/*
 * Runs the jigsaw activity from start to settlement: tasks pay props, props buy pieces, and the
 * share of pieces laid opens milestone rewards. The manager holds the current table row and the
 * saved record; the piece, milestone and task objects are thin views that read and change that
 * record through it. CheckNewActivity picks or resumes an activity and builds those views,
 * TickPerSecond keeps its state and daily reset going, and Clear drops everything at once. An
 * activity that is over is settled by CheckEndActivity while loading, or by
 * CheckShowActivityEndPrompt once the tick has marked it ended. Settling must come before Clear,
 * because it needs both the record and the views.
 */
#include "activities/jigsaw/activity_jigsaw_mgr.h"

#include <algorithm>

#include "activities/activity_state.h"
#include "activities/jigsaw/activity_jigsaw_vo.h"
#include "activities/login_day.h"
#include "base/big_double.h"
#include "base/log.h"
#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "config/activity_tables.h"
#include "config/localization.h"
#include "islands/task/task.h"
#include "islands/task/task_branch_data.h"
#include "islands/task/task_mgr.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/confirm_reward_dialog.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui_page.h"

namespace {

/// The kind of task whose progress the daily reset leaves alone: days logged in.
constexpr int kLoginTaskKind = 43;
/// The task system wants a reward row; the jigsaw's tasks pay in props instead.
constexpr int kUnusedRewardId = 1;

// Table amounts are text; one that does not parse counts as 0.
int IntOf(const std::string& text) {
    return ParseInt(text).value_or(0);
}

ActivityJigsawMgr& Mgr() {
    return *Game::activityJigsawMgr;
}

}  // namespace

// --- pieces and milestones ------------------------------------------------------------------

ActivityJigsawPiece::ActivityJigsawPiece(const ActivityJigsawPictureCfg& cfg)
    : dataCfg(&cfg), index(cfg.index) {}

bool ActivityJigsawPiece::IsUnLock() const {
    return Mgr().IsUnLockPiece(index);
}

// The price is spread over three parallel lists, and only positions present in all of them count:
// lists of 3, 3 and 2 entries give a price of 2 parts. PriceKind and PriceNum rely on this bound
// and do no check of their own.
int ActivityJigsawPiece::PriceCount() const {
    return int(std::min({dataCfg->propId.size(), dataCfg->num.size(), dataCfg->param.size()}));
}

int ActivityJigsawPiece::PriceKind(int i) const {
    return dataCfg->param[i];
}

int ActivityJigsawPiece::PriceNum(int i) const {
    return IntOf(dataCfg->num[i]);
}

// Each part of the price must be covered by the props held. A row with an empty price passes the
// loop and can be claimed for nothing.
bool ActivityJigsawPiece::IsCanClaim() const {
    if (IsUnLock()) return false;
    for (int i = 0; i < PriceCount(); ++i) {
        if (Mgr().GetPropNum(PriceKind(i)) < PriceNum(i)) return false;
    }
    return true;
}

bool ActivityJigsawPiece::Claim() {
    // The whole price is checked before anything is taken, so a refused claim leaves the props
    // untouched.
    if (!IsCanClaim()) return false;
    for (int i = 0; i < PriceCount(); ++i) Mgr().SubProp(PriceKind(i), PriceNum(i));
    Mgr().AddPiece(index);
    EventAnalyticsMgr::LogEvent("jigsaw_claim", "index", std::to_string(index));
    // One save after both steps, so the spent props and the new piece are stored together.
    Game::user->Save();
    return true;
}

const Sprite* ActivityJigsawPiece::GetPieceIcon() const {
    return ResMgr::GetActivityJigsawIcon(Mgr().GetResPath() + "/piece" + std::to_string(index));
}

const Sprite* ActivityJigsawPiece::GetPieceIcon1() const {
    return ResMgr::GetActivityJigsawIcon(Mgr().GetResPath() + "/piece" + std::to_string(index) +
                                         "_1");
}

const Sprite* ActivityJigsawPiece::GetPropIcon(int propKind) {
    return ResMgr::GetActivityJigsawIcon(Mgr().GetResPath() + "/item" + std::to_string(propKind));
}

int ActivityJigsawProgressReward::Index() const {
    return dataCfg->index;
}

int ActivityJigsawProgressReward::GetProgressValue() const {
    // Milestones are numbered from 1 and the table of percentages from 0. An index outside it
    // gives 0, which IsCanClaimReward treats as not claimable.
    const int at = Index() - 1;
    return at >= 0 && at < int(std::size(ActivityJigsawMgr::PogressValues))
               ? ActivityJigsawMgr::PogressValues[at]
               : 0;
}

bool ActivityJigsawProgressReward::IsClaimed() const {
    return Mgr().IsProgressRewardClaimed(Index());
}

bool ActivityJigsawProgressReward::IsCanClaimReward() const {
    // Progress is compared in percent: with half of the pieces laid this is 50, which satisfies a
    // milestone of 50 but not one of 60.
    const float percent =
        float(Mgr().GetUnLockPieceCount()) / float(ActivityJigsawMgr::PieceCount) * 100.0f;
    return !IsClaimed() && GetProgressValue() > 0 && percent >= float(GetProgressValue());
}

RewardData ActivityJigsawProgressReward::GetRewardData() const {
    // Only the first entry of each list is used. Without an item or an amount the reward is empty,
    // while a missing parameter falls back to 0.
    if (dataCfg->propId.empty() || dataCfg->num.empty()) return {};
    return RewardData(dataCfg->propId[0], BigDouble::Parse(dataCfg->num[0]),
                      dataCfg->param.empty() ? 0 : dataCfg->param[0]);
}

// --- tasks ----------------------------------------------------------------------------------

ActivityJigsawTask::ActivityJigsawTask(const ActivityJigsawTaskCfg& cfg,
                                       std::shared_ptr<Task> shownTask, std::shared_ptr<TaskVo> vo,
                                       int place)
    : taskCfg(&cfg), task(std::move(shownTask)), taskVo(std::move(vo)), index(place) {
    if (task)
        task->On(Task::Event::TaskDataChanged, this, &ActivityJigsawTask::EventTaskDataChanged);
    // Called once by hand because a task restored from the record can already be finished, and
    // then no event need follow.
    EventTaskDataChanged();
}

void ActivityJigsawTask::EventTaskDataChanged() {
    if (task && task->IsFinished() && GetState() == ActivityJigsawTaskState::Finished) {
        EventAnalyticsMgr::LogEvent("activity_jigsaw_task", "task_id", taskCfg->task0);
    }
}

ActivityJigsawTaskState ActivityJigsawTask::GetState() const {
    // The claim record is asked first, since the underlying task still reports itself finished
    // after its reward was taken.
    if (Game::user->ActivityJigsawVo().taskRewardClaimState.ContainsKey(taskCfg->id)) {
        return ActivityJigsawTaskState::Claimed;
    }
    return task && task->IsFinished() ? ActivityJigsawTaskState::Finished
                                      : ActivityJigsawTaskState::Doing;
}

// Puts tasks in three bands: claimable ones first, then unfinished, then claimed, each in table
// order. For index 2 the weights are 1098, 98 and -2. The bands stay apart for up to 100 tasks; at
// index 100 an unfinished task would tie with a claimed one at index 0.
int ActivityJigsawTask::GetSortWidght() const {
    switch (GetState()) {
        case ActivityJigsawTaskState::Finished: return 1100 - index;
        case ActivityJigsawTaskState::Doing: return 100 - index;
        default: return -index;
    }
}

bool ActivityJigsawTask::ClaimProp() {
    if (!IsCanClaimReward()) return false;
    // The props go in before the claim is recorded, and the save below covers both. A row without
    // a prop kind pays nothing but is still marked as claimed.
    if (!taskCfg->param.empty()) Mgr().AddProp(taskCfg->param[0], GetRewardNum());
    Mgr().ClaimTaskReward(taskCfg->id);
    Game::user->Save();
    return true;
}

int ActivityJigsawTask::GetRewardNum() const {
    return taskCfg->num.empty() ? 0 : IntOf(taskCfg->num[0]);
}

const Sprite* ActivityJigsawTask::GetRewardIcon() const {
    return taskCfg->param.empty() ? nullptr : ActivityJigsawPiece::GetPropIcon(taskCfg->param[0]);
}

std::string ActivityJigsawTask::GetProgressDesc() const {
    if (!task) return "";
    return Tools::ToDisplayUnit(task->GetProgress()) + "/" +
           Tools::ToDisplayUnit(task->GetTarget());
}

float ActivityJigsawTask::GetProgressValue() const {
    // Guards the division below against a missing task and a target of zero or less.
    if (!task || !(task->GetTarget() > 0)) return 0;
    return float((task->GetProgress() / task->GetTarget()).ToDouble());
}

// Detaches from the task before letting it go. The task is shared and may outlive this object, so
// a subscription left behind would call into freed memory.
void ActivityJigsawTask::Clear() {
    if (task) {
        task->OffOwner(this);
        task->Clear();
    }
    task = nullptr;
}

// --- the activity ---------------------------------------------------------------------------

void ActivityJigsawMgr::Init() {
    dataVo = &Game::user->ActivityJigsawVo();
    CheckNewActivity();
}

void ActivityJigsawMgr::StageChange() {
    // Reaching the unlock island can make an activity available at any moment; one that is already
    // running must not be set up again.
    if (!HasActivity()) CheckNewActivity();
}

bool ActivityJigsawMgr::IsOpen() const {
    return Game::user->Stage() >= UnLockStage;
}

// A saved id alone is not enough: its table row must have been found and the player must have
// reached the unlock island.
bool ActivityJigsawMgr::HasActivity() const {
    return dataVo && !dataVo->id.empty() && activityJigsawCfg && IsOpen();
}

// Resumes the saved activity or starts one whose time window is open, and failing both remembers
// the next one to come. It loops because a resumed activity may turn out to be over: it is then
// settled and cleared, and the next pass looks for a successor. A row picked on that pass has an
// end time still ahead, so the loop comes to rest.
void ActivityJigsawMgr::CheckNewActivity() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (;;) {
        if (!IsOpen()) return;
        if (!dataVo->id.empty() && !ActivityJigsawCfgMgr::Instance().GetDataByID(dataVo->id)) {
            // The saved activity has no table row any more. Either its record is to be kept, and
            // nothing else may start over it, or it is wiped to make room.
            if (KeepsRecordWithoutRow("Jigsaw", dataVo->id, dataVo->endTime)) return;
            Clear();
        }
        if (dataVo->id.empty()) {
            for (const ActivityJigsawCfg& row : ActivityJigsawCfgMgr::Instance().Dict()) {
                // The end is exclusive: a window from 100 to 200 holds 100 and 199 but not 200.
                // The search does not stop at a match, so where windows overlap the last row wins,
                // each start clearing the one before.
                if (row.startTime <= now && now < row.endTime) StartActivity(row);
            }
        }
        activityJigsawCfg = ActivityJigsawCfgMgr::Instance().GetDataByID(dataVo->id);
        if (activityJigsawCfg) {
            InitCfgs();
            InitDatas();
            // The order counts: the state depends on the row found above, and settling in
            // CheckEndActivity needs the pieces, milestones and tasks that InitDatas has just
            // built.
            UpdateActivityState();
            if (CheckEndActivity()) continue;
            return;
        }
        if (comingSoonCfg) return;
        for (const ActivityJigsawCfg& row : ActivityJigsawCfgMgr::Instance().Dict()) {
            if (row.startTime >= now &&
                (!comingSoonCfg || row.startTime < comingSoonCfg->startTime)) {
                // Keeps the earliest start that is not yet past, whatever the order of the table.
                comingSoonCfg = &row;
            }
        }
        return;
    }
}

void ActivityJigsawMgr::StartActivity(const ActivityJigsawCfg& cfg) {
    // Wipes the record first, so props, pieces and claims of an earlier activity cannot carry
    // over.
    Clear();
    activityJigsawCfg = &cfg;
    dataVo->id = cfg.id;
    // The end time is copied into the record, and the countdown and the end check go by that copy.
    dataVo->endTime = cfg.endTime;
}

void ActivityJigsawMgr::InitCfgs() {
    const auto collect = [](auto& into, const auto& table, const std::string& group) {
        // A list that is already filled is left alone, so setting up twice adds no row twice.
        // Clear empties the lists, which lets the next activity load its own groups.
        if (!into.empty()) return;
        for (const auto& row : table.Dict()) {
            if (row.group == group) into.push_back(&row);
        }
    };
    collect(taskCfgs, ActivityJigsawTaskCfgMgr::Instance(), activityJigsawCfg->dailyGroup);
    collect(pictureCfgs, ActivityJigsawPictureCfgMgr::Instance(), activityJigsawCfg->picGroup);
    collect(rewardCfgs, ActivityJigsawRewardCfgMgr::Instance(), activityJigsawCfg->milestoneGroup);
}

// Rebuilds the views from the chosen rows. Task progress lives in the record as shared TaskVo
// objects that the new tasks are given, so rebuilding the views does not lose it.
void ActivityJigsawMgr::InitDatas() {
    pieceDatas.clear();
    progressDatas.clear();
    for (const auto* row : pictureCfgs) pieceDatas.emplace_back(*row);
    for (const auto* row : rewardCfgs) progressDatas.emplace_back(*row);
    if (dataVo->tasks.IsEmpty()) {
        for (const auto* row : taskCfgs) {
            auto vo = std::make_shared<TaskVo>();
            vo->target = TaskVo::kUnsetTarget;
            vo->taskId = row->task0;
            dataVo->tasks.Add(row->task0, vo);
        }
    }
    // Old tasks are detached before their list is dropped, or they would go on listening.
    for (const auto& old : taskDatas) old->Clear();
    taskDatas.clear();
    for (size_t i = 0; i < taskCfgs.size(); ++i) {
        const auto* row = taskCfgs[i];
        // A reference into the record, so that an entry created below for a task missing there is
        // stored and not merely used.
        std::shared_ptr<TaskVo>& vo = dataVo->tasks[row->task0];
        if (!vo) {
            vo = std::make_shared<TaskVo>();
            vo->target = TaskVo::kUnsetTarget;
            vo->taskId = row->task0;
        }
        auto task = TaskMgr::CreateTask(
            vo, std::make_shared<TaskBranchData>(row->task0, row->task0_param, kUnusedRewardId),
            false);
        taskDatas.push_back(std::make_shared<ActivityJigsawTask>(*row, task, vo, int(i)));
    }
    // Comes last because the reset also goes through the task list built above. It catches up on a
    // daily reset that passed while the game was not running.
    if (dataVo->taskRefreshTime < Tools::GetSystemTimeInSeconds()) ResetTaskProgress();
}

// The state turns to Ended when less than one second is left, so already at the end time itself,
// while CheckEndActivity waits until that time has passed.
void ActivityJigsawMgr::UpdateActivityState() {
    state = !HasActivity()       ? ActivityState::None
            : GetCountDonw() < 1 ? ActivityState::Ended
                                 : ActivityState::Ongoing;
}

int64_t ActivityJigsawMgr::GetCountDonw() const {
    return dataVo ? dataVo->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

int64_t ActivityJigsawMgr::GetTaskRefreshCountDown() const {
    return dataVo ? dataVo->taskRefreshTime - Tools::GetSystemTimeInSeconds() : 0;
}

// Starts a new day: claims are forgotten, the next reset time is set, and progress returns to 0
// except for the login task, whose count runs across days. The tasks are then asked to check again
// whether they are finished, since their progress was changed behind their backs.
void ActivityJigsawMgr::ResetTaskProgress() {
    dataVo->taskRewardClaimState.Clear();
    dataVo->taskRefreshTime = Tools::GetDailyResetTimeInSeconds();
    for (auto& [kind, vo] : dataVo->tasks) {
        if (vo && CheckIsCanResetByTaskId(kind)) vo->progress = 0;
    }
    for (const auto& task : taskDatas) task->CheckFinished();
}

bool ActivityJigsawMgr::CheckIsCanResetByTaskId(int taskId) {
    return taskId != kLoginTaskKind;
}

void ActivityJigsawMgr::TickPerSecond() {
    if (!dataVo) return;
    // Without a running activity the only thing to wait for is the next one's start.
    if (!HasActivity()) {
        CheckComingSoonActivity();
        return;
    }
    ActivityLoginDay::Count();
    // Brought up to date before the event, so listeners see the state that belongs to this second.
    UpdateActivityState();
    Emit(Event::CountDonw);
    // A reset time equal to now does not count yet. ResetTaskProgress moves the time on, which
    // keeps this from firing again at the next tick.
    if (GetTaskRefreshCountDown() < 0) {
        ResetTaskProgress();
        Emit(Event::TaskRefresh);
    }
}

void ActivityJigsawMgr::CheckComingSoonActivity() {
    // Opens strictly after the start: with a start of 1000, second 1000 still returns and 1001
    // goes on.
    if (!comingSoonCfg || comingSoonCfg->startTime - Tools::GetSystemTimeInSeconds() >= 0) return;
    CheckNewActivity();
    comingSoonCfg = nullptr;
    // Sent last, when the new activity's rows and tasks are in place for whoever listens.
    Emit(Event::OpenNewActivity);
}

// --- props, pieces, claims ------------------------------------------------------------------

void ActivityJigsawMgr::AddProp(int param, int num) {
    // Neither marks nor saves the record; ClaimProp saves once the claim is noted as well.
    dataVo->propRecord[param] += num;
    Emit(Event::PropCountChange);
}

void ActivityJigsawMgr::SubProp(int param, int num) {
    // Looks the prop up without creating an entry, and never lets the count go below 0: taking 5
    // from 3 leaves 0.
    if (int* held = dataVo->propRecord.Find(param)) *held = std::max(0, *held - num);
    Emit(Event::PropCountChange);
}

int ActivityJigsawMgr::GetPropNum(int param) const {
    return dataVo ? dataVo->propRecord.Get(param) : 0;
}

void ActivityJigsawMgr::AddPiece(int index) {
    // Only the presence of the key means that the piece is laid; the value is not read. The number
    // of keys is the count behind the milestones.
    dataVo->pieceRecord.Add(index, 1);
    Game::user->MarkDataDirty();
    Emit(Event::PieceCountChange, index);
}

bool ActivityJigsawMgr::IsUnLockPiece(int index) const {
    return dataVo && dataVo->pieceRecord.ContainsKey(index);
}

int ActivityJigsawMgr::GetUnLockPieceCount() const {
    return dataVo ? dataVo->pieceRecord.Count() : 0;
}

bool ActivityJigsawMgr::IsClaimdAllPiece() const {
    return GetUnLockPieceCount() >= PieceCount;
}

void ActivityJigsawMgr::ClaimTaskReward(const std::string& id) {
    dataVo->taskRewardClaimState.Add(id, 1);
    Game::user->MarkDataDirty();
    Emit(Event::ClaimTaskReward);
}

void ActivityJigsawMgr::ClaimProgressReward(int index) {
    // Leaves saving to ClaimMilestone, which does it after the reward has been given.
    dataVo->progressRewardRecord.Add(index, 1);
}

bool ActivityJigsawMgr::IsProgressRewardClaimed(int index) const {
    return dataVo && dataVo->progressRewardRecord.ContainsKey(index);
}

// Pays one milestone and returns the reward so that the caller can show it, or nothing if the
// index is unknown or the milestone is not claimable.
std::optional<RewardData> ActivityJigsawMgr::ClaimMilestone(int index) {
    const auto found =
        std::ranges::find(progressDatas, index, &ActivityJigsawProgressReward::Index);
    if (found == progressDatas.end() || !found->IsCanClaimReward()) return std::nullopt;
    // Noted before the reward is applied, so anything that asks during the payment already finds
    // it claimed.
    ClaimProgressReward(index);
    EventAnalyticsMgr::LogEvent("jigsaw_reward_claim", "index", std::to_string(index));
    const RewardData reward = found->GetRewardData();
    Game::rewardMgr->ApplyReward(reward, "Jigsaw");
    Game::user->Save();
    return reward;
}

bool ActivityJigsawMgr::IsCanClaimPiece() const {
    return std::ranges::any_of(pieceDatas, &ActivityJigsawPiece::IsCanClaim);
}

bool ActivityJigsawMgr::IsCanClaimProgressReward() const {
    return std::ranges::any_of(progressDatas, &ActivityJigsawProgressReward::IsCanClaimReward);
}

bool ActivityJigsawMgr::IsCanClaimTaskReward() const {
    return std::ranges::any_of(taskDatas,
                               [](const auto& task) { return task->IsCanClaimReward(); });
}

bool ActivityJigsawMgr::IsCanShowRedPoint() const {
    // The activity is tested first, so leftover views cannot light the dot when nothing is
    // running.
    return HasActivity() &&
           (IsCanClaimPiece() || IsCanClaimProgressReward() || IsCanClaimTaskReward());
}

// Sorting rearranges the stored list itself. A task's weight uses the table position it was built
// with, so repeated sorting gives the same order. The reference returned lasts only as long as the
// manager's list, whose contents Clear and InitDatas replace.
const std::vector<std::shared_ptr<ActivityJigsawTask>>& ActivityJigsawMgr::GetTaskDatas(
    bool sortTag) {
    if (sortTag) {
        std::ranges::stable_sort(taskDatas, std::greater{},
                                 [](const auto& task) { return task->GetSortWidght(); });
    }
    return taskDatas;
}

void ActivityJigsawMgr::TestAddTaskProgress() {
    for (auto& [kind, vo] : dataVo->tasks) {
        if (vo) vo->progress = vo->progress + 1;
    }
    // The counters were changed directly, so the tasks have to announce the change themselves.
    for (const auto& task : taskDatas) {
        if (task->GetTask()) task->GetTask()->Emit(Task::Event::TaskDataChanged);
    }
}

void ActivityJigsawMgr::TestLayEveryPiece() {
    for (int index = 1; index <= PieceCount; ++index) AddPiece(index);
}

// --- texts and pictures ---------------------------------------------------------------------

std::string ActivityJigsawMgr::GetName() const {
    return activityJigsawCfg ? Localization::Get(activityJigsawCfg->title) : "";
}

std::string ActivityJigsawMgr::GetDesc() const {
    return activityJigsawCfg ? Localization::Get(activityJigsawCfg->desc) : "";
}

std::string ActivityJigsawMgr::GetResPath() const {
    // The folder of the current look: a style of "2" gives "res2", and piece 5 is then found at
    // "res2/piece5". Without an activity only "res" remains.
    return "res" + (activityJigsawCfg ? activityJigsawCfg->resStyle : std::string());
}

std::string ActivityJigsawMgr::GetIconPath() const {
    return std::string(ResMgr::ActivityJigsawIconUrl) + GetResPath() + "/entryIcon";
}

const Sprite* ActivityJigsawMgr::GeFinishedIcon() const {
    return ResMgr::GetActivityJigsawIcon(GetResPath() + "/resIcon");
}

const Sprite* ActivityJigsawMgr::GetTitleIcon() const {
    return ResMgr::GetActivityJigsawIcon(GetResPath() + "/activityTitle");
}

// --- the end --------------------------------------------------------------------------------

RewardList ActivityJigsawMgr::ActivityEndedUnclaimedRewards() {
    for (const auto& task : taskDatas) task->ClaimProp();
    // In piece order, each paid for before the next is looked at.
    for (ActivityJigsawPiece& piece : pieceDatas) piece.Claim();
    int sum = 0;
    for (const auto& [kind, count] : dataVo->propRecord) sum += count;
    RewardList rewards;
    if (sum >= PropsPerTicket) {
        // Props of all kinds are added together, and the whole-number division drops a remainder
        // too small for a ticket.
        rewards.emplace_back(PropType::PremiumRecruitTicket, double(sum / PropsPerTicket));
    }
    for (const ActivityJigsawProgressReward& milestone : progressDatas) {
        if (milestone.IsCanClaimReward()) rewards.push_back(milestone.GetRewardData());
    }
    return rewards;
}

// Finds the first card in the list and answers its id if the player does not own it yet, otherwise
// -1. It has to run before the rewards are applied, since afterwards the card would count as
// unlocked. Later cards in the list are not looked at.
int ActivityJigsawMgr::NewCardAmong(const RewardList& rewards) {
    const auto card = std::ranges::find(rewards, PropType::Card, &RewardData::propType);
    if (card == rewards.end() || Game::cardsMgr()->IsCardUnlocked(card->param)) return -1;
    return card->param;
}

bool ActivityJigsawMgr::CheckEndActivity() {
    // The end second itself still belongs to the activity.
    if (dataVo->endTime >= Tools::GetSystemTimeInSeconds()) return false;
    // Kept in members that Clear does not touch, so ShowLastActivityUnclaimedRewards can show them
    // later; the rewards themselves are already paid here.
    lastActivityUnclaimedRewards = ActivityEndedUnclaimedRewards();
    lastActivityRewardCardId = NewCardAmong(lastActivityUnclaimedRewards);
    Game::rewardMgr->ApplyReward(lastActivityUnclaimedRewards, "ActivityJigsaw");
    Clear();
    Game::user->MarkIdleProgress();
    return true;
}

// Returns the manager to having no activity. The record is overwritten in place, so the pointer to
// it stays valid and the user's data is emptied with it. The remembered next activity and the
// rewards still to be shown survive.
void ActivityJigsawMgr::Clear() {
    *dataVo = ActivityJigsawVo{};
    activityJigsawCfg = nullptr;
    taskCfgs.clear();
    pictureCfgs.clear();
    rewardCfgs.clear();
    pieceDatas.clear();
    progressDatas.clear();
    for (const auto& task : taskDatas) task->Clear();
    taskDatas.clear();
    state = ActivityState::None;
}

// Shows rewards that have already been paid; nothing is granted here. After the player confirms, a
// new card gets its own page first, and the flying effect and the callback follow when that page
// is done.
void ActivityJigsawMgr::ShowRewards(const RewardList& rewards, int newCardId,
                                    const std::function<void()>& callBack) {
    // Merging works on a copy, so the caller's list stays as it was.
    RewardList merged = rewards;
    // The dialog answers later, so its callback holds copies of the card id and of the caller's
    // function, not references.
    ConfirmRewardDialog::ShowOnlyOkBtn(
        Localization::Get("ActivityJigsawDialog_activity_end_prompt"),
        RewardManager::MegerRewards(merged), [newCardId, callBack](bool) {
            const auto fly = [callBack] {
                ConfirmRewardDialog::ShowFlyEffect();
                if (callBack) callBack();
            };
            // NewCardAmong answers -1 when there is no new card, which leads straight to the
            // effect.
            if (newCardId >= 1) {
                RecruitShowAnimationPage::ShowNewCard(newCardId, fly);
            } else {
                fly();
            }
        });
}

void ActivityJigsawMgr::ShowLastActivityUnclaimedRewards(const std::function<void()>& callBack) {
    // With nothing to show the callback runs at once, so a chain of start-up steps can go on.
    if (lastActivityUnclaimedRewards.empty()) {
        if (callBack) callBack();
        return;
    }
    ShowRewards(lastActivityUnclaimedRewards, lastActivityRewardCardId, callBack);
    // Forgotten once handed over, so a second call does not show the same rewards again.
    lastActivityRewardCardId = -1;
    lastActivityUnclaimedRewards.clear();
}

void ActivityJigsawMgr::CheckShowActivityEndPrompt(const std::function<void()>& callBack) {
    // Any state but Ended means there is nothing to settle, and the caller simply continues.
    if (state != ActivityState::Ended) {
        if (callBack) callBack();
        return;
    }
    // Taken while the record and the views still exist; the Clear at the end would leave nothing
    // to collect.
    const RewardList rewards = ActivityEndedUnclaimedRewards();
    for (const char* page : {"ActivityJigsawDialog", "ActivityJigsawTaskDialog"}) {
        if (UIPage::IsOpen(page)) UIPage::ClosePage(page);
    }
    if (rewards.empty()) {
        ConfirmDialog::ShowOnlyOkBtn(Localization::Get("common_activity_end"), [](bool) {});
    } else {
        // Asked before the rewards are applied, or a new card would no longer look new.
        const int newCardId = NewCardAmong(rewards);
        Game::rewardMgr->ApplyReward(rewards, "ActivityJigsaw");
        ShowRewards(rewards, newCardId, callBack);
    }
    // Also sets the state back to None, so a second call finds nothing ended and cannot pay again.
    Clear();
    Game::user->MarkDataDirty();
}
