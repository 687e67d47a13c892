#pragma once

#include "base/big_double.h"
#include "events/ui/event_ui_page.h"

class EventBase;
class EventMilestoneFinishItem;
class EventMilestoneView;
class ScaleButton;
class TaskItemGroupView;
class Text;

/// The island's tasks, the strip of the fair's milestones, collecting, and the way home.
class EventTaskPage : public EventUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void EventShowEventEndDialog();
    void EventHideGuideDialogShow();
    void EventUnLockBuldingIndexChange();

    HANDLER(OnCloseClicked);

    Bound<TaskItemGroupView> taskItems{this, "objItemGroup"};
    Bound<EventMilestoneView> eventMilestoneView{this, "eventMilestoneView"};
    Bound<EventMilestoneFinishItem> eventMilestoneFinishItem{this, "eventMilestoneFinishItem"};
    Subscriptions events;
};

/// The event's purse, the diamonds, the time it has left, and the player's stage or, in an
/// event with a leaderboard, their place on it. Rewards that fly end at its counters.
class EventTopPage : public EventUIPage {
public:
    /// Places beyond this are shown as "150+".
    static constexpr int64_t kMaxShownRank = 150;

    void Refresh() override;
    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCoins(BigDouble coins);
    void ShowRum(double rum);
    void ShowDiamonds(int diamonds);
    void ShowPerSecond(BigDouble coins);
    void EventRefreshEndTime();
    void OnGuidePosted(const IEventParam* param);
    void OnGuideClicked();
    void OnRankChanged();

    HANDLER(OnCoinClicked);
    HANDLER(OnRumClicked);
    HANDLER(OnDiamondClicked);
    HANDLER(OnRankClicked);

    Bound<Text> coinText{this, "coinText"};
    Bound<Text> rumText{this, "rumText"};
    Bound<Text> diamondText{this, "diamondText"};
    Bound<Text> coinPreMinProp{this, "coinPreMinProp"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textStage{this, "textStage"};
    Bound<Node> guideLightCoinGo{this, "guideLightCoinGo"};
    Bound<Node> guideLightExpGo{this, "guideLightExpGo"};
    Bound<Node> coinIconGo{this, "coinImg"};
    Bound<Node> rumIconGo{this, "rumImg"};
    Bound<Node> diamondIconGo{this, "diamondIconGo"};
    Bound<Node> rumAddGo{this, "rumAddGo"};
    Bound<ScaleButton> rumScaleButton{this, "rumScaleButton"};
    Bound<Node> playerHeadGo{this, "playerHeadGo"};
    Bound<Node> stageGo{this, "stageGo"};
    Bound<Node> rankGo{this, "rankGo"};
    Bound<Text> rankText{this, "rankText"};
    Subscriptions events;
};

/// The event's own captains, bag and production doubling. Props that fly to the bag end at its
/// button.
class EventBottomPage : public EventUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFullScreenPage(std::string_view pageName);

    HANDLER(OnCardsClicked);
    HANDLER(OnBagClicked);
    HANDLER(OnBoostClicked);

    Bound<Node> bagGo{this, "bagGo"};
    Bound<Node> btns{this, "btns"};
};
