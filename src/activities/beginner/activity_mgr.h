#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/beats.h"
#include "shell/model_base.h"

class Activity;

/// The task lines that greet a beginner. From the fourth island on, the activities whose windows
/// hold open together, as one set: no new one opens until the whole set has ended.
class ActivityMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RemoveActivity = "RemoveActivity";  ///< std::string id
        static constexpr EventKey AddNewActivity = "AddNewActivity";
    };
    /// None opens before this island, and on it only once this many of its tasks are done.
    static constexpr int TaskStageLimit = 4;
    static constexpr int TaskCountLimit = 5;

    void Init(int stage);
    void TickPerSecond();
    void AddOfflineSum(int64_t offlineTime);
    void StageChange();

    /// Opens the activities that are due, when none is held, and builds the saved ones.
    void CheckAddNewActivity(int stage, int64_t systemTime);
    void InitAllActivitys(int stage);
    bool IsExsitActivity(const std::string& id) const;
    void RemoveActivity(const std::shared_ptr<Activity>& activity);

    const std::vector<std::shared_ptr<Activity>>& Activities() const { return activities; }
    std::shared_ptr<Activity> GetActivity(const std::string& id) const;

    static constexpr Beats<ActivityMgr> beats{.second = &ActivityMgr::TickPerSecond,
                                              .stageChange = &ActivityMgr::StageChange};

private:
    void EventTaskCompletedCountChange();
    /// A record whose row the tables lack is kept, resting, until the row returns; once its own
    /// end has passed it is let go, as it would keep new ones from opening for ever.
    void DropEndedRecordsWithoutRow();

    std::vector<std::shared_ptr<Activity>> activities;
    Subscriptions events;
};
