#pragma once

#include <optional>

#include "config/world_tables.h"
#include "modes/minigame/ui/mini_game_token_dialog.h"
#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class ProgressBar;
class RewardItem;
class StarRow;
enum class StarRewardState;

namespace conquest {

class OccupyRewardItem;
class StarRewardItem;

/// The twenty levels of the running window, each with its three star rewards, and the ways to the
/// war chest (the token) and the war drums (the boost).
class OccupyLevelPage : public UIPage {
public:
    void Active() override;
    void TickPerSecond() override;
    /// Opens a level's orders, while the window runs.
    void PlayLevel(int level);

    HANDLER(OnPlayClicked);

private:
    HANDLER(OnTokenClicked);
    HANDLER(OnWarBannerClicked);
    HANDLER(OnCloseClicked);
    HANDLER(OnInfoClicked);
    void ShowStarTrack();

    Bound<ScaleButton> playBtn{this, "playBtn"};
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Node> leftTf{this, "leftTf"};
    Bound<Node> rightTf{this, "rightTf"};
    Bound<Node> warBannerGo{this, "warBannerGo"};
    Bound<Text> timeText{this, "timeText"};
    Bound<Text> starText{this, "starText"};
    Bound<ProgressBar> starBar{this, "starBar"};
    Bound<Node> starTrack{this, "starTrack"};
};

/// A level of the list: locked, to play, or passed with its stars.
class OccupyLevelItem : public Component {
public:
    void OnCreate() override;
    void UpdateItem(const OcupyStageCfg& row);
    void UpdateShow();

private:
    HANDLER(OnClicked);
    HANDLER(OnTokenClicked);
    void OnLevelPassed(int level);

    Bound<Text> stageText{this, "stageText"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Node> maskGo{this, "maskGo"};
    Bound<Node> curGo{this, "curGo"};
    Bound<ScaleButton> playBtn{this, "playBtn"};
    Bound<Node> passedGo{this, "passedGo"};
    Bound<StarRow> starsRow{this, "starsRow"};
    Bound<OccupyRewardItem> item1{this, "item1"};
    Bound<OccupyRewardItem> item2{this, "item2"};
    Bound<OccupyRewardItem> item3{this, "item3"};
    std::optional<OcupyStageCfg> stageCfg;
};

/// One star's reward of a level: hidden behind a lock until earned; the first star's is free,
/// the others wait for the war chest.
class OccupyRewardItem : public Component {
public:
    void OnCreate() override;
    void InitReward(const RewardData& reward, RewardState value);
    void SetLevelStar(int levelValue, int starValue) {
        level = levelValue;
        star = starValue;
    }
    /// Pops the star in when it was earned since the item was filled, then calls `onFinish`.
    void ShowStarAnimation(float starShowTime, std::function<void()> onFinish);

    bool isTokenItem = false;
    void Configure(LayoutAttributes& attributes) override;

private:
    HANDLER(OnClicked);
    void OnRewardDoubled(int doubled);
    void OnTokenBuyed();

    Bound<RewardItem> rewardShowItem{this, "rewardShowItem"};
    Bound<Image> starImg{this, "starImg"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Node> redGo{this, "redGo"};
    Bound<Node> lockGo{this, "lockGo"};
    RewardData rewardData;
    RewardState state = RewardState::Locked;
    int level = 0;
    int star = 1;
};

/// A chest of the star track, which the stars of every level of the window open: grey behind a
/// lock until they are reached, then shining until it is claimed, once.
class StarRewardItem : public Component {
public:
    void UpdateItem(const OcupyStarRewardCfg& chest);
    void SetLevelId(int id) { levelId = id; }
    void SetReward(const RewardData& value);
    void SetStarCount(int count);
    void SetState(StarRewardState value);
    /// The next chest to open counts the stars won towards it.
    void ShowProgress(int stars);

private:
    HANDLER(OnClicked);

    Bound<RewardItem> rewardItem{this, "rewardItem"};
    Bound<Text> starCount{this, "starCount"};
    Bound<Node> claimGo{this, "claimGo"};
    Bound<Node> lockedGo{this, "lockedGo"};
    Bound<Node> collectedGo{this, "collectedGo"};
    Bound<Node> progressGo{this, "progressGo"};
    Bound<Node> grayGo{this, "grayGo"};
    StarRewardState state{};
    /// The chest's id in the star track.
    int levelId = 0;
    int neededStars = 0;
    RewardData reward;
};

/// A level's orders before it starts: its three goals, and the way in.
class MissionDialog : public UIPage {
public:
    void Active() override;

private:
    HANDLER(OnPlayClicked);

    Bound<Text> titleText{this, "titleText"};
    Bound<Node> starTexts{this, "starTexts"};
    int level = 1;
};

/// The level stands still: go on, or retreat to the list without a result.
class OccupyPauseDialog : public UIPage {
public:
    void Active() override;
    void Hide() override;

private:
    HANDLER(OnPlayClicked);
    HANDLER(OnExitClicked);

    Bound<Node> starTexts{this, "starTexts"};
};

/// A won level: the goals met and missed, its stars, the first star's reward and the offer to
/// double it. Closing stores the result.
class OccupySuccessDialog : public UIPage {
public:
    void Active() override;

private:
    HANDLER(OnCloseClicked);
    HANDLER(OnAdClick);
    void DoubleReward();

    Bound<StarRow> starsGo{this, "starsGo"};
    Bound<Node> starTexts{this, "starTexts"};
    Bound<RewardItem> rewardItem{this, "rewardItem"};
    Bound<Node> normalGo{this, "normalGo"};
    Bound<Node> doubleGo{this, "doubleGo"};
    int level = 0;
    int starCount = 0;
    bool isClosed = false;
};

/// A lost level, and why.
class OccupyFailDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnCloseClicked);

    Bound<Text> failText{this, "failText"};
};

/// Sells the window's war chest, which pays the second and third stars.
class OccupyTokenBuyDialog : public MiniGameTokenDialog {
    void GetAdvRewards(RewardList& passed, RewardList& ahead) const override;
    bool IsTokenActive() const override;
    std::string GetTokenProduceId() const override;
    float GetTokenPrice() const override;
    TokenGrant GetTokenGrant() const override;
};

/// Sells the war drums: the player's castles grow twice as fast for the rest of the window.
class OccupyBoostBuyDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnBuyClicked);

    Bound<ScaleButton> iapButton{this, "iapButton"};
    Bound<Node> activeGo{this, "activeGo"};
};

}  // namespace conquest
