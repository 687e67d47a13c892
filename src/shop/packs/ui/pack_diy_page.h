#pragma once

#include <array>
#include <functional>
#include <memory>

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"
#include "shop/packs/ui/pack_tab_page.h"

class CardShowItem;
class ComingSoonPrompt;
class ImagePropertyIntSync;
class PackDiyData;
class PropItem;
class RecyclingList;
class ScrollView;
struct Sprite;

/// One reward place of a do-it-yourself cell: the fixed diamonds, or a slot with its pick.
class PackDiyRewardItem : public Component {
public:
    void InitFixedReward(const RewardData& reward, const Sprite* icon);
    /// An empty slot shows the picture of its kind.
    void Init(const RewardData* reward, int index, int rewardType);
    void HideAddTag() { addTagGo->SetActive(false); }
    void SetRedPoint(bool isShown) { redPointGo->SetActive(isShown); }
    void ShowFlyEffect() const;
    std::function<void(int index)> OnClickedCall;

private:
    HANDLER(OnItemClicked);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Node> addTagGo{this, "addTagGo"};
    Bound<Node> redPointGo{this, "redPointGo"};
    Bound<ImagePropertyIntSync> imgTypeProp{this, "imgTypeProp"};
    Bound<Text> textCount{this, "textCount"};
    std::optional<RewardData> rewardData;
    int index = -1;
    bool isFixedRewardTag = false;
};

/// One cell of the gift: its price, its fixed diamonds and its slots, and the purchases left.
class PackDiyItem : public Component {
public:
    void Init(std::shared_ptr<PackDiyData> cell);
    void Hide();

private:
    HANDLER(OnBuyClicked);
    HANDLER(OnFreeClicked);
    HANDLER(OnTipsClicked);
    void ResetShow();
    void RefreshRewards();
    /// The picks fly to the bag, after any captain new to the player is shown.
    void ShowClaimed();
    void OnSlotClicked(int index);
    std::vector<PackDiyRewardItem*> Places() const;

    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textPrice1{this, "textPrice1"};
    Bound<Text> textBuyCount{this, "textBuyCount"};
    Bound<Node> btnBuyGo{this, "btnBuyGo"};
    Bound<Node> btnFreeGo{this, "btnFreeGo"};
    Bound<Node> btnBuyGrayGo{this, "btnBuyGrayGo"};
    Bound<Node> btnFreeGrayGo{this, "btnFreeGrayGo"};
    Bound<Node> okTagGo{this, "okTagGo"};
    Bound<Node> items{this, "items"};
    Bound<ScrollView> scrollRect{this, "scrollRect"};
    std::shared_ptr<PackDiyData> data;
    Subscriptions events;
};

/// The do-it-yourself gift, as a tab of the pack shop.
class PackDiyPage : public PackTabPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnInfoClicked);
    void EventCountDonw();
    std::vector<PackDiyItem*> Cells() const;

    Bound<Node> infoGo{this, "infoGo"};
    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    Bound<Text> countTime{this, "countTime"};
    Bound<Node> cells{this, "cells"};
    ComingSoonInfo comingSoonInfo;
    Subscriptions events;
};

/// A reward that a slot may take, in the choose dialog; a tap marks it, and its button picks it.
class PackDiyChooseItem : public Component {
public:
    /// The reward last tapped in the dialog.
    static inline PackDiyChooseItem* curChooseItem = nullptr;

    void UpdateItem(const RewardData& reward);
    const RewardData& GetReward() const { return rewardData; }

private:
    HANDLER(OnTapped);
    HANDLER(OnChooseClicked);
    HANDLER(OnInfoClicked);
    void OnChooseItemChanged();

    Bound<PropItem> propItem{this, "propItem"};
    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> okTagGo{this, "okTagGo"};
    Bound<Node> chooseGo{this, "chooseGo"};
    Bound<Node> darkGo{this, "darkGo"};
    RewardData rewardData;
    Subscriptions events;
};

/// Picks the reward of one slot, from one list or from two behind tabs.
class PackDiyChooseDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnChangeClicked, int);
    void ResetBtn();
    void ShowList();

    Bound<RecyclingList> gridAdapter{this, "gridAdapter"};
    Bound<Node> btn1{this, "btn1"};
    Bound<Node> btn2{this, "btn2"};
    Bound<Node> btnLeftOn{this, "btnLeftOn"};
    Bound<Node> btnRightOn{this, "btnRightOn"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textTitle1{this, "textTitle1"};
    std::array<RewardList, 2> rewardDatas;
    int toggleIndex = 0;
    int toggleCount = 1;
};

/// The home screen's way to the do-it-yourself gift, with the time it has left.
class PackDiyEntry : public Component {
public:
    void OnCreate() override;

private:
    HANDLER(OnEntryClicked);
    void Refresh();

    Bound<Text> textTime{this, "textTime"};
};
