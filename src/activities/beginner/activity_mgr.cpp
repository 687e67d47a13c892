/*
 * Keeps the live activities in step with the saved records. A check, run at start-up, when the
 * completed task count changes and on a new stage, drops stale records, adds a fresh set when none
 * is held and builds an Activity for records that lack one. A tick each second refreshes the live
 * ones, and those that ended leave through RemoveActivity, which takes the record away with the
 * object.
 */
#include "activities/beginner/activity_mgr.h"

#include <algorithm>

#include "activities/activity_state.h"
#include "activities/beginner/activity.h"
#include "activities/beginner/activity_vo.h"
#include "base/clock.h"
#include "base/log.h"
#include "config/activity_tables.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

void ActivityMgr::Init(int stage) {
    CheckAddNewActivity(stage, Tools::GetSystemTimeInSeconds());
    events.Clear();
    events.On(*Game::islandMgr->taskManager, TaskMgr::Event::TaskCompletedCountChange, this,
              &ActivityMgr::EventTaskCompletedCountChange);
}

void ActivityMgr::EventTaskCompletedCountChange() {
    CheckAddNewActivity(Game::user->Stage(), Tools::GetSystemTimeInSeconds());
}

void ActivityMgr::DropEndedRecordsWithoutRow() {
    auto& records = Game::user->activityVos();
    for (const std::string& id : records.Keys()) {
        if (ActivityCfgMgr::Instance().GetDataByID(id)) continue;
        if (!KeepsRecordWithoutRow("Beginner activity", id, records[id]->endTime))
            records.Remove(id);
    }
}

void ActivityMgr::CheckAddNewActivity(int stage, int64_t systemTime) {
    DropEndedRecordsWithoutRow();
    auto& records = Game::user->activityVos();
    // The gate holds back only new records. At start-up the island is not built yet and counts no
    // tasks, so a saved activity must be rebuilt whatever the count says.
    const bool isGateOpen = stage > TaskStageLimit ||
                            (stage == TaskStageLimit &&
                             Game::islandMgr->taskManager->TaskCompletedCount() >= TaskCountLimit);
    // Asked once, before the loop, so that the due rows open together; a resting record counts as
    // held too.
    if (isGateOpen && records.IsEmpty()) {
        for (const ActivityCfg& row : ActivityCfgMgr::Instance().Dict()) {
            if (row.unlockStage > stage || stage > row.maxStage) continue;
            if (row.startTime > systemTime || systemTime >= row.endTime) continue;
            if (records.ContainsKey(row.id)) continue;
            auto record = std::make_shared<ActivityVo>();
            record->id = row.id;
            // The run counts from now and not from the table's window: with durationDay 7, one
            // opened an hour before row.endTime still lasts seven days.
            record->endTime = systemTime + int64_t{row.durationDay} * Clock::kDay;
            records.Add(row.id, record);
        }
    }
    InitAllActivitys(stage);
}

void ActivityMgr::InitAllActivitys(int stage) {
    // Set aside until the loop is over, because RemoveActivity takes records out of the dictionary
    // being walked.
    std::vector<std::shared_ptr<Activity>> ended;
    for (const auto& [id, record] : Game::user->activityVos()) {
        if (IsExsitActivity(id)) continue;
        const ActivityCfg* row = ActivityCfgMgr::Instance().GetDataByID(id);
        if (!row) continue;
        auto activity = std::make_shared<Activity>();
        activity->Init(record, *row, stage);
        if (activity->GetState() == ActivityState::Ended) {
            ended.push_back(activity);
            continue;
        }
        activities.push_back(activity);
        // Sent once it is in the list, so that a listener can find it with GetActivity.
        Emit(Event::AddNewActivity);
    }
    for (const auto& activity : ended) RemoveActivity(activity);
}

bool ActivityMgr::IsExsitActivity(const std::string& id) const {
    return GetActivity(id) != nullptr;
}

std::shared_ptr<Activity> ActivityMgr::GetActivity(const std::string& id) const {
    const auto found = std::ranges::find(activities, id, &Activity::GetActivityId);
    return found == activities.end() ? nullptr : *found;
}

void ActivityMgr::TickPerSecond() {
    // From the last, since an ended one leaves the list.
    for (auto index = activities.size(); index-- > 0;) {
        // A pointer of its own keeps the activity alive while RemoveActivity takes it off the
        // list.
        const auto activity = activities[index];
        activity->RefreshCountDown();
        if (activity->IsEnded()) RemoveActivity(activity);
    }
}

void ActivityMgr::AddOfflineSum(int64_t) {
    // The time away is not needed: ends are stored as points in time and compared with the clock.
    TickPerSecond();
}

void ActivityMgr::StageChange() {
    const int stage = Game::user->Stage();
    CheckAddNewActivity(stage, Tools::GetSystemTimeInSeconds());
    for (const auto& activity : std::vector(activities)) activity->StageChange(stage);
}

// The argument must not be an element of `activities` itself, as the erase compares with it while
// elements move. The event goes out first, while the record and tasks are still whole.
void ActivityMgr::RemoveActivity(const std::shared_ptr<Activity>& activity) {
    const std::string id = activity->GetActivityId();
    Emit(Event::RemoveActivity, id);
    activity->Clear();
    std::erase(activities, activity);
    Game::user->MarkIdleProgress();
}
