// The side bar's entry of one beginner activity, with the dot that says a step can be claimed.

#include "activities/beginner/activity.h"
#include "activities/beginner/activity_mgr.h"
#include "activities/beginner/ui/beginner_activity_dialog.h"
#include "activities/ui/activity_side_bar.h"
#include "config/activity_tables.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "ui/badges/red_point_base.h"
#include "ui/ui.h"

namespace {

// Rows of this type get the red dot and the dialog; an entry of another type shows its icon, name
// and time, and a click does nothing.
constexpr std::string_view kBeginnerType = "beginner";

/// Lit while a finished step waits to be claimed.
class RedPointBeginnerActivity : public RedPointBase {
public:
    // The new activity is stored before Bind, which reads it, and UnBind comes first to let go of
    // the watches on the one before.
    void SetActivity(std::shared_ptr<Activity> shown) {
        activity = std::move(shown);
        UnBind();
        Bind();
        UpdateShow();
    }
    void Bind() override {
        if (!activity) return;
        // The finished count rises when a task completes and can fall when a claim moves a line
        // on, so both are watched.
        Watch(*Game::islandMgr->taskManager, TaskMgr::Event::TaskCompleted);
        Watch(*activity, Activity::Event::ActivityTaskRefresh);
    }
    void UpdateShow() override { SetShowRedPoint(activity && activity->GetFinishedCount() > 0); }

private:
    std::shared_ptr<Activity> activity;
};

class ActivityEntry : public ActivityTimedEntry {
public:
    // Null when no live activity has this id; Show then leaves the entry as it is.
    void Init(const std::string& id) override { activity = Game::activityMgr->GetActivity(id); }

    void Show() override {
        if (!activity) return;
        // Drops the binding of an earlier Show, so that the countdown handler is not bound twice.
        Hide();
        isShow = true;
        activity->BindAndSync(Activity::Event::RefreshCountDown, this,
                              &ActivityEntry::EventRefreshCountDown, activity->CountDown());
        imgIcon->SetSprite(ResMgr::GetActivityIcon(activity->GetDataCfg().icon));
        // The dot is added once and reused by later calls, which only hand it the activity.
        if (!redPoint && activity->GetDataCfg().type == kBeginnerType) {
            redPoint = GetNode()->Add<RedPointBeginnerActivity>();
            redPoint->SetRedPointGo(objRedPoint.Get());
            EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "Beginner");
        }
        if (redPoint) redPoint->SetActivity(activity);
        textName->SetText(activity->GetName());
        SetActive(true);
    }

    void Hide() override {
        // OffOwner takes this entry's handlers off the activity, which can outlive the entry.
        if (isShow && activity) activity->OffOwner(this);
        isShow = false;
    }

    void Clear() override {
        Hide();
        if (redPoint) redPoint->UnBind();
    }

private:
    void EventRefreshCountDown() { SetTime(); }

    void SetTime() {
        // In the claim period CountDown is below zero, since endTime has passed, so the state goes
        // along with it.
        ShowCountdown(activity->CountDown(), activity->GetState() == ActivityState::Rewarded);
    }

    HANDLER(OnEntryClicked);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textName{this, "textName"};

    std::shared_ptr<Activity> activity;
    RedPointBeginnerActivity* redPoint = nullptr;
    // True while the countdown handler is bound, so that Hide does nothing more when called again.
    bool isShow = false;
};

void ActivityEntry::OnEntryClicked() {
    if (!activity || activity->GetDataCfg().type != kBeginnerType) return;
    UIPage::ShowPage<BeginnerActivityDialog>(activity);
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "Beginner");
}

ActivitySideRegistration::Ids RunningActivityIds() {
    ActivitySideRegistration::Ids ids;
    for (const auto& activity : Game::activityMgr->Activities()) {
        ids.push_back(activity->GetActivityId());
    }
    return ids;
}

}  // namespace

REGISTER_COMPONENT(RedPointBeginnerActivity);
REGISTER_COMPONENT(ActivityEntry);

// The lambdas read Game::activityMgr when they are called and not when the entry is registered.
// New activities and ended ones are watched apart.
ACTIVITY_SIDE_ENTRY(Beginner, {.order = ActivitySideEntry::kBeginner,
                               .layout = "UI/Activity/ActivityEntry",
                               .running = RunningActivityIds,
                               .watch =
                                   [] {
                                       return ActivitySideRegistration::Watches{
                                           {Game::activityMgr, ActivityMgr::Event::AddNewActivity}};
                                   },
                               .ends =
                                   [] {
                                       return ActivitySideRegistration::Watches{
                                           {Game::activityMgr, ActivityMgr::Event::RemoveActivity}};
                                   }});
