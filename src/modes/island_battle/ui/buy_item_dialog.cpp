#include "modes/island_battle/ui/buy_item_dialog.h"

#include "cards/cards_mgr.h"
#include "cards/equip/equip.h"
#include "cards/equip/ui/equip_item.h"
#include "cards/ui/card_head.h"
#include "cards/ui/card_show_item.h"
#include "modes/island_battle/island_shop.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(BuyItemDialog);

BuyItemDialog* BuyItemDialog::Show(const BagPropVo& item, int cost, BuyItemType type,
                                   std::function<void()> onBought) {
    auto* dialog = ShowPage<BuyItemDialog>(item);
    if (!dialog) return nullptr;
    dialog->SetCost(cost);
    dialog->SetBuyType(type);
    dialog->SetBuyCallback(std::move(onBought));
    return dialog;
}

void BuyItemDialog::Refresh() {
    item = Data<BagPropVo>();
    const bool isCard = item.type == PropType::Card;
    const bool isEquip = item.type == PropType::Equip;
    cardShowItem->SetActive(isCard);
    headIcon->SetActive(isCard);
    equipItem->SetActive(isEquip);
    smallEquipItem->SetActive(isEquip);
    propItem->SetActive(!isCard && !isEquip);
    smallPropItem->SetActive(!isCard && !isEquip);
    if (isCard) return ShowCard();
    if (isEquip) return ShowEquip();
    ShowProp();
}

void BuyItemDialog::ShowCard() {
    const auto card = Game::cardsMgr()->GetCardById(item.param);
    if (!card) return;
    titleText->SetText(card->GetName());
    cardShowItem->Init(card);
    headIcon->Show(*card);
    // A captain is sold one at a time, whatever the entry counts.
    countText->SetText(Tools::ToDisplayUnit(1));
}

void BuyItemDialog::ShowEquip() {
    const auto piece = BagProp::Make(item.type, item.count, item.param)->GetEquip();
    if (!piece) return;
    titleText->SetText(piece->GetName());
    equipItem->SetEquip(piece);
    smallEquipItem->SetEquip(piece);
    countText->SetText(Tools::ToDisplayUnit(1));
}

void BuyItemDialog::ShowProp() {
    propItem->InitPropItem(item.type, item.param)->SetPropNum(item.count);
    smallPropItem->InitPropItem(item.type, item.param);
    titleText->SetText(propItem->GetName());
    countText->SetText(Tools::ToDisplayUnit(item.count));
}

void BuyItemDialog::SetCost(int price) {
    cost = price;
    costText->Show(PropType::IsLandCoin, price);
    storeCostText->SetText(std::to_string(price));
}

void BuyItemDialog::SetBuyType(BuyItemType type) {
    coinBuyBtn->SetActive(type == BuyItemType::IslandCoin);
    storeBuyBtn->SetActive(type == BuyItemType::Apple);
}

void BuyItemDialog::OnBuyClicked() {
    const bool isCard = item.type == PropType::Card;
    const RewardData goods(item.type, isCard ? 1 : item.count, item.param);
    // The large views share the middle of the box, so the goods fly from there.
    const Vec2 from = RewardFlyMgr::PlaceOf(*goodsBox);
    const auto fly = [goods, from] { RewardFlyMgr::FlyReward(goods, from); };
    switch (IslandShop::Pay(cost, goods)) {
        case IslandShopData::Result::TooFewCoins:
            return TipMgr::Show(Localization::Get("BattleIsLandPage_tip5"));
        case IslandShopData::Result::NewCard:
            RecruitShowAnimationPage::ShowNewCard(goods.param, fly);
            break;
        default: fly(); break;
    }
    if (const auto bought = onBought) bought();
    Close();
}

void BuyItemDialog::OnStoreClicked() {
    // Nothing is sold for money here; the button only shows the store's price.
}
