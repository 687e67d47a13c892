#include "modes/island_battle/ui/island_shop_dialog.h"

#include "cards/cards_mgr.h"
#include "cards/ui/card_show_item.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shop/ui/buy_prop_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ShopCardItem);
REGISTER_COMPONENT(ShopPropItem);
REGISTER_COMPONENT(IslandShopDialog);

void ShopCardItem::SetIslandShopData(const IslandShopData& data) {
    shopData = data;
    cardShowItem->Init(Game::cardsMgr()->GetCardById(data.rewardData.param));
    costText->SetText(std::to_string(data.costCoin));
    buyedGo->SetActive(data.IsBought());
}

void ShopCardItem::OnClicked() {
    if (!shopData || shopData->IsBought()) return;
    IslandShopDialog::OfferSlot(*shopData, *GetNode(), [this] { buyedGo->SetActive(true); });
}

void ShopPropItem::SetIslandShopData(const IslandShopData& data) {
    shopData = data;
    const auto prop = BagProp::Make(data.rewardData.propType, data.rewardData.propNum);
    qualityProp->SetSprite(fmt::format("Kit/quality_{}", prop->GetQuanlity()));
    iconImg->SetSprite(prop->GetIconSprite());
    costText->SetText(std::to_string(data.costCoin));
    countText->SetText(Tools::ToDisplayUnit(data.rewardData.propNum));
    buyedGo->SetActive(data.IsBought());
}

void ShopPropItem::OnClicked() {
    if (!shopData || shopData->IsBought()) return;
    IslandShopDialog::OfferSlot(*shopData, *GetNode(), [this] { buyedGo->SetActive(true); });
}

void IslandShopDialog::OfferSlot(const IslandShopData& data, Node& from,
                                 std::function<void()> onBought) {
    const Handle<Node> origin = &from;
    BuyPropDialog::ShowBuyPropDialog(
        data.rewardData, BuyPropType::IslandCoin, data.costCoin, [data, origin, onBought] {
            const auto fly = [data, origin] {
                if (origin) RewardFlyMgr::FlyReward(data.rewardData, *origin);
            };
            switch (data.Buy()) {
                case IslandShopData::Result::TooFewCoins:
                    return TipMgr::Show(Localization::Get("BattleIsLandPage_tip5"));
                case IslandShopData::Result::AlreadyBought: return;
                case IslandShopData::Result::NewCard:
                    RecruitShowAnimationPage::ShowNewCard(data.rewardData.param, fly);
                    break;
                case IslandShopData::Result::Bought: fly(); break;
            }
            if (onBought) onBought();
        });
}

void IslandShopDialog::Refresh() {
    const std::vector<IslandShopData> slots = IslandShop::Slots();
    const auto cards = shopCardItems->GetAllInChildren<ShopCardItem>();
    const auto props = shopPropItems->GetAllInChildren<ShopPropItem>();
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetIslandShopData(slots[i]);
    for (size_t i = 0; i < props.size(); ++i) props[i]->SetIslandShopData(slots[cards.size() + i]);
    cardResetText->SetText(Tools::ToTimeDH(Game::battleIsland->LeftCardResetTimeInSeconds()));
    TickPerSecond();

    events.Clear();
    const auto coins = Game::bagMgr->GetSinglePropByType(PropType::IsLandCoin);
    events.On(*coins, BagProp::Event::CountChange, this, &IslandShopDialog::OnCoinsChanged);
    coinCountProp->SetText(Tools::ToDisplayUnit(coins->Count()));
}

void IslandShopDialog::OnCoinsChanged(ModelBase&, const IEventParam*) {
    coinCountProp->SetText(Tools::ToDisplayUnit(IslandShop::Coins()));
}

void IslandShopDialog::TickPerSecond() {
    refreshTimeText->SetText(Tools::ToTimeHMS(Game::battleIsland->LeftResetTimeInSeconds()));
}

void IslandShopDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}
