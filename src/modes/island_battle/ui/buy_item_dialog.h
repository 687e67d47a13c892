#pragma once

#include <functional>

#include "rewards/bag/bag_prop_vo.h"
#include "ui/ui_page.h"

class CardHead;
class CardShowItem;
class EquipItem;
class Price;
class PropItem;

/// Which button pays in a `BuyItemDialog`: the store's, or island coins.
enum class BuyItemType { Apple = 0, IslandCoin = 1 };

/// Sells one item of the island battle for island coins: a captain, a piece of equipment or a
/// prop, shown large and small with its amount. Its page data is the item, as a bag entry.
class BuyItemDialog : public UIPage {
public:
    /// Opens the dialog on `item` at `cost`; `onBought` runs once it has been bought.
    static BuyItemDialog* Show(const BagPropVo& item, int cost, BuyItemType type,
                               std::function<void()> onBought);

    void Refresh() override;
    void SetCost(int cost);
    void SetBuyType(BuyItemType type);
    void SetBuyCallback(std::function<void()> callback) { onBought = std::move(callback); }
    /// The island-coin button: pays and grants, or says that the coins are too few.
    HANDLER(OnBuyClicked);

private:
    HANDLER(OnStoreClicked);
    void ShowCard();
    void ShowEquip();
    void ShowProp();

    Bound<Text> titleText{this, "titleText"};
    Bound<Node> goodsBox{this, "goodsBox"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<CardHead> headIcon{this, "headIcon"};
    Bound<EquipItem> equipItem{this, "equipItem"};
    Bound<EquipItem> smallEquipItem{this, "smallEquipItem"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<PropItem> smallPropItem{this, "smallPropItem"};
    Bound<Text> countText{this, "countText"};
    Bound<Node> coinBuyBtn{this, "coinBuyBtn"};
    Bound<Node> storeBuyBtn{this, "storeBuyBtn"};
    Bound<Price> costText{this, "costText"};
    Bound<Text> storeCostText{this, "storeCostText"};
    BagPropVo item;
    int cost = 0;
    std::function<void()> onBought;
};
