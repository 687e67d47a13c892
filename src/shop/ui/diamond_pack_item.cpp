/*
 * Draws the cells that sell diamond packs and plays the effect after a payment. The base class
 * keeps the pack, starts the purchase and leaves the reaction to the subclass; the regular cell
 * adds the voucher's bonus and its unrolling strip.
 */
#include "shop/ui/diamond_pack_item.h"

#include "engine/animation/particles.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PurchaseDiamondItem);

namespace {

constexpr float kUnrollSeconds = 0.2f;

}  // namespace

void DiamondPackItem::ShowPack(const PurchaseDiamond& data) {
    // A copy is kept, since the purchase and the effect need the pack long after this call.
    purchaseDiamond = data;
    textName->SetText(data.Name());
    textPrice->SetText(IAPMgr::UsdText(data.price));
    textReward->SetText(fmt::format("x{}", data.rewardDiamond));
    imgIconPro->SetValue(data.iconIdex);
    imgBgProp->SetValue(data.bgQulity);
}

void DiamondPackItem::OnBuyClicked() {
    // The payment may finish after the page has closed, so the callback is tied to the cell's
    // life.
    ShopMgr::BuyDiamondPack(purchaseDiamond,
                            WhileAlive(this, [this](int diamonds) { OnPaySuccess(diamonds); }));
}

void DiamondPackItem::FlyDiamonds(int count) const {
    Particles::Spawn(GetNode(), "burst");
    RewardFlyMgr::FlyReward(RewardData(PropType::Diamond, static_cast<double>(count)), *GetNode());
}

void PurchaseDiamondItem::InitPurchaseDiamondItemByData(const PurchaseDiamond& data) {
    ShowPack(data);
    const PackDiamondMgr& voucher = *Game::packDiamondMgr;
    const bool hasBonus = voucher.IsBonusRunning();

    textReward->SetActive(!hasBonus);
    voucherRewardGo->SetActive(hasBonus);
    objVoucherGo->SetActive(hasBonus);
    ShowVoucherInfo(false, 0);
    // This text is bound to the same node as `objVoucherGo`, so it is hidden and stretched
    // together with the strip.
    textVoucher->SetText(fmt::format("+{}%", voucher.GetVoucherValue()));
    textVoucherReward1->SetText(fmt::format("x{}", data.Diamonds()));
    textVoucherReward2->SetText(fmt::format("x{}", data.rewardDiamond));
}

void PurchaseDiamondItem::ShowVoucherInfo(bool acticonTag, float delay) {
    Tweens::Kill(objVoucherGo.Get());
    // With the tag the strip is flattened at once and grows to full height after the delay.
    // Without it the strip stands at full height, whatever an earlier, now killed, tween had
    // reached.
    objVoucherGo->SetScale({1, acticonTag ? 0.0f : 1.0f});
    if (acticonTag) Tweens::ScaleY(objVoucherGo, 1, kUnrollSeconds).SetDelay(delay);
}

void PurchaseDiamondItem::OnPaySuccess(int) {
    FlyDiamonds(purchaseDiamond.rewardDiamond);
}
