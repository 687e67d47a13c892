/*
 * Shows an offer handed in by another feature and runs that feature's callback when the player
 * agrees. `ShowBuyPropDialog` packs the offer as page data, `Refresh` takes a copy and draws it,
 * and the buttons work from that copy.
 */
#include "shop/ui/buy_prop_dialog.h"

#include "base/numbers.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "rewards/ui/prop_item.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BuyPropDialog);

namespace {

/// What greys the button. Missing exchange tickets can be made up with diamonds, so that price
/// never greys it.
PropType Currency(BuyPropType type) {
    switch (type) {
        case BuyPropType::Coin: return PropType::Coin;
        case BuyPropType::Diamond: return PropType::Diamond;
        case BuyPropType::Rum: return PropType::Rum;
        case BuyPropType::IslandCoin: return PropType::IsLandCoin;
        case BuyPropType::ActivityExchangeShopCoin: return PropType::None;
    }
    // Reached only by a value outside the enumerators; it then counts as a price that greys
    // nothing.
    return PropType::None;
}

}  // namespace

void BuyPropDialog::ShowBuyPropDialog(const RewardData& rewardData, BuyPropType costType, int price,
                                      std::function<void()> onBuyCallBack) {
    ShowPage<BuyPropDialog>(Offer{rewardData, costType, price, std::move(onBuyCallBack)});
}

void BuyPropDialog::Refresh() {
    offer = Data<Offer>();
    const RewardData& goods = offer.rewardData;
    ShowGoods(goods, Currency(offer.costPropType), offer.price);
    // Replaces the count that `ShowGoods` has just written in another format, so it must come
    // after that call.
    textCount->SetText(GeneralText(goods.propNum));
    // The enumerator's number picks the icon, from `Coin` = 1 to `IslandCoin` = 5. Reordering
    // `BuyPropType` would show the wrong currency.
    imgCostIconProp->SetValue(static_cast<int>(offer.costPropType));

    const bool isCard = goods.propType == PropType::Card;
    propItem->SetActive(!isCard);
    cardShowItem->SetActive(isCard);
    if (isCard) cardShowItem->Init(goods.param);
}

void BuyPropDialog::OnBuyClicked() {
    // The callback is copied first: it may open this dialog with another offer, and replacing
    // `offer` would destroy the function while it runs. An empty callback is skipped.
    if (const auto buy = offer.OnBuyCallBack) buy();
    Close();
}

void BuyPropDialog::OnInfoClicked() {
    if (offer.rewardData.propType == PropType::Card) {
        CardDetailDialog::ShowFullLevelCardDetailById(offer.rewardData.param);
    } else {
        propItem->ShowPropInfoDialog();
    }
}
