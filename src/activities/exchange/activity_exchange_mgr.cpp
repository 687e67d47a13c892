/*
 * Runs a timed exchange activity in two phases: task lines pay tickets, then the shop stays open
 * for a while longer so that the tickets can be spent. Init settles which activity applies, either
 * the one in the user's saved record or a config row whose window is open, and builds goods, task
 * steps and live tasks from it. The record holds the ids, end times, tickets and purchases, while
 * the maps and row pointers here are rebuilt around it, so Init has to run before anything else
 * that reads the record. TickPerSecond then moves the activity through its phases and ends it, and
 * the UI follows through the emitted events. Goods keep no state of their own: they reach tickets
 * and purchase counts through the manager and the user.
 */
#include "activities/exchange/activity_exchange_mgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "activities/activity_state.h"
#include "activities/exchange/activity_exchange_vo.h"
#include "activities/task_line.h"
#include "base/clock.h"
#include "base/log.h"
#include "config/activity_tables.h"
#include "config/localization.h"
#include "islands/task/task.h"
#include "islands/task/task_branch_data.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui_page.h"

namespace {

ActivityExchangeMgr& Mgr() {
    return *Game::activityExchangeMgr;
}

/// Task kinds that an exchange line never asks for.
constexpr std::array dictDiscardIds{49, 68};

bool IsDiscardedKind(int task) {
    return std::ranges::find(dictDiscardIds, task) != dictDiscardIds.end();
}

// Names the source for both sides of buying a good, the diamonds taken and the reward given;
// buying tickets alone uses the other label.
constexpr const char* kShopSource = "ExchangeShop";
constexpr const char* kTicketSource = "ExchangeShopAddTicket";

}  // namespace

// --- a good of the shop ---------------------------------------------------------------------

RewardList ActivityExchangeShopData::GetRewardDatas() const {
    return Game::rewardMgr->ParseReward(dataCfg->propId, dataCfg->num, dataCfg->param, true);
}

// The count is read from the saved record on each call and not kept in the good, so the copies
// that the UI makes all agree with it.
int ActivityExchangeShopData::GetAlreadyBuyCount() const {
    return Game::user->ActivityExchangeVo().shopBuyRecord.Get(dataCfg->ID, 0);
}

// Drops below zero if the row's limit is lower than what is already recorded, so test
// IsCanBuyPropItem rather than comparing this with zero.
int ActivityExchangeShopData::GetCanBuyCount() const {
    return dataCfg->limit - GetAlreadyBuyCount();
}

bool ActivityExchangeShopData::IsCanBuyPropItem() const {
    return GetAlreadyBuyCount() < dataCfg->limit;
}

std::string ActivityExchangeShopData::GetLimitDesc() const {
    return fmt::format("{}/{}", GetAlreadyBuyCount(), dataCfg->limit);
}

// With a price of 50 and 20 tickets held, 30 are missing; with 60 held the difference is negative
// and the result is 0.
int ActivityExchangeShopData::MissingTickets() const {
    return std::max(0, dataCfg->price - Mgr().TicketCount());
}

// For 30 missing tickets at 30 diamonds each this gives 900.
int ActivityExchangeShopData::MissingDiamonds() const {
    return MissingTickets() * ActivityExchangeMgr::TicketValue;
}

std::string ActivityExchangeShopData::MissingTicketsText(int missing, int diamond) {
    return Localization::Format("ActivityExchangeShopPromptDialog_tips", missing, diamond);
}

// Takes no payment and tests no limit; the two buying methods do both before they call it. Saving
// comes last, so that one save covers the payment, the purchase count and the goods.
void ActivityExchangeShopData::Grant() const {
    Mgr().ShopBuyRecord(dataCfg->ID);
    Game::rewardMgr->ApplyReward(GetRewardDatas(), kShopSource);
    Game::user->Save();
}

// Both tests come before any change, so a false result leaves tickets and record as they were. It
// does not tell a sold-out good from too few tickets.
bool ActivityExchangeShopData::BuyWithTickets() const {
    if (!IsCanBuyPropItem() || Mgr().TicketCount() < dataCfg->price) return false;
    Log::Info("Exchange: good {} bought for {} tickets", dataCfg->ID, dataCfg->price);
    Mgr().SetTicketCount(Mgr().TicketCount() - dataCfg->price);
    Grant();
    return true;
}

bool ActivityExchangeShopData::BuyWithDiamonds() const {
    const int diamond = MissingDiamonds();
    // The limit holds for every caller, not only for the page that greys a sold-out good.
    if (!IsCanBuyPropItem() || !Game::user->IsDiamondEnough(diamond, true, false)) return false;
    Log::Info("Exchange: good {} bought for the tickets held and {} diamonds", dataCfg->ID,
              diamond);
    Game::user->AddDiamond(-diamond, kShopSource);
    Mgr().SetTicketCount(0);
    Grant();
    return true;
}

// Tries the tickets first and asks about diamonds only when that fails. The callback runs only
// after a completed purchase, whichever way it was paid; a declined prompt leaves it uncalled.
void ActivityExchangeShopData::Buy(std::function<void()> buySucceedCall) const {
    if (BuyWithTickets()) {
        if (buySucceedCall) buySucceedCall();
        return;
    }
    // The prompt's handler runs after this call has returned, when the object it was called on may
    // be gone, so it captures a copy. The copy is cheap, as a good is one pointer to its row.
    const ActivityExchangeShopData good = *this;
    UIPage::ShowPage(
        "ActivityExchangeShopPromptDialog",
        ActivityExchangeShopPrompt{.tips = MissingTicketsText(MissingTickets(), MissingDiamonds()),
                                   .diamond = MissingDiamonds(),
                                   .onBuyClicked = [good, buySucceedCall] {
                                       if (good.BuyWithDiamonds() && buySucceedCall)
                                           buySucceedCall();
                                   }});
}

// --- the activity ---------------------------------------------------------------------------

void ActivityExchangeMgr::Init() {
    dataVo = &Game::user->ActivityExchangeVo();
    const ActivityState state = GetActivityState();
    // Clears an expired activity before the search below, so the same call can start the next one.
    // With no activity saved it still resets the cached rows and emits EndActivity.
    if (state == ActivityState::None || state == ActivityState::Ended) EndActivity();
    const auto& table = ActivityExchangeCfgMgr::Instance();
    dataCfg = nullptr;
    if (dataVo->id.empty()) {
        const int64_t now = Tools::GetSystemTimeInSeconds();
        // Overlapping windows: the last row wins.
        for (const ActivityExchangeCfg& row : table.Dict()) {
            // The start second is inside the window and the end second is not, so two windows that
            // meet do not overlap.
            if (row.unlockStage <= Game::user->Stage() && row.startTime <= now &&
                now < row.endTime) {
                dataCfg = &row;
            }
        }
    } else if (!(dataCfg = table.GetDataByID(dataVo->id))) {
        // Without its row the activity rests, its tasks and purchases kept, and carries on when
        // the row returns; once its end has passed it ends as usual, its tickets kept.
        if (KeepsRecordWithoutRow("Exchange", dataVo->id, dataVo->endTime)) return;
        EndActivity();
        // Recurses once at most: EndActivity has emptied the id, so the second pass takes the
        // branch that searches by time.
        return Init();
    }
    if (dataCfg) {
        // Reached for a resumed activity as well as a new one, and again on each stage change. The
        // end times are worked out afresh from the row, while goods, steps and tasks that already
        // exist are kept.
        StartActivity(*dataCfg);
    } else {
        InitComingsoonCfg();
    }
}

// Picks the row with the nearest start that is not yet past, whatever stage it needs. A row
// already chosen is kept, so a caller that wants a new choice must reset the pointer first.
void ActivityExchangeMgr::InitComingsoonCfg() {
    if (comingSoonCfg) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const ActivityExchangeCfg& row : ActivityExchangeCfgMgr::Instance().Dict()) {
        if (row.startTime >= now && (!comingSoonCfg || row.startTime < comingSoonCfg->startTime)) {
            comingSoonCfg = &row;
        }
    }
}

void ActivityExchangeMgr::StartActivity(const ActivityExchangeCfg& cfg) {
    // The activity's own length counts from the row's start, whatever the row's end says.
    dataVo->id = cfg.id;
    // With durationDay 5 and afterDay 2, tasks end five days after the start and the shop after
    // seven. Widening to 64 bits comes before the multiplication, so that the product is not
    // computed in int.
    dataVo->taskEndTime = int64_t{cfg.startTime} + int64_t{cfg.durationDay} * Clock::kDay;
    dataVo->endTime =
        int64_t{cfg.startTime} + int64_t{cfg.durationDay + cfg.afterDay} * Clock::kDay;
    InitShopDatas();
    InitTaskCfgDatas(cfg.group);
    InitTasks();
    Emit(Event::StartActivity);
}

// Needs dataCfg to be set, since its shopId selects the goods. The list is filled once per
// activity and emptied by EndActivity.
void ActivityExchangeMgr::InitShopDatas() {
    if (!shopDatas.empty()) return;
    for (const ActivityExchangeShopCfg& row : ActivityExchangeShopCfgMgr::Instance().Dict()) {
        if (row.group == dataCfg->shopId) shopDatas.emplace_back(row);
    }
}

// Rows with the same order form one line, and their sequence in the table is the sequence of its
// steps. Skipped kinds leave no gap, so the first element is the step a new line starts with.
void ActivityExchangeMgr::InitTaskCfgDatas(const std::string& group) {
    if (!dictGroupDatas.empty()) return;
    for (const ActivityTaskCfg& row : ActivityTaskCfgMgr::Instance().Dict()) {
        if (row.group != group || IsDiscardedKind(row.task)) continue;
        dictGroupDatas[row.order].push_back(
            std::make_shared<TaskBranchData>(row.task, row.task_param, row.task_reward, row.id));
    }
}

void ActivityExchangeMgr::CreateTask(const std::shared_ptr<TaskVo>& taskVo,
                                     std::shared_ptr<const TaskBranchData> step) {
    // A step whose kind has no task creates nothing, and its line is skipped.
    if (auto task = TaskMgr::CreateTask(taskVo, std::move(step), false)) {
        dictTasks[taskVo->taskLineIndex] = task;
    }
}

// Resumes the saved lines first, then opens those not yet recorded. Lines that already have a live
// task are passed over, which lets Init run repeatedly without replacing tasks in progress.
void ActivityExchangeMgr::InitTasks() {
    for (const auto& [order, taskVo] : dataVo->tasks) {
        if (dictTasks.contains(order)) continue;
        // A line whose progress is past its last step is done, and gets no task.
        if (auto step = GetTaskBranchData(order, taskVo->taskLineProgress)) {
            CreateTask(taskVo, std::move(step));
        }
    }
    if (GetActivityState() != ActivityState::Ongoing) return;
    for (const auto& [order, steps] : dictGroupDatas) {
        // The test is against the saved record, not the live tasks: a line that is done has no
        // task but is still recorded, and would otherwise start over.
        if (steps.empty() || dataVo->tasks.ContainsKey(order)) continue;
        const ActivityTaskCfg* first =
            ActivityTaskCfgMgr::Instance().GetDataByID(steps[0]->extraId);
        // The first step's stage unlocks the whole line. A line skipped here gets another chance
        // at the next stage change, which calls Init again.
        if (!first || first->unlockStage > Game::user->Stage()) continue;
        auto taskVo = std::make_shared<TaskVo>();
        taskVo->taskLineIndex = order;
        taskVo->taskLineProgress = 0;
        taskVo->target = TaskVo::kUnsetTarget;
        taskVo->taskId = steps[0]->taskId;
        // Every step of the line pays what its first row says.
        taskVo->rewardData = RewardData(ExchangeActivityCoin, first->score, 0);
        dataVo->tasks.Add(order, taskVo);
        CreateTask(taskVo, steps[0]);
    }
}

// The end times themselves still belong to the earlier phase. With taskEndTime 1000 and endTime
// 1200, second 1000 is Ongoing, 1001 to 1200 are Rewarded, and 1201 is Ended.
ActivityState ActivityExchangeMgr::GetActivityState() const {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    if (dataVo->id.empty()) return ActivityState::None;
    if (dataVo->endTime < now) return ActivityState::Ended;
    if (dataVo->taskEndTime < now) return ActivityState::Rewarded;
    return ActivityState::Ongoing;
}

// False for a saved activity whose row is absent, even while its times say it is running.
bool ActivityExchangeMgr::HasActivity() const {
    if (!dataCfg) return false;
    const ActivityState state = GetActivityState();
    return state == ActivityState::Ongoing || state == ActivityState::Rewarded;
}

int64_t ActivityExchangeMgr::CountDown() const {
    return dataVo->endTime - Tools::GetSystemTimeInSeconds();
}

int64_t ActivityExchangeMgr::TaskEndCountDown() const {
    return dataVo->taskEndTime - Tools::GetSystemTimeInSeconds();
}

int ActivityExchangeMgr::TicketCount() const {
    return dataVo->ticketCount;
}

// Every change of tickets in this file goes through here, so that the data is marked and listeners
// hear of it after the new count is stored. The count is not clamped; callers check it first.
void ActivityExchangeMgr::SetTicketCount(int count) {
    dataVo->ticketCount = count;
    Game::user->MarkDataDirty();
    Emit(Event::TicketCountChanged);
}

std::shared_ptr<const TaskBranchData> ActivityExchangeMgr::GetTaskBranchData(int order,
                                                                             int progress) const {
    return TaskLineStep(dictGroupDatas, order, progress);
}

std::shared_ptr<Task> ActivityExchangeMgr::GetNextTask(int order) {
    return AdvanceTaskLine(dictTasks, dictGroupDatas, order,
                           GetActivityState() == ActivityState::Rewarded);
}

std::shared_ptr<Task> ActivityExchangeMgr::ClaimTask(int order) {
    const auto found = dictTasks.find(order);
    if (found == dictTasks.end() || !found->second->IsFinished() || found->second->IsDiscard()) {
        return nullptr;
    }
    Log::Info("Exchange {}: line {} step {} claimed", dataVo->id, order,
              found->second->DataVo()->taskLineProgress);
    // The reward has to be read before GetNextTask, which is handed the map of tasks and moves the
    // line on; the iterator is not used after that.
    AddTaskReward(found->second->GetTaskReward());
    auto next = GetNextTask(order);
    Game::user->MarkDataDirty();
    return next;
}

// Uses the same condition as ClaimTask, so the dot shows exactly while some line can be claimed.
bool ActivityExchangeMgr::IsShowRedPoint() const {
    for (const auto& [order, task] : dictTasks) {
        if (task->IsFinished() && !task->IsDiscard()) return true;
    }
    return false;
}

// Only the first reward counts, and its fraction is cut off: 5.9 adds 5 tickets. An empty list
// changes nothing and emits no event.
void ActivityExchangeMgr::AddTaskReward(const RewardList& rewards) {
    if (rewards.empty()) return;
    SetTicketCount(TicketCount() + int(std::trunc(rewards.front().propNum)));
}

void ActivityExchangeMgr::ShopBuyRecord(int id) {
    dataVo->shopBuyRecord[id] += 1;
}

bool ActivityExchangeMgr::BuyTickets(int count) {
    // Fewer than one would pay the player for tickets, and more than the diamonds could ever buy
    // would overflow the price.
    if (count < 1 || count > std::numeric_limits<int>::max() / TicketValue) return false;
    // The largest count let through is 71582788, whose price of 2147483640 still fits an int.
    const int diamond = count * TicketValue;
    if (!Game::user->IsDiamondEnough(diamond, true, false)) return false;
    Game::user->AddDiamond(-diamond, kTicketSource);
    SetTicketCount(TicketCount() + count);
    return true;
}

void ActivityExchangeMgr::TickPerSecond() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    // Looks for an activity again once the announced start has passed. The pointer is reset first
    // because InitComingsoonCfg keeps any row it finds there.
    if (comingSoonCfg && comingSoonCfg->startTime - now < 0) {
        comingSoonCfg = nullptr;
        Init();
    }
    // Emptied before the early return, so that a resting activity does not go on showing its last
    // countdown.
    strTime.clear();
    strTimeDesc.clear();
    const ActivityState state = GetActivityState();
    // A resting activity, whose row the tables lack, waits for its row or its end.
    if (!dataCfg && state != ActivityState::Ended) return;
    switch (state) {
        case ActivityState::Ongoing:
            strTimeDesc = Localization::Get("end_time_in");
            strTime = Tools::FormatTimeDayMinuteSecDesc(TaskEndCountDown());
            break;
        case ActivityState::Rewarded:
            strTimeDesc = Localization::Get("exchange_time_in");
            strTime = Tools::FormatTimeDayMinuteSecDesc(CountDown());
            CheckDiscardTasks(now);
            break;
        case ActivityState::Ended:
            EndActivity();
            // Without this the next window would wait for the next island or start of the game.
            InitComingsoonCfg();
            break;
        default: break;
    }
    // Also sent in the tick that ended the activity. Listeners then find HasActivity false, which
    // is how an open task dialog learns that it must close.
    Emit(Event::RefreshCountDown);
}

// Runs on each tick of the shop phase, but the saved tag lets it work only once per activity.
// Finished tasks are spared, so their tickets can still be claimed.
void ActivityExchangeMgr::CheckDiscardTasks(int64_t now) {
    if (dataVo->discardTaskTag || now < dataVo->taskEndTime) return;
    for (const auto& [order, task] : dictTasks) {
        if (!task->IsFinished()) task->Discard();
    }
    dataVo->discardTaskTag = true;
    Game::user->MarkIdleProgress();
}

// Leaves the containers empty because the Init steps skip whatever is already filled; a leftover
// would carry the old activity's goods or steps into the next one.
void ActivityExchangeMgr::EndActivity() {
    dataCfg = nullptr;
    comingSoonCfg = nullptr;
    dictGroupDatas.clear();
    // The tickets stay for the next activity.
    dataVo->id.clear();
    dataVo->endTime = 0;
    dataVo->taskEndTime = 0;
    dataVo->discardTaskTag = false;
    dataVo->shopBuyRecord.Clear();
    dataVo->tasks.Clear();
    shopDatas.clear();
    // Rows of an open dialog share ownership of these tasks, so emptying the map alone might not
    // destroy them; each is cleared explicitly first.
    for (const auto& [order, task] : dictTasks) task->Clear();
    dictTasks.clear();
    Emit(Event::EndActivity);
}
