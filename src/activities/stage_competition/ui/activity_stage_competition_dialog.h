#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class ActivityStageCompetitionRankItem;
class ActivityStageCompetitionRewardItem;
class RecyclingList;

/// The island race: the top twenty with the player's own row below, the time to the next heat,
/// and the three heats' prizes.
class ActivityStageCompetitionDialog : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void RefreshRankList(bool isGotoTop);
    void EventCountDown();
    void ResetItems();

    HANDLER(OnInfoClicked);

    Bound<RecyclingList> basicAdapter{this, "basicAdapter"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> timeDesc{this, "timeDesc"};
    Bound<ActivityStageCompetitionRankItem> selfRankItem{this, "selfRankItem"};
    Bound<ActivityStageCompetitionRewardItem> day1RewardItem{this, "day1RewardItem"};
    Bound<ActivityStageCompetitionRewardItem> day2RewardItem{this, "day2RewardItem"};
    Bound<ActivityStageCompetitionRewardItem> day3RewardItem{this, "day3RewardItem"};
    Bound<Node> rightGo{this, "rightGo"};
    Bound<Node> endPromptGo{this, "endPromptGo"};
    Bound<Text> textEndTime{this, "textEndTime"};
    Subscriptions events;
};
