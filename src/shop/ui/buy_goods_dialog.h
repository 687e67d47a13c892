#pragma once

#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class Price;
class PropItem;

/// The base of the dialogs that show one lot of goods with its price, and ask once more.
class BuyGoodsDialog : public UIPage {
protected:
    /// The price greys the button while the player has less; `None` shows a plain figure.
    void ShowGoods(const RewardData& goods, PropType currency, int price);
    static void OfferMoreDiamonds();

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};

private:
    Bound<Text> textTitle{this, "titleText"};
    Bound<Text> textDesc{this, "goodsDesc"};
    Bound<PropItem> propItem1{this, "propItem1"};
    Bound<Price> textPrice{this, "textPrice"};
};
