#pragma once

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"
#include "shop/packs/ui/pack_tab_page.h"

class BhvScalePingPong;
class ComingSoonPrompt;
class PropItem;

/// One reward of the login pack, glowing while it can be claimed.
class PackLoginRewardItem : public Component {
public:
    void InitItem(const RewardData& reward);
    void SetEffect(bool isEffect);
    void SetFinished(bool isFinished);
    void ShowFlyEffect() const;

private:
    HANDLER(OnItemClicked);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> glowGo{this, "glowGo"};
    Bound<BhvScalePingPong> bhvScale{this, "bhvScale"};
    Bound<Node> finishedGo{this, "finishedGo"};
};

/// The login pack, as a tab of the pack shop: the offer and its price, and the three rows it pays,
/// at once, day by day, and at the end.
class PackLoginPage : public PackTabPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnBuyClicked);
    HANDLER(OnClaimClicked);
    HANDLER(OnInfoClicked);
    void ResetShow();
    void ResetShowState();
    void ResetBtnShow();
    void ResetShowFinishedMasks();
    void OnClaimAllReward();
    /// The row that the claim count stands on: 1 at once, 2 the days, 3 the last.
    int CurrentRow() const;
    std::vector<PackLoginRewardItem*> ItemsOf(int row) const;

    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Node> btnBuy{this, "btnBuy"};
    Bound<Node> btnBuyGo{this, "btnBuyGo"};
    Bound<Node> boughtGo{this, "boughtGo"};
    Bound<Node> itemFinishedGo1{this, "itemFinishedGo1"};
    Bound<Node> itemFinishedGo2{this, "itemFinishedGo2"};
    Bound<Node> itemFinishedGo3{this, "itemFinishedGo3"};
    Bound<Node> btClaimGo1{this, "btClaimGo1"};
    Bound<Node> btClaimGo2{this, "btClaimGo2"};
    Bound<Node> btClaimGo3{this, "btClaimGo3"};
    Bound<Node> btnClaimGrayGo1{this, "btnClaimGrayGo1"};
    Bound<Node> btnClaimGrayGo2{this, "btnClaimGrayGo2"};
    Bound<Node> btnClaimGrayGo3{this, "btnClaimGrayGo3"};
    Bound<Node> textDescGo1{this, "textDesc1"};
    Bound<Text> textDesc2{this, "textDesc2"};
    Bound<Text> textDesc3{this, "textDesc3"};
    Bound<Text> textClaimCount2{this, "textClaimCount2"};
    Bound<Text> textClaimCount3{this, "textClaimCount3"};
    Bound<Node> immediatrlyRewardItems{this, "immediatrlyRewardItems"};
    Bound<Node> dailyRewardItems{this, "dailyRewardItems"};
    Bound<Node> accumRewardItems{this, "accumRewardItems"};
    ComingSoonInfo comingSoonInfo;
    Subscriptions events;
};

/// The home screen's way to the login pack, with the time it has left.
class PackLoginEntry : public Component {
public:
    void OnCreate() override;

private:
    HANDLER(OnEntryClicked);
    void Refresh();

    Bound<Text> textTime{this, "textTime"};
};
