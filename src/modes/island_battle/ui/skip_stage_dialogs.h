#pragma once

#include <memory>

#include "modes/island_battle/stage_skip.h"
#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class BattleRewardItem;

/// Offers the run's skip: how many stages it passes, and the advert or the crown that pays for it.
class SkipStageDialog : public UIPage {
public:
    void Refresh() override;
    void TickPerSecond() override;
    void SkipStage();

private:
    HANDLER(OnAdSkipClicked);
    HANDLER(OnVipSkipClicked);
    HANDLER(OnInfoClicked);
    /// One skipped fight after the other, each with its treasure choice.
    static void ShowRewardTreasure(std::shared_ptr<StageSkip> skip);

    Bound<Node> vipGo{this, "vipGo"};
    Bound<Node> vipInfoGo{this, "vipInfoGo"};
    Bound<Node> adSkipBtnGo{this, "adSkipBtnGo"};
    Bound<Node> vipSkipBtnGo{this, "vipSkipBtnGo"};
    Bound<Text> skipStageText{this, "skipStageText"};
    Bound<Text> desText{this, "desText"};
    Bound<Node> btnGroupGo{this, "btnGroupGo"};
    int stage = 0;
};

/// One reward of the skip, as a stage's or a challenge's, and as the bonus that repeats it.
class SkipRewardItem : public Component {
public:
    void Init(const RewardData& reward, const std::string& title, bool isSlot, bool isVip);
    const RewardData& GetRewardData() const { return reward; }

private:
    Bound<BattleRewardItem> rewardItem{this, "rewardItem"};
    Bound<Text> titleText{this, "titleText"};
    Bound<Node> slotGo{this, "slotGo"};
    Bound<Node> vipGo{this, "vipGo"};
    RewardData reward;
};

/// What the skip gathered, shown once for each time it pays, and collected at once.
class SkipStageRewardDialog : public UIPage {
public:
    /// What the dialog shows when it opens: the skip that has just ended.
    struct Param {
        std::shared_ptr<StageSkip> skip;
        bool isSlot = false;
    };

    void Refresh() override;

private:
    HANDLER(OnCollectClicked);
    void InitResultItems(const std::string& resultInfo);
    void SetBattleReward();

    Bound<Node> successResultStageItems{this, "successResultStageItems"};
    Bound<Node> contentTf{this, "contentTf"};
    Bound<Node> collectBtn{this, "collectBtn"};
    std::shared_ptr<StageSkip> skip;
    bool isSlot = false;
    RewardList rewards;
    RewardList challengeRewards;
};
