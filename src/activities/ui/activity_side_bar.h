#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/model_base.h"
#include "ui/ui_page.h"

class Text;

/// What one activity puts into the home screen's side bar.
///
/// An activity adds its entry once, from its own ui/ folder, with a static registration:
///
///     ACTIVITY_SIDE_ENTRY(Beginner, {
///         .order = ActivitySideEntry::kBeginner,
///         .layout = "UI/Activity/ActivityEntry",
///         .running = RunningActivityIds,
///         .watch = [] { return Watches{{Game::activityMgr, "AddNewActivity"}}; },
///         .ends = [] { return Watches{{Game::activityMgr, "RemoveActivity"}}; },
///     });
///
/// `running` names what runs now: one entry is made from `layout` for each id, so an activity of
/// which several run at once (the beginner task lines) has one entry apiece. The bar asks it every
/// time the home screen shows the bar, and drops the entries whose id it no longer names, so an
/// activity that ended while the bar was away never comes back as a dead entry.
/// `watch` lists the events after which `running` may answer otherwise ("AddNewActivity",
/// "OpenNewActivity", "FreeTrialStateChange", "VipStatusChange"): the bar asks again at once.
/// `ends` lists the events whose payload is the id of an activity that is ending now, before its
/// manager lets go of it ("RemoveActivity"): that entry goes at once.
/// An entry that comes and goes by itself (a self-managing button) answers one id for ever; the
/// bar counts and sizes only the entries that are active.
struct ActivitySideRegistration {
    using Ids = std::vector<std::string>;
    using Watches = std::vector<std::pair<ModelBase*, EventKey>>;

    /// For an entry that is always there, and shows and hides itself.
    static Ids Always() { return {""}; }

    int order = 0;  ///< Top first.
    std::string layout;
    std::function<Ids()> running;
    std::function<Watches()> watch;
    std::function<Watches()> ends;
};

/// The behaviour of an entry in the side bar, on the root of its layout. Entries without one look
/// after themselves.
class ActivitySideEntry : public Component {
public:
    // Where the kinds of entries stand in the bar, top first. Each kind has a place of its own:
    // two kinds on one place would stand in whatever order the program was linked in. The events'
    // signs stand above all (5 and 6); below these come the mini-games (`MiniGameEntry`, 80 and
    // 82), then the exchange 84 and the offers that stay for weeks: the endless treasure 85, the
    // card master 87 and the growth fund 90.
    static constexpr int kTreasure = 10;
    static constexpr int kFreeTrial = 20;
    static constexpr int kVip = 30;
    static constexpr int kBeginner = 40;
    static constexpr int kJigsaw = 50;
    static constexpr int kSevenLogin = 60;
    static constexpr int kPrizeWheel = 70;
    static constexpr int kStageCompetition = 75;

    /// Once, just after the entry is made: the id that `running` named.
    virtual void Init(const std::string& id) { (void)id; }
    /// Each time the bar is shown: subscribe and refresh.
    virtual void Show() {}
    /// When the bar is hidden: let go of what `Show` subscribed to.
    virtual void Hide() {}
    /// Just before the entry is destroyed, because its activity ended.
    virtual void Clear() { Hide(); }
    /// The entry is shown and wants the player's attention.
    virtual bool IsShowRed() const { return false; }
};

/// The common entry of an activity: the time that it has left, in `textTime`, and a red point,
/// `objRedPoint`, that wants the player's attention while the entry is shown.
class ActivityTimedEntry : public ActivitySideEntry {
public:
    bool IsShowRed() const override;

protected:
    /// The time left; "common_activity_end" once the activity is over but can still be claimed.
    void ShowCountdown(int64_t secondsLeft, bool isOver = false);

    Bound<Text> textTime{this, "textTime"};
    Bound<Node> objRedPoint{this, "objRedPoint"};
};

/// Adds an activity's entry to every side bar, before the game starts.
#define ACTIVITY_SIDE_ENTRY(Name, ...)          \
    static const bool activitySideEntry##Name = \
        ActivitySideBar::Register(ActivitySideRegistration __VA_ARGS__)

/// The foldable column of activity entries on the home screen. It grows with the entries that are
/// shown, up to four rows, and scrolls beyond; folded, one row stays in sight and a dot on the fold
/// control says that a hidden entry wants attention. The task page shows and hides it.
class ActivitySideBar : public Component {
public:
    /// The height of one entry's row, and the rows that the bar grows to before it scrolls.
    static constexpr float IconWidth = 150;
    static constexpr int ShowMaxCount = 4;

    static bool Register(ActivitySideRegistration registration);

    void OnCreate() override;
    void OnDestroy() override;

    void Show();
    void Hide();

    /// The entries that are active, whatever made them.
    int GetActivityCount() const;
    int GetShowActivityCount() const { return GetActivityCount(); }
    /// The layouts of the entries in sight, top first: what the player sees, by kind.
    std::vector<std::string> ShownLayouts() const;
    bool IsFolded() const { return isFlodTag; }

    void SetSideBgSizeByNum(int num);
    void CheckShowRedGo();
    /// Starts the check, once a second, that resizes the bar to the entries that came or went.
    void CheckHide();

private:
    struct Placed {
        const ActivitySideRegistration* registration;
        std::string id;
        Handle<Node> node;
    };

    /// Makes the entries that are missing and drops those whose activity no longer runs.
    void Sync(const ActivitySideRegistration& registration);
    void Sync();
    void DropEntry(const ActivitySideRegistration& registration, const std::string& id);
    void OnActivitiesChanged();
    void OnActivityEnded(const IEventParam* param);
    void RunCheck();
    ActivitySideEntry* EntryOf(const Placed& placed) const;

    HANDLER(OnFlodClicked);
    HANDLER(OnNotificationClicked);

    Bound<Node> bgRectTran{this, "bgRectTran"};
    Bound<Node> maskRectTran{this, "maskRectTran"};
    Bound<Node> arrowGo{this, "arrowGo"};
    Bound<Node> objBtns{this, "objBtns"};
    Bound<Node> redGo{this, "redGo"};

    std::vector<Placed> placed;
    Subscriptions events;
    bool isFlodTag = false;
    bool isShown = false;
    bool isChecking = false;
    int lastActivityCount = 0;
};

/// What the activities are, in a word each.
class ActivityNotificationDialog : public UIPage {};
