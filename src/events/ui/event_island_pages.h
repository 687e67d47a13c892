#pragma once

#include "base/big_double.h"
#include "events/ui/event_ui_page.h"

class EventBase;
class ProgressBar;
class PropItem;
class TaskItemGroupView;
class Text;

/// The island's tasks, the strip of the fair's milestones, collecting, and the way home.
class EventTaskPage : public EventUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void RefreshMilestone();
    void EventShowEventEndDialog();
    void EventHideGuideDialogShow();
    void EventUnLockBuldingIndexChange();

    HANDLER(OnCloseClicked);

    Bound<TaskItemGroupView> taskItems{this, "objItemGroup"};
    Bound<ProgressBar> milestoneBar{this, "milestoneBar"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> btnFinishedGo{this, "btnFinishedGo"};
    Bound<Node> guideLight{this, "guideLight"};
    Subscriptions events;
};

/// The event's purse, the diamonds, and the time it has left.
class EventTopPage : public EventUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void ShowCoins(BigDouble coins);
    void ShowRum(double rum);
    void ShowDiamonds(int diamonds);
    void ShowPerSecond(BigDouble coins);
    void EventRefreshEndTime();
    void OnGuidePosted(const IEventParam* param);
    void OnGuideClicked();

    HANDLER(OnCoinClicked);
    HANDLER(OnDiamondClicked);

    Bound<Text> coinText{this, "coinText"};
    Bound<Text> rumText{this, "rumText"};
    Bound<Text> diamondText{this, "diamondText"};
    Bound<Text> coinPreMinProp{this, "coinPreMinProp"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textStage{this, "textStage"};
    Bound<Node> guideLightCoinGo{this, "guideLightCoinGo"};
    Bound<Node> guideLightExpGo{this, "guideLightExpGo"};
    Subscriptions events;
};

/// The event's own captains, bag and production doubling.
class EventBottomPage : public EventUIPage {
public:
    void Refresh() override;

private:
    void ShowFullScreenPage(std::string_view pageName);

    HANDLER(OnCardsClicked);
    HANDLER(OnBagClicked);
    HANDLER(OnBoostClicked);
};
