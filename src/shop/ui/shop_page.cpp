/*
 * Opens the market on its first recruitment tab and swaps tab contents in place. Taps and
 * ScrollToGroup both pass through OnTabClicked, which refuses a locked tab, and then OnTabChanged,
 * which hides all groups and shows those of the new tab. The two share curType, where None means
 * that no tab is drawn.
 */
#include "shop/ui/shop_page.h"

#include "profile/rating/rating_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/ui/recruit_accum_view.h"
#include "rewards/recruit/ui/recruit_item_group.h"
#include "shell/game.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/ui/daily_shop_item_group.h"
#include "shop/ui/exchange_coin_group.h"
#include "shop/ui/home_shop_red.h"
#include "shop/vip/ui/shop_vip_group.h"
#include "shop/vip/vip_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ShopPage);

using Group = ShopItemGroup;

void ShopPage::Active() {
    UIPage::Active();
    showAccumCount = 0;
    // Sets curType to None, so the early return in OnTabChanged cannot skip the first draw.
    HideTabs();
    OnTabClicked(Group::Recruit1);
}

void ShopPage::Hide() {
    HideTabs();
    HomeShopRed::UpdateAllRed();
    UIPage::Hide();
}

void ShopPage::OnCloseClicked() {
    Close();
    Game::ratingMgr->CheckShowRatingDialog();
}

void ShopPage::ScrollToGroup(ShopItemGroup group) {
    if (group != Group::None) OnTabClicked(ShopTabs::TabOf(group));
}

bool ShopPage::IsCanChangeTab(ShopItemGroup group) const {
    return ShopTabs::IsOpen(group);
}

void ShopPage::OnTabClicked(ShopItemGroup tab) {
    if (!ShopTabs::IsOpen(tab)) {
        TipMgr::Show(Localization::Format("common_unlockTip", ShopTabs::StageThatOpens(tab)));
        // Falling back to the current tab undoes the tap: with DailyShop open and ExchangeCoin
        // locked, the toggle returns to DailyShop and OnTabChanged finds nothing to do.
        tab = curType;
    }
    btnChanges->SelectWithoutNotify(static_cast<int>(tab));
    OnTabChanged(tab);
}

void ShopPage::OnTabChanged(ShopItemGroup type) {
    if (type == curType) return;
    HideTabs();
    // Has to follow HideTabs, which resets curType.
    curType = type;
    ShowLocks();
    switch (type) {
        case Group::Recruit1: return ShowRecruitRow(*recruitItems1, 0);
        case Group::Recruit2: return ShowRecruitRow(*recruitItems2, 1);
        case Group::DailyShop: return dailyShopItemGroup->Show();
        case Group::ExchangeCoin: exchangeStall->SetActive(true); return exchangeCoinGroup->Show();
        default:
            vipGroup->Show(Game::vipMgr->GetVip());
            return svipGroup->Show(Game::vipMgr->GetSVip());
    }
}

void ShopPage::ShowRecruitRow(RecruitItemGroup& row, int startIndex) {
    // The first recruitment row since the page opened passes true, later ones false. The view goes
    // before the row, which is told whether the view's node is active.
    recruitAccumView->Show(showAccumCount++ == 0);
    row.Show(startIndex, recruitAccumView->GetNode()->IsActiveSelf());
    Game::recruitAccumMgr->GetRecruitAccum().ChangeShowState();
}

void ShopPage::HideTabs() {
    recruitAccumView->Hide();
    recruitItems1->Hide();
    recruitItems2->Hide();
    dailyShopItemGroup->Hide();
    exchangeStall->SetActive(false);
    vipGroup->Hide();
    svipGroup->Hide();
    curType = Group::None;
}

void ShopPage::ShowLocks() {
    for (const Toggle* tab : btnChanges->Toggles()) {
        Node* lock = tab->GetNode()->Find("tabLock");
        // Tabs without a "tabLock" child are passed over.
        if (lock) lock->SetActive(!ShopTabs::IsOpen(static_cast<Group>(tab->Value())));
    }
}
