#pragma once

#include "rewards/reward_data.h"
#include "ui/badges/red_point_base.h"
#include "ui/ui_page.h"

/// The score on which the last season ended, for the season reward dialog to tell of.
struct PvPSeasonEnd {
    int score = 0;
};

/// What a rank pays when a season ends there. Its data is the `PvPRankCfg` row, or a
/// `PvPSeasonEnd` when a season has just ended, which shows the rank that it ended in.
class PvPSessionRewardDialog : public UIPage {
public:
    void Active() override;

private:
    Bound<Text> titleText{this, "titleText"};
    Bound<Text> descText{this, "descText"};
    Bound<Node> rewardItems{this, "rewardItems"};
};

/// Shows a list of rewards that whoever opens it has already granted, and flies them home when it
/// closes, so that a game killed while it stands keeps them. Its data is the `RewardList`.
class PvPRewardShowDialog : public UIPage {
public:
    void Active() override;

private:
    HANDLER(OnCloseClicked);

    Bound<Node> items{this, "items"};
    RewardList rewards;
};

/// The dot on the arena's entry: a new day's challenges wait. Entering the arena puts it out.
class PvpRedPoint : public RedPointBase {
public:
    void Bind() override;
    void UpdateShow() override;
    static void OnEnterPvp();
};
