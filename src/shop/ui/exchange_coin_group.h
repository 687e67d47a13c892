#pragma once

#include "rewards/prop_type.h"
#include "ui/ui_page.h"

class Price;
class ImagePropertyIntSync;

/// Some hours of coins, with what they are worth now and what they cost.
class ExchangeCoinItem : public Component {
public:
    void InitExchangeCoinItem(PropType type, int index);
    PropType GetPropType() const { return propType; }
    void ShowFlyEffect() const;

private:
    HANDLER(OnExchangeCoinClicked);

    Bound<Text> textName{this, "textName"};
    Bound<ImagePropertyIntSync> imgIconPro{this, "imgIconPro"};
    Bound<ImagePropertyIntSync> imgBgPro{this, "imgBgPro"};
    Bound<Price> textPrice{this, "textPrice"};
    Bound<Text> textCoinCount{this, "textCoinCount"};
    PropType propType = PropType::None;
};

/// The row of the coin exchange, in the shop and in the coin dialog.
class ExchangeCoinGroup : public Component {
public:
    void Show();
    void SetItemsScale(float scale);
};
