/*
 * Declares the tab of daily offers and the cell that shows one of them. The tab listens to the
 * shop, fills its shelves and hands each cell its offer, while a cell handles its own click and
 * updates itself after a purchase.
 */
#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class DailyShop;
class Price;
class ImagePropertyIntSync;
class PropItem;

/// One place on the daily shop's shelves: an offer, a sold one, or nothing.
class DailyShopItem : public Component {
public:
    void InitDailyShopItem(const std::shared_ptr<DailyShop>& offer);

private:
    HANDLER(OnItemClicked);
    void ShowPrice();
    void SetMask();

    Bound<ImagePropertyIntSync> bgProp{this, "bgProp"};
    Bound<Node> btnBuyGo{this, "offerBtn"};
    Bound<Node> noneGo{this, "noneGo"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textRewardCount{this, "textRewardCount"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Price> textPrice{this, "textPrice"};
    Bound<Node> objSale{this, "objSale"};
    Bound<Text> textOldPrice{this, "objSale"};
    Bound<Node> objSaleRate{this, "objSaleRate"};
    Bound<Text> textSaleRate{this, "textSaleRate"};
    Bound<Node> objMask{this, "objMask"};
    // Null for an empty place; clicks and mask updates check it and do nothing then.
    std::shared_ptr<DailyShop> dailyShop;
};

/// The daily shop's tab: the offers, the time until the next ones, and the re-roll.
class DailyShopItemGroup : public Component {
public:
    void Show();
    void Hide();

private:
    HANDLER(OnRefreshClicked);
    void InitItems();
    void RefreshTimes();
    void ShowCountDown();

    Bound<Node> shelves{this, "shelves"};
    Bound<Text> textTimes{this, "textTimes"};
    Bound<Text> textCountDown{this, "textCountDown"};
    Bound<ScaleButton> btnRefresh{this, "btnRefresh"};
    Bound<Price> textRefreshCost{this, "textRefreshCost"};
    Bound<Node> btnSVipRefresh{this, "btnSVipRefresh"};
    // Filled in Show and cleared in Hide, so the handlers, which point at this component, do not
    // run for a closed tab.
    Subscriptions events;
};
