/*
 * Shows the purchase dialogs for new-player, periodic and limited-time packs. PackBuyDialog holds
 * the shared part: title, price, reward cells and the closing effect. Each dialog takes its pack
 * from the page data in Refresh, hands the purchase to that pack's manager, and on the callback
 * flies the rewards and closes. Since a purchase can outlast its dialog, the callbacks hold a page
 * handle instead of a bare pointer and look the dialog up again.
 */
#include "shop/packs/ui/pack_buy_dialogs.h"

#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "config/shop_tables.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "shop/packs/pack_limit_time_mgr.h"
#include "shop/packs/pack_period_mgr.h"
#include "shop/packs/ui/pack_limit_time_page.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackNewPlayerBuyItem);
REGISTER_COMPONENT(PackNewPlayerBuyDialog);
REGISTER_COMPONENT(PackPeriodBuyDialog);
REGISTER_COMPONENT(PackLimitTimeBuyDialog);

void PackNewPlayerBuyItem::Init(const RewardData& reward) {
    // ShownItems skips inactive cells, so a filled cell has to be active to take part in the
    // flying effect.
    GetNode()->SetActive(true);
    propItem->InitPropItem(reward.propType, reward.param);
    propItem->SetPropNum(BigDouble(reward.propNum));
    textName->SetText(propItem->GetName());
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
}

void PackNewPlayerBuyItem::ShowFlyEffect() const {
    propItem->ShowFlyEffect();
}

// The flight starts at this cell's item but carries the given rewards, which can differ from the
// one the cell displays.
void PackNewPlayerBuyItem::ShowFlyEffectByRewards(const RewardList& rewards) const {
    RewardFlyMgr::FlyRewards(rewards, *propItem->GetNode());
}

void PackBuyDialog::ShowPack(const std::string& name, float price, const RewardList& rewards) {
    textTitle->SetText(name);
    textPrice->SetText(IAPMgr::UsdText(price));
    // Cells are filled in the order of the rewards; FlyRealRewardsAndClose relies on that when it
    // matches them by index.
    Layout::Fill<PackNewPlayerBuyItem>(
        *items, rewards,
        [](PackNewPlayerBuyItem& cell, const RewardData& reward) { cell.Init(reward); });
}

std::vector<PackNewPlayerBuyItem*> PackBuyDialog::ShownItems() const {
    std::vector<PackNewPlayerBuyItem*> shown;
    for (PackNewPlayerBuyItem* cell : items->GetAllInChildren<PackNewPlayerBuyItem>()) {
        if (cell->GetNode()->IsActiveSelf()) shown.push_back(cell);
    }
    return shown;
}

void PackBuyDialog::FlyAndClose() {
    // The effects start from the cells, so they are launched before the dialog closes.
    for (const PackNewPlayerBuyItem* cell : ShownItems()) cell->ShowFlyEffect();
    Close();
}

void PackNewPlayerBuyDialog::Refresh() {
    const auto* shown = std::any_cast<PackNewPlayerData>(&data());
    // The old pack is cleared before the data is checked, so a dialog opened with wrong data has
    // nothing to buy. The pointer form of any_cast gives null on a type mismatch instead of
    // throwing.
    pack.reset();
    if (!shown) return Log::Error("PackNewPlayerBuyDialog opened without a pack");
    pack = *shown;
    ShowPack(pack->GetName(), pack->GetPrice(), pack->GetRewardDatas());
}

void PackNewPlayerBuyDialog::OnBuyClicked() {
    if (!pack) return;
    Game::packNewPlayerMgr->Buy(*pack, [page = Handle<UIPage>(this), bought = *pack] {
        auto* dialog = dynamic_cast<PackNewPlayerBuyDialog*>(page.Get());
        // A dialog that has closed, or shows another pack by now, shows nothing of this one.
        if (dialog && dialog->isActive() && dialog->pack && dialog->pack->GetId() == bought.GetId())
            dialog->ShowBought(bought);
    });
}

// A new card gets its reveal first, and the rewards fly when that ends. The reveal may outlast the
// dialog, hence a second handle; a pack without a card, or with a known one, flies its rewards at
// once.
void PackNewPlayerBuyDialog::ShowBought(const PackNewPlayerData& bought) {
    const std::optional<RewardData> card = bought.GetRewardCard();
    if (card && Game::cardsMgr()->IsNewCard(card->param)) {
        RecruitShowAnimationPage::ShowNewCard(card->param, [page = Handle<UIPage>(this)] {
            if (auto* dialog = dynamic_cast<PackNewPlayerBuyDialog*>(page.Get()))
                dialog->FlyAndClose();
        });
    } else {
        FlyAndClose();
    }
}

void PackPeriodBuyDialog::Refresh() {
    // A dialog refreshed with another pack must stop hearing the previous one, or the old pack's
    // ticks would overwrite the new time.
    events.Clear();
    const auto* shown = std::any_cast<std::shared_ptr<PackPeriod>>(&data());
    packPeriod = shown ? *shown : nullptr;
    if (!packPeriod) return Log::Error("PackPeriodBuyDialog opened without a pack");
    ShowPack(packPeriod->GetName(), packPeriod->GetPrice(), packPeriod->GetRewards());
    textPrice1->SetText(IAPMgr::UsdText(packPeriod->GetPrice()));
    events.On(*packPeriod, PackPeriod::Event::CountDonw, this, &PackPeriodBuyDialog::OnCountDown);
    events.On(*packPeriod, PackPeriod::Event::BuyTimesRefresh, this,
              &PackPeriodBuyDialog::OnBuyTimesRefresh);
    // Both handlers run once by hand, as their events come with the next tick or purchase and the
    // fields would show stale text until then.
    OnCountDown(packPeriod->GetCountDown());
    OnBuyTimesRefresh();
}

void PackPeriodBuyDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void PackPeriodBuyDialog::OnCountDown(int64_t seconds) {
    // A deadline that has passed gives a negative value, shown as bare zeros without the label;
    // exactly 0 still goes through the formatter.
    textTime->SetText(seconds < 0 ? "00:00:00"
                                  : Localization::Get("common_package_countdown_time") + " " +
                                        Tools::FormatTimeDayMinuteSecDesc(seconds));
}

// Runs inside PackPeriod::BuySuccess, before the callback that closes the dialog. With 3 of 3
// bought, the count and the buy button give way to the purchased mark and the grey button.
void PackPeriodBuyDialog::OnBuyTimesRefresh() {
    const bool isCanBuy = packPeriod->IsCanBuy();
    textDesc->SetText(packPeriod->GetCountDesc());
    descGo->SetActive(isCanBuy);
    objPurchased->SetActive(!isCanBuy);
    iapButton->SetActive(isCanBuy);
    btnBuyGray->SetActive(!isCanBuy);
}

void PackPeriodBuyDialog::OnBuyClicked() {
    // A null pack needs no check here, because PackPeriodMgr::Buy returns early on it.
    Game::packPeriodMgr->Buy(packPeriod, [page = Handle<UIPage>(this)] {
        if (auto* dialog = dynamic_cast<PackPeriodBuyDialog*>(page.Get())) dialog->FlyAndClose();
    });
}

void PackLimitTimeBuyDialog::Refresh() {
    events.Clear();
    const auto* shown = std::any_cast<std::shared_ptr<PackLimitTimeData>>(&data());
    pack = shown ? *shown : nullptr;
    if (!pack) return Log::Error("PackLimitTimeBuyDialog opened without a pack");
    ShowPack(pack->GetName(), pack->GetDataCfg().price, pack->GetRewardDatas());
    // The time comes from the global timer here, not from the pack. The subscription is made after
    // the null check, since OnCountDown dereferences the pack.
    events.On(*Game::timerMgr, TimerMgr::Event::TickPerSecond, this,
              &PackLimitTimeBuyDialog::OnCountDown);
    OnCountDown();
}

void PackLimitTimeBuyDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void PackLimitTimeBuyDialog::OnCountDown() {
    const int64_t left = pack->GetCountdown();
    textCountdown->SetText(Localization::Get("common_package_countdown_time") + " " +
                           (left < 0 ? "00:00:00" : Tools::FormatTimeDayMinuteSecDesc(left)));
}

void PackLimitTimeBuyDialog::OnBuyClicked() {
    Game::packLimitTimeMgr->Buy(pack, [page = Handle<UIPage>(this)] {
        if (auto* dialog = dynamic_cast<PackLimitTimeBuyDialog*>(page.Get()))
            dialog->FlyRealRewardsAndClose();
        // The list page is refreshed even if this dialog has gone by the time the purchase
        // completes.
        if (auto* list = UIPage::FindPage<PackLimitTimePage>()) list->RefreshRows();
    });
}

void PackLimitTimeBuyDialog::FlyRealRewardsAndClose() {
    const std::vector<PackNewPlayerBuyItem*> shown = ShownItems();
    for (int i = 0; i < std::ssize(shown); ++i) {
        // Cell i flies what was paid for reward i. A null entry is skipped: with three cells and
        // none for index 1, cells 0 and 2 fly, and the dialog closes all the same.
        if (const RewardList* paid = pack->GetRealRewardByIndex(i)) {
            shown[i]->ShowFlyEffectByRewards(*paid);
        }
    }
    Close();
}
