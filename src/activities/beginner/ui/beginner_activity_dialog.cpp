/*
 * Shows the live tasks of one activity as rows, finished ones on top. Refresh takes the activity
 * from the page's data, matches the rows to its tasks and listens for its removal. A press on a
 * row's reward button goes through the callback given to the row to ItemGetReward, which has the
 * activity grant the step and then refills the row with the next one or destroys it.
 */
#include "activities/beginner/ui/beginner_activity_dialog.h"

#include <algorithm>

#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/ui/task_line_rows.h"
#include "islands/task/task.h"
#include "rewards/ui/prop_item.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BeginnerActivityItem);
REGISTER_COMPONENT(BeginnerActivityDialog);

namespace {

constexpr std::string_view kItemLayout = "UI/Activity/BeginnerActivityItem";
constexpr int kFinishedFirst = 1000;

int SortKey(const BeginnerActivityItem* item) {
    const Task& task = *item->GetTask();
    return task.DataVo()->taskLineIndex - (task.IsFinished() ? kFinishedFirst : 0);
}

}  // namespace

void BeginnerActivityItem::InitItem(std::shared_ptr<Task> shownTask, RewardCall call) {
    task = std::move(shownTask);
    rewardCall = std::move(call);
    textTitle->SetText(task->GetLongDesc());
    // A step may pay nothing; then the row shows no reward rather than a made-up one.
    const std::vector<RewardData> rewards = task->GetTaskReward();
    objReward->SetActive(!rewards.empty());
    if (!rewards.empty()) {
        // Only the first reward is shown, while a claim grants the whole list.
        const RewardData& reward = rewards.front();
        textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
        propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
    }
    SetProgressInfo();
}

void BeginnerActivityItem::SetProgressInfo() {
    const BigDouble progress = task->GetProgress();
    const BigDouble target = task->GetTarget();
    // A target of 0 leaves the bar empty instead of dividing by zero.
    imgProgress->SetValue(target > 0 ? (progress / target).ToDouble() : 0.0);
    imgProgress->SetText(Tools::ToDisplayUnit(progress) + "/" + Tools::ToDisplayUnit(target));
    const bool isFinished = task->IsFinished();
    objbtnReward->SetActive(isFinished);
    objbtnGo->SetActive(!isFinished);
}

void BeginnerActivityItem::CheckHide() {
    GetNode()->SetActive(!task->IsDiscard());
}

void BeginnerActivityItem::OnGoClicked() {
    UIPage::ClosePage<BeginnerActivityDialog>();
    task->GotoFinish();
}

void BeginnerActivityItem::OnRewardClicked() {
    if (!task->IsFinished()) return;
    // Read before the callback, which may give this row the next task or destroy its node; the fly
    // effect comes first for the same reason.
    const int taskId = task->DataVo()->taskId;
    if (objReward->IsActiveSelf()) propItem->ShowFlyEffect();
    if (rewardCall) rewardCall(*this);
    EventAnalyticsMgr::LogEvent("beginner_activity_claimed", "task_id", taskId);
}

void BeginnerActivityDialog::Refresh() {
    activity = Data<std::shared_ptr<Activity>>();
    titleText->SetText(activity->GetName());
    ShowTime();

    SyncTaskLineRows(items, activity->DictTasks(), objContent.Get(), kItemLayout,
                     [this](BeginnerActivityItem& claimed) { ItemGetReward(claimed); });
    SortItems();

    // Cleared first, so that a repeated Refresh does not subscribe twice.
    events.Clear();
    events.On(*Game::activityMgr, ActivityMgr::Event::RemoveActivity, this,
              &BeginnerActivityDialog::EventRemoveActivity);
}

void BeginnerActivityDialog::Hide() {
    UIPage::Hide();
    events.Clear();
}

void BeginnerActivityDialog::TickPerSecond() {
    if (activity) ShowTime();
}

void BeginnerActivityDialog::ShowTime() {
    const bool isRewarded = activity->GetState() == ActivityState::Rewarded;
    // The state changes only when the activity is refreshed, so a countdown may already be below
    // zero here and is held at 0.
    textTime->SetText(Tools::FormatTimeDayMinuteSecDesc(
        std::max<int64_t>(0, isRewarded ? activity->RewardCountDown() : activity->CountDown())));
}

BeginnerActivityItem* BeginnerActivityDialog::GetItem(int order) const {
    const auto found = std::ranges::find_if(items, [order](const BeginnerActivityItem* item) {
        return item->GetTask()->DataVo()->taskLineIndex == order;
    });
    return found == items.end() ? nullptr : *found;
}

void BeginnerActivityDialog::SortItems() {
    std::ranges::stable_sort(items, {}, SortKey);
    for (size_t place = 0; place < items.size(); ++place) {
        items[place]->GetNode()->SetSiblingIndex(int(place));
        // A discarded task keeps its row in the list, hidden.
        items[place]->CheckHide();
    }
}

void BeginnerActivityDialog::ItemGetReward(BeginnerActivityItem& item) {
    const std::shared_ptr<Task> next = activity->ClaimStep(item.GetTask()->DataVo()->taskLineIndex);
    const bool isRewarded = activity->GetState() == ActivityState::Rewarded;
    // In the claim period an unfinished next step is no longer on offer, so its row goes as well.
    if (!next || (isRewarded && !next->IsFinished())) {
        // Out of the list before the node is destroyed, since SortItems below touches each item
        // left.
        std::erase(items, &item);
        item.GetNode()->Destroy();
    } else {
        item.InitItem(next, [this](BeginnerActivityItem& claimed) { ItemGetReward(claimed); });
    }
    SortItems();
}

// Only the end of the activity shown closes the dialog; another one's end is no news here.
void BeginnerActivityDialog::EventRemoveActivity(const std::string& id) {
    if (!activity || id != activity->GetActivityId()) return;
    ConfirmDialog::ShowOnlyOkBtn(Localization::Get("common_activity_end"), [](bool) {});
    UIPage::ClosePage<BeginnerActivityDialog>();
}
