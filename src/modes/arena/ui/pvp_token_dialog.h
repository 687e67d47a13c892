#pragma once

#include "modes/arena/pvp_vo.h"
#include "ui/ui_page.h"

class Image;
struct Sprite;
class ProgressBar;
class RecyclingList;
class RewardItem;
class ScaleButton;

/// One reward of a pass level: the free one, or with `isAdv` the one that needs the pass.
class PvPTokenRewardItem : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;
    void Init(const PvPTokenRewardVo& level);
    void SetState(RewardState value);

    bool isAdv = false;

private:
    HANDLER(OnClicked);

    Bound<RewardItem> rewardItem{this, "rewardItem"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Node> lockGo{this, "lockGo"};

    PvPTokenRewardVo rewardVo;
    RewardState state = RewardState::Locked;
};

/// One level of the pass track: its two rewards and how far the points have come towards it.
class PvPTokenRewardGroup : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateItem(const std::shared_ptr<PvPTokenRewardVo>& level);

private:
    void Refresh();

    Bound<PvPTokenRewardItem> normalRewardItem{this, "normalRewardItem"};
    Bound<PvPTokenRewardItem> adbRewardItem{this, "adbRewardItem"};
    Bound<Text> levelText{this, "levelText"};
    Bound<ProgressBar> progress{this, "progress"};
    Bound<Node> maskGo{this, "maskGo"};
    Bound<Node> liantiaoGo{this, "liantiaoGo"};
    Bound<Image> levelBg{this, "levelBg"};

    std::shared_ptr<PvPTokenRewardVo> reward;
    /// The level's badge once it is reached; before, the badge keeps the layout's own picture.
    const Sprite* levelLightSp = nullptr;
    const Sprite* levelSp = nullptr;
};

/// A band of the pass track's backdrop: light and darker bands by turns, and a glow behind the
/// first, where the pass begins.
class PvPTokenRewardBgItem : public Component {
public:
    void UpdateItem(int number);

private:
    Bound<Node> bg1Go{this, "bg1Go"};
    Bound<Node> bg2Go{this, "bg2Go"};
    Bound<Node> lightGo{this, "lightGo"};
};

/// The season pass: a level for every three wins, each with a free reward and one for holders of
/// the pass, which is bought here.
class PvPTokenDialog : public UIPage {
public:
    void OnCreate() override;
    void Active() override;
    void TickPerSecond() override;

private:
    void RefreshHeader();
    void RefreshCollectAll();
    /// The backdrop's bands span as many levels as fifteen of them need to reach the last.
    void FitBackdrop();
    /// Moves the backdrop by as far as the track has moved.
    void FollowTrack();

    HANDLER(OnCollectAll);
    HANDLER(OnBuyTokenClicked);
    HANDLER(OnInfoTokenClicked);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<RecyclingList> listAdapterBg{this, "listAdapterBg"};
    Bound<Text> timeText{this, "timeText"};
    Bound<Text> levelText{this, "levelText"};
    Bound<ProgressBar> progress{this, "progress"};
    Bound<ScaleButton> collectAllBtn{this, "collectAllBtn"};
    Bound<Node> buyBtn{this, "buyBtn"};
};

/// Buying the season pass: what it gives at once, and what it will give.
class PvpTokenBuyDialog : public UIPage {
public:
    void Active() override;

private:
    HANDLER(OnBuyClicked);

    Bound<Node> listAdapter1{this, "listAdapter1"};
    Bound<Node> listAdapter2{this, "listAdapter2"};
    Bound<Node> desc1Go{this, "desc1Go"};
    Bound<Node> desc2Go{this, "desc2Go"};
    Bound<Node> iapButton{this, "iapButton"};
    Bound<Text> priceText{this, "priceText"};
};
