/*
 * Draws a VIP card's panel and handles its buttons. The group hands the card to its foot, which
 * keeps a pointer, listens to the card's events and redraws from its state. Buying and claiming
 * change the card and leave the redraw to those events. The perk rows are marked separately and do
 * not follow the card.
 */
#include "shop/vip/ui/shop_vip_group.h"

#include "engine/animation/particles.h"
#include "rewards/ui/reward_item.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ShopVipItem);
REGISTER_COMPONENT(ShopVipCellItem);
REGISTER_COMPONENT(ShopVipGroup);

void ShopVipItem::Show(Vip& line) {
    // The card is borrowed and must outlive this item. The handlers use the pointer unchecked, so
    // Show has to come first.
    vip = &line;
    // Show can run again on a panel already in view; without this, each event would redraw it
    // several times.
    events.Clear();
    for (EventKey event : {Vip::Event::VipStatusChange, Vip::Event::ClaimRewardStatusChange,
                           Vip::Event::CountDown}) {
        events.On(line, event, this, &ShopVipItem::RefreshItem);
    }
    rewardIconGo->UpdateItem(line.GetRewardData());
    buy->SetLabel(IAPMgr::PriceText(line.ProductId(), line.Price()));
    RefreshItem();
}

// An inactive card shows the buy button. An active one shows the claim button, lit with its red
// mark while a reward waits and grey once it is claimed.
void ShopVipItem::RefreshItem() {
    const bool canClaim = vip->IsCanClaimReward();
    buy->SetActive(!vip->IsActive());
    claimReward->SetActive(vip->IsActive());
    claimReward->SetInteractableWithGray(canClaim);
    claimReward->SetLabel(
        Localization::Get(canClaim ? "ShopVipItem_claim" : "ShopVipItem_claimed"));
    redPointGo->SetActive(canClaim);
    rewardGo->SetActive(canClaim);

    // Reads VipEndTime and not CountDown, which ignores the developer's switch and could be
    // negative on a card that shows as active.
    const int64_t left = vip->VipEndTime() - Tools::GetSystemTimeInSeconds();
    textPeriod->SetText(
        vip->IsActive()
            ? Localization::Format("ShopVipItem_left", Tools::FormatTimeDayMinuteSecDesc(left))
            : Localization::Get("ShopVipItem_period"));
}

void ShopVipItem::OnBuyClicked() {
    // The callback holds the card's pointer instead of this item, which may show another card by
    // the time the purchase is answered.
    IAPMgr::Purchase(vip->ProductId(), vip->Price(), [line = vip](bool) {
        line->Buy(IAPMgr::GetSubscriptionExpiredTime(line->ProductId()), ActivateVipWay::Rrecharge);
        AudioMgr::PlaySound(SoundDefine::RankUp);
    });
}

void ShopVipItem::OnClaimRewardClicked() {
    if (!vip->ClaimReward()) return;
    Particles::Spawn(rewardIconGo->GetNode(), "burst");
    rewardIconGo->ShowFlyEffect();
}

void ShopVipItem::OnClickInfo() {
    UIPage::ShowPage("VipDetailDialog", vip->Type());
}

void ShopVipCellItem::Configure(LayoutAttributes& attributes) {
    ReadVipFuncType(attributes, "funcType", funcType);
}

void ShopVipCellItem::Select(VipFuncType perk) {
    // With None all dots are lit and no background shows. With PreDay, that row gets both and the
    // others get the dim dot.
    const bool isLit = perk == VipFuncType::None || perk == funcType;
    selectBgGo->SetActive(isLit && perk != VipFuncType::None);
    selectDotGo->SetActive(isLit);
    unSelectDotGo->SetActive(!isLit);
}

void ShopVipGroup::Show(Vip& vip) {
    SetActive(true);
    vipItem->Show(vip);
    SelectFuncType(VipFuncType::None);
}

void ShopVipGroup::Hide() {
    StopListening();
    SetActive(false);
}

void ShopVipGroup::SelectFuncType(VipFuncType funcType) {
    for (ShopVipCellItem* row : GetNode()->GetAllInChildren<ShopVipCellItem>())
        row->Select(funcType);
}

void ReadVipFuncType(LayoutAttributes& attributes, std::string_view name, VipFuncType& value) {
    // The names carry no values, so their order must match VipFuncType; a new perk goes in the
    // same place in both.
    attributes.ReadChoice(name, value,
                          {"None", "PreDay", "SkilAllVideos", "BountyHounterAutofill",
                           "UnlockFightSpeed6X", "UnlockSkilBattle"});
}
