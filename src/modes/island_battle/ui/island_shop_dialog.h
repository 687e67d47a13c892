#pragma once

#include <optional>

#include "modes/island_battle/island_shop.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class CardShowItem;
class Image;

/// A captain on sale at the island battle's trading post.
class ShopCardItem : public Component {
public:
    void SetIslandShopData(const IslandShopData& data);

private:
    HANDLER(OnClicked);

    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Text> costText{this, "costText"};
    Bound<Node> buyedGo{this, "buyedGo"};
    std::optional<IslandShopData> shopData;
};

/// A prop on sale at the trading post.
class ShopPropItem : public Component {
public:
    void SetIslandShopData(const IslandShopData& data);

private:
    HANDLER(OnClicked);

    Bound<Image> qualityProp{this, "qualityProp"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> costText{this, "costText"};
    Bound<Text> countText{this, "countText"};
    Bound<Node> buyedGo{this, "buyedGo"};
    std::optional<IslandShopData> shopData;
};

/// Where island coins are spent: six captains of the month and seven props, each once a run.
class IslandShopDialog : public UIPage {
public:
    void Refresh() override;
    void TickPerSecond() override;
    void Hide() override;
    /// Asks, then buys the slot, and shows what came of it from `from`.
    static void OfferSlot(const IslandShopData& data, Node& from, std::function<void()> onBought);

private:
    void OnCoinsChanged(ModelBase& sender, const IEventParam* count);

    Bound<Text> cardResetText{this, "cardResetText"};
    Bound<Text> refreshTimeText{this, "refreshTimeText"};
    Bound<Text> coinCountProp{this, "coinCountProp"};
    Bound<Node> shopCardItems{this, "shopCardItems"};
    Bound<Node> shopPropItems{this, "shopPropItems"};
    Subscriptions events;
};
