#pragma once

#include <memory>

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"
#include "shop/packs/ui/pack_tab_page.h"

class Card;
class CardShowItem;
class ComingSoonPrompt;
class PackGrowUpPack;
class PropItem;
class RecyclingList;
class ScaleButton;

/// One reward of a grow-up pack: the chosen captain, or a prop.
class PackGrowUpRewardItem : public Component {
public:
    void Init(const RewardData& reward);
    void ShowFlyEffect() const;

private:
    Bound<PropItem> propItem{this, "propItem"};
    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Text> textCount{this, "textCount"};
    RewardData rewardData;
};

/// One pack of the ladder. Until a captain is chosen it holds nothing and sells nothing.
class PackGrowUpItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<PackGrowUpPack>& pack);

private:
    HANDLER(OnBuyClicked);
    HANDLER(OnFreeClicked);
    HANDLER(OnTipsClicked);
    void ResetShow();
    void ResetBtns();
    /// The pack's rewards fly to the bag.
    void ShowClaimed();

    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textPrice1{this, "textPrice1"};
    Bound<Text> textBuyCount{this, "textBuyCount"};
    Bound<Node> btnBuyGo{this, "btnBuyGo"};
    Bound<Node> btnFreeGo{this, "btnFreeGo"};
    Bound<Node> btnBuyGrayGo{this, "btnBuyGrayGo"};
    Bound<Node> btnFreeGrayGo{this, "btnFreeGrayGo"};
    Bound<Node> okTagGo{this, "okTagGo"};
    Bound<Node> rewardsGo{this, "rewardsGo"};
    Bound<Node> lockedGo{this, "lockedGo"};
    std::shared_ptr<PackGrowUpPack> data;
};

/// The grow-up gift, as a tab of the pack shop: the chosen captain and the packs built for them.
class PackGrowUpPage : public PackTabPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnCardClicked);
    HANDLER(OnInfoClicked);
    void EventCountDonw();
    void EventChooseCardChange();

    Bound<RecyclingList> gridAdapter{this, "gridAdapter"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> noneCardGo{this, "noneCardGo"};
    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Node> redPointGo{this, "redPointGo"};
    Bound<Node> chooseGo{this, "chooseGo"};
    Bound<ScaleButton> btnChoose{this, "btnChoose"};
    ComingSoonInfo comingSoonInfo;
    Subscriptions events;
};

/// A captain that the gift may be built around.
class PackGrowUpChooseCardItem : public Component {
public:
    /// The captain last tapped in the dialog.
    static inline PackGrowUpChooseCardItem* curChooseItem = nullptr;

    void UpdateItem(const std::shared_ptr<Card>& shown);
    const std::shared_ptr<Card>& GetCard() const { return card; }

private:
    HANDLER(OnChooseClicked);
    HANDLER(OnInfoClicked);
    void OnTapped();
    void OnChooseItemChanged();

    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Node> chooseGo1{this, "chooseGo1"};
    Bound<Node> darkGo{this, "darkGo"};
    std::shared_ptr<Card> card;
    Subscriptions events;
};

/// Picks the S captain whom the grow-up gift is built around, once.
class PackGrowUpChooseCardDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnHideChooseClicked);

    Bound<RecyclingList> gridAdapter{this, "gridAdapter"};
};

/// The home screen's way to the grow-up gift, with the time it has left.
class PackGrowUpEntry : public Component {
public:
    void OnCreate() override;

private:
    HANDLER(OnEntryClicked);
    void Refresh();

    Bound<Text> textTime{this, "textTime"};
};
