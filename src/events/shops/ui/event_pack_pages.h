#pragma once

#include <memory>

#include "events/ui/event_ui_page.h"
#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class EventPackData;
class Image;
class PropItem;
class Text;

/// One pack on the packs tab: its price, what it is worth, how many are left to buy, and a mark
/// the first time it is seen.
class EventShopPackItem : public Component {
public:
    void Init(std::shared_ptr<EventPackData> pack, int index);
    void UpdateItem(const std::shared_ptr<EventPackData>& pack, int index) { Init(pack, index); }
    void ResetShow();

private:
    HANDLER(OnInfoClicked);

    Bound<Node> newTagGo{this, "newTagGo"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textPrice1{this, "textPrice1"};
    Bound<Text> textValue{this, "textValue"};
    Bound<Text> textAvailableDesc{this, "textAvailableDesc"};
    Bound<Node> objBuy{this, "objBuy"};
    Bound<Node> objBuyGray{this, "objBuyGray"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textName{this, "textName"};
    std::shared_ptr<EventPackData> dataPack;
    int index = 0;
};

/// The packs tab of an event's shop: the packs that the island's buildings have opened so far.
class EventShopPackItemGroup : public Component {
public:
    void Show();
    void Hide() { GetNode()->SetActive(false); }

private:
    Bound<Node> itemRoot{this, "itemRoot"};
    Bound<Node> noPackGo{this, "noPackGo"};
    Bound<Text> noPackText{this, "noPackText"};
};

/// One thing in a pack.
class EventPackBuyItem : public Component {
public:
    void Init(const RewardData& reward, const EventPackData& pack);
    void UpdateItem(const RewardData& reward) { rewardData = reward; }
    void ShowFlyEffect() const;

private:
    HANDLER(OnItemClicked);

    Bound<Text> textName{this, "textName"};
    Bound<Text> textCount{this, "textCount"};
    Bound<PropItem> propItem{this, "propItem"};
    RewardData rewardData;
    const EventPackData* eventPackData = nullptr;
};

/// What a pack holds, and its purchase through the store.
class EventPackBuyDialog : public EventUIPage {
public:
    void Refresh() override;

    /// The cell that opened the dialog, drawn again after a purchase.
    static inline Handle<EventShopPackItem> curEventShopPackItem;

private:
    void OnBought();

    HANDLER(OnBuyClicked);

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Node> items{this, "items"};
    std::shared_ptr<EventPackData> dataPack;
};
