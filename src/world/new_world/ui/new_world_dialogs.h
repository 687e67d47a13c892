#pragma once

#include <functional>

#include "world/new_world/new_world_stage.h"
#include "world/new_world/ui/new_world_ui_page.h"

class Image;
class NewWorldStageItem;
class ProgressBar;
class PropItem;
class RecyclingList;
class Text;

/// What a finished stage holds, paid with one button at home.
class NewWorldRewardDialog : public NewWorldUIPage {
public:
    void Refresh() override;
    void Hide() override;
    /// Runs after a claim, once.
    static inline std::function<void()> claimRewardCallBack;

private:
    void CollectRewardEffect(RecyclingList& list);
    HANDLER(OnClaimRewardClicked);

    Bound<RecyclingList> keyPointListAdapter{this, "keyPointListAdapter"};
    Bound<RecyclingList> taskListAdapter{this, "taskListAdapter"};
    std::shared_ptr<NewWorldStage> newWorldStage;
};

/// The key points of the stage being played: the way to the next, and what each pays.
class NewWorldKeyPointRewardDialog : public NewWorldUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void EventRefreshLeftTime();
    HANDLER(OnOkClicked);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Node> objReward{this, "objReward"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textPropCount{this, "textPropCount"};
    Bound<Node> objFinishedAll{this, "objFinishedAll"};
    Bound<Node> objKeyPointNone{this, "objKeyPointNone"};
    Bound<Text> textLeftTime{this, "textLeftTime"};
    Subscriptions events;
};

/// The stage being played: its favoured flags and what it has won so far.
class NewWorldInformationDialog : public NewWorldUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void EventRefreshLeftTime();

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textLeftTime{this, "textLeftTime"};
    Bound<Image> imgLeftContryProp{this, "imgLeftContryProp"};
    Bound<Text> textLeftDesc{this, "textLeftDesc"};
    Bound<Image> imgRightContryProp{this, "imgRightContryProp"};
    Bound<Text> textRightDesc{this, "textRightDesc"};
    Bound<NewWorldStageItem> newWorldStageItem{this, "newWorldStageItem"};
    Bound<RecyclingList> keyPointListAdapter{this, "keyPointListAdapter"};
    Bound<RecyclingList> taskListAdapter{this, "taskListAdapter"};
    Subscriptions events;
};

/// Continue, go home, start the island over, or end the day's voyage.
class NewWorldPauseDialog : public NewWorldUIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnContinueClicked);
    HANDLER(OnQuitClicked);
    HANDLER(OnReStartClicked);
    HANDLER(OnEndClicked);

    Bound<Node> objBtnEnd{this, "objBtnEnd"};
    Bound<Node> objBtnRestart{this, "objBtnRestart"};
    std::shared_ptr<NewWorldStage> newWorldStage;
};
