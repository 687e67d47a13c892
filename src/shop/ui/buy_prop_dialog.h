#pragma once

#include "shop/ui/buy_goods_dialog.h"

class CardShowItem;
class ImagePropertyIntSync;

enum class BuyPropType { Coin = 1, Diamond, Rum, ActivityExchangeShopCoin, IslandCoin };

/// Lets any feature ask before it sells a prop or a card. It neither charges nor grants: the
/// callback does.
class BuyPropDialog : public BuyGoodsDialog {
public:
    static void ShowBuyPropDialog(const RewardData& rewardData, BuyPropType costType, int price,
                                  std::function<void()> onBuyCallBack);

    void Refresh() override;

private:
    struct Offer {
        RewardData rewardData;
        BuyPropType costPropType = BuyPropType::Diamond;
        int price = 0;
        std::function<void()> OnBuyCallBack;
    };

    HANDLER(OnBuyClicked);
    HANDLER(OnInfoClicked);

    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<ImagePropertyIntSync> imgCostIconProp{this, "costIcon"};
    Offer offer;
};
