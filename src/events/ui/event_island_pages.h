#pragma once

#include "base/big_double.h"
#include "events/ui/event_ui_page.h"

class CollectCoinBtn;
class EventBase;
class EventMilestoneFinishItem;
class EventMilestoneView;
class EventTopBar;
class TaskItemGroupView;
class Text;

/// The island's tasks, the strip of the fair's milestones, collecting, and the way home.
class EventTaskPage : public EventUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void EventShowEventEndDialog();
    void EventHideGuideDialogShow();
    void EventUnLockBuldingIndexChange();

    HANDLER(OnCloseClicked);

    Bound<Node> rtTaskGroup{this, "rtTaskGroup"};
    Bound<Node> rtCollectAll{this, "rtCollectAll"};
    Bound<CollectCoinBtn> collectCoinBtn{this, "objBtnCollectAll"};
    Bound<TaskItemGroupView> taskItems{this, "objItemGroup"};
    Bound<EventMilestoneView> eventMilestoneView{this, "eventMilestoneView"};
    Bound<EventMilestoneFinishItem> eventMilestoneFinishItem{this, "eventMilestoneFinishItem"};
    Subscriptions events;
};

/// The event's top bar, the time it has left, the coins its island makes a second, and the
/// player's stage or, in an event with a leaderboard, their place on it.
class EventTopPage : public EventUIPage {
public:
    /// Places beyond this are shown as "150+".
    static constexpr int64_t kMaxShownRank = 150;

    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void ShowPerSecond(BigDouble coins);
    void EventRefreshEndTime();
    void OnRankChanged();

    HANDLER(OnRankClicked);

    Bound<EventTopBar> eventTopBar{this, "eventTopBar"};
    Bound<Text> coinPreMinProp{this, "coinPreMinProp"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textStage{this, "textStage"};
    Bound<Node> playerHeadGo{this, "playerHeadGo"};
    Bound<Node> stageGo{this, "stageGo"};
    Bound<Node> rankGo{this, "rankGo"};
    Bound<Text> rankText{this, "rankText"};
    Subscriptions events;
};

/// The event's own captains, bag and production doubling, its shop and its tricks. What flies
/// to one of them on the event island ends at its button.
class EventBottomPage : public EventUIPage {
public:
    void OnCreate() override;
    void Refresh() override;

private:
    void ShowFullScreenPage(std::string_view pageName);

    HANDLER(OnCardsClicked);
    HANDLER(OnBagClicked);
    HANDLER(OnBoostClicked);

    Bound<Node> trickBtnGo{this, "trickGo"};
    Bound<Node> btns{this, "btns"};
};
