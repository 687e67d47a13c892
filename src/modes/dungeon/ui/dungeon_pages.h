#pragma once

#include <optional>

#include "config/activity_tables.h"
#include "modes/minigame/ui/mini_game_token_dialog.h"
#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class DungeonRewardItem;
class PropItem;
class RewardItem;
enum class PropType;

/// The ladder of a window's levels, each with its two rewards, between stretches of wall.
class DungeonChallengePage : public UIPage {
public:
    /// The stretches of wall above the first level and below the last.
    static constexpr int inPreCount = 4;

    void Active() override;
    void TickPerSecond() override;
    /// Plays a level, while the window runs.
    void PlayLevel(int level);

    HANDLER(OnPlayClicked);

private:
    HANDLER(OnTokenClicked);
    HANDLER(OnCloseClicked);
    HANDLER(OnInfoClicked);

    void FillLevels();

    Bound<ScaleButton> playBtn{this, "playBtn"};
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Node> leftTf{this, "leftTf"};
    Bound<Node> rightTf{this, "rightTf"};
    Bound<Text> timeText{this, "timeText"};
};

/// A level on the ladder: locked, current or passed; a filler shows only wall.
class DungeonLevelItem : public Component {
public:
    void OnCreate() override;
    void UpdateItem(const std::optional<ActivityDungeonStageCfg>& row);
    void UpdateShow();

private:
    HANDLER(OnClicked);
    HANDLER(OnTokenClicked);
    void OnLevelChanged(int level);
    int Level() const { return stageCfg ? stageCfg->level : 0; }

    Bound<Text> stageText{this, "stageText"};
    Bound<Text> stage2Text{this, "stage2Text"};
    Bound<DungeonRewardItem> leftItem{this, "leftItem"};
    Bound<DungeonRewardItem> rightItem{this, "rightItem"};
    Bound<Node> itembgImg{this, "itembgImg"};
    Bound<Node> curSelectedImg{this, "curSelectedImg"};
    Bound<Skeleton> lianTiaoSke{this, "lianTiaoSke"};
    Bound<Node> maskGo{this, "maskGo"};
    Bound<Node> titleGo{this, "titleGo"};
    Bound<Node> normalGo{this, "normalGo"};
    Bound<Node> playGo{this, "playGo"};
    std::optional<ActivityDungeonStageCfg> stageCfg;
};

/// One reward of a level. A tap collects it into the bag when the model says it can be collected,
/// and otherwise tells what it is.
class DungeonRewardItem : public Component {
public:
    void OnCreate() override;
    /// Shows what the level's reward pays now, and how far it is from being collected.
    void Show(int level, bool isAdv);

private:
    HANDLER(OnClicked);
    void SetCount(int value);
    void SetState(RewardState value);
    void OnRewardDoubled(int level);
    void OnTokenBuyed();

    Bound<PropItem> rewardIcon{this, "rewardIcon"};
    Bound<Node> rewardScaleAction{this, "rewardScaleAction"};
    Bound<Text> countText{this, "countText"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Node> redGo{this, "redGo"};
    int Level = 0;
    bool IsAdv = false;
    PropType propType{};
    int count = 0;
    RewardState state = RewardState::Locked;
};

/// A level is won: what it gives, and the offer to double it.
class DungeonChallengeSuccessDialog : public UIPage {
public:
    void Active() override;

private:
    HANDLER(OnContinueClicked);
    HANDLER(OnAdClick);
    void CloseDialog();
    void DoubleReward();

    Bound<RewardItem> item{this, "item"};
    Bound<RewardItem> advItem{this, "advItem"};
    Bound<Node> advGo{this, "advGo"};
    Bound<Node> normalGo{this, "normalGo"};
    Bound<Node> doubleGo{this, "doubleGo"};
};

/// The hero fell, or the player gave up.
class DungeonChallengeFailDialog : public UIPage {
    HANDLER(OnRetryClicked);
    HANDLER(OnOkClicked);
};

/// Sells the window's vault pass, which opens the advanced rewards.
class DungeonTokenBuyDialog : public MiniGameTokenDialog {
    void GetAdvRewards(RewardList& passed, RewardList& ahead) const override;
    bool IsTokenActive() const override;
    std::string GetTokenProduceId() const override;
    float GetTokenPrice() const override;
    TokenGrant GetTokenGrant() const override;
};
