/*
 * Shows an event's packs as cells on a shop tab and sells them through a dialog. The tab draws a
 * cell for each pack that may be shown, and a click on one that can still be bought stores a
 * handle to the cell in a static field and opens the dialog with the same shared pack. Once the
 * purchase comes through, the dialog flies the rewards, redraws that cell through the handle and
 * closes.
 */
#include "events/shops/ui/event_pack_pages.h"

#include "base/numbers.h"
#include "cards/ui/card_detail_dialog.h"
#include "config/event_tables.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EventShopPackItem);
REGISTER_COMPONENT(EventShopPackItemGroup);
REGISTER_COMPONENT(EventPackBuyItem);
REGISTER_COMPONENT(EventPackBuyDialog);

namespace {

/// The event shop's packs name the currency before the figure ("USD 4.99"), in the style of the
/// event's own shop rather than the store's.
std::string PriceOf(const EventPackData& pack) {
    return "USD " + GeneralText(pack.GetDataCfg().price);
}

bool IsCoin(PropType type) {
    return type == PropType::Coin || type == PropType::PerSecondCoins;
}

}  // namespace

// One pack on the tab

void EventShopPackItem::Init(std::shared_ptr<EventPackData> pack, int place) {
    // The parameter is the cell's own copy of the pointer, so ResetShow can pass dataPack itself
    // here without losing it.
    dataPack = std::move(pack);
    index = place;
    if (!dataPack) return;
    GetNode()->SetActive(true);
    textPrice->SetText(PriceOf(*dataPack));
    textPrice1->SetText(PriceOf(*dataPack));
    textValue->SetText("x" + std::to_string(dataPack->GetDataCfg().offer));
    objBuy->SetActive(dataPack->IsCanBuy());
    objBuyGray->SetActive(!dataPack->IsCanBuy());
    imgIcon->SetSprite(dataPack->GetIcon());
    textName->SetText(dataPack->GetName());
    textAvailableDesc->SetText(dataPack->GetAvailableDesc());
    // The tag has to be read before ChangeNewState runs below, or a pack drawn for the first time
    // could miss its mark.
    newTagGo->SetActive(dataPack->IsNew());
    dataPack->ChangeNewState();
}

void EventShopPackItem::ResetShow() {
    Init(dataPack, index);
}

void EventShopPackItem::OnInfoClicked() {
    if (!dataPack) return;
    if (!dataPack->IsCanBuy()) {
        return TipMgr::Show(Localization::Get("PackNewPlayerBuyDialog_purchased_prompt"));
    }
    // Set before the page opens, so that OnBought redraws the cell clicked last and not one from
    // an earlier visit.
    EventPackBuyDialog::curEventShopPackItem = Handle<EventShopPackItem>(this);
    UIPage::ShowPage("EventPackBuyDialog", dataPack);
}

// The tab

void EventShopPackItemGroup::Show() {
    GetNode()->SetActive(true);
    const EventPackMgr& packs = *Game::eventMgr->GetCurEvent()->eventPackMgr;
    std::vector<std::shared_ptr<EventPackData>> shown;
    for (const auto& pack : packs.EventPackDatas()) {
        // Packs that may not be shown are dropped here, so the empty notice below depends on what
        // is visible and not on how many packs the event has.
        if (pack->IsCanShow()) shown.push_back(pack);
    }
    Layout::Fill<EventShopPackItem>(*itemRoot, shown);
    // An empty tab says whether more packs come with more halls or every one has been bought.
    noPackGo->SetActive(shown.empty());
    noPackText->SetText(
        Localization::Get(packs.IsSoldOut() ? "event_shop_sold_out" : "event_shop_no_pack"));
}

// One thing in a pack

void EventPackBuyItem::Init(const RewardData& reward, const EventPackData& pack) {
    rewardData = reward;
    // A bare pointer: it stays valid because the dialog holds the shared pack in dataPack while
    // its cells are in use.
    eventPackData = &pack;
    GetNode()->SetActive(true);
    propItem->InitPropItem(reward.propType, reward.param);
    propItem->SetPropNum(reward.propNum);
    textName->SetText(IsCoin(reward.propType) ? Game::eventMgr->GetCurEvent()->GetCollectCoinName()
                                              : propItem->GetName());
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
}

void EventPackBuyItem::OnItemClicked() {
    if (rewardData.propType == PropType::Card) {
        return CardDetailDialog::ShowFullLevelCardDetailById(rewardData.param);
    }
    rewardData.ShowRewardPropInfo();
}

void EventPackBuyItem::ShowFlyEffect() const {
    // For a random card box, the cards from GetRandomCards fly from this cell in place of the box
    // itself.
    if (eventPackData && rewardData.propType == PropType::BoxRandomEventCardProp) {
        for (const RewardData& card : eventPackData->GetRandomCards()) {
            RewardFlyMgr::FlyReward(card, *propItem->GetNode());
        }
        return;
    }
    propItem->ShowFlyEffect();
}

// The dialog

void EventPackBuyDialog::Refresh() {
    dataPack = Data<std::shared_ptr<EventPackData>>();
    if (!dataPack) return ClosePage(this);
    textTitle->SetText(dataPack->GetName());
    textPrice->SetText(PriceOf(*dataPack));
    textDesc->SetText(dataPack->GetAvailableDesc());
    const RewardList rewards = dataPack->GetRewardDatas();
    // As many as the dialog has cells for.
    const auto cells = items->GetAllInChildren<EventPackBuyItem>();
    // With five cells and three rewards, cells 0 to 2 are filled and 3 and 4 are hidden. Hidden
    // cells keep the data of an earlier pack.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->GetNode()->SetActive(i < rewards.size());
        if (i < rewards.size()) cells[i]->Init(rewards[i], *dataPack);
    }
    EventUIPage::Refresh();
}

void EventPackBuyDialog::OnBuyClicked() {
    if (!dataPack || !dataPack->IsCanBuy()) return;
    // The purchase may finish after the dialog has gone, so the callback holds a handle it can
    // test and not a plain pointer.
    const Handle<EventPackBuyDialog> dialog(this);
    dataPack->Purchase([dialog] {
        if (dialog) dialog->OnBought();
    });
}

void EventPackBuyDialog::OnBought() {
    for (const EventPackBuyItem* cell : items->GetAllInChildren<EventPackBuyItem>()) {
        // Skips the cells that Refresh hid, whose old reward is not part of this pack.
        if (cell->GetNode()->IsActiveSelf()) cell->ShowFlyEffect();
    }
    if (curEventShopPackItem) curEventShopPackItem->ResetShow();
    ClosePage(this);
}
