#include "shop/ui/shop_page.h"

#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/recruit_accum_view.h"
#include "rewards/recruit/ui/recruit_item_group.h"
#include "shell/game.h"
#include "shell/rating/rating_mgr.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/ui/daily_shop_item_group.h"
#include "shop/shop_mgr.h"
#include "shop/ui/exchange_coin_group.h"
#include "shop/ui/home_shop_red.h"
#include "shop/vip/ui/shop_vip_group.h"
#include "shop/vip/vip_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ShopPage);

namespace {

using Group = ShopItemGroup;

/// In the order of their buttons.
constexpr Group kTabs[] = {Group::Recruit1, Group::Recruit2, Group::DailyShop, Group::ExchangeCoin,
                           Group::ShopVip};

int StageThatOpens(Group tab) {
    switch (tab) {
        case Group::Recruit2: return Game::recruitMgr->GetUnlockLevelSpecialChest();
        case Group::DailyShop: return Game::dailyShopMgr->GetUnlockLevel();
        case Group::ExchangeCoin: return ShopMgr::exchangeCoinUnlockStage;
        case Group::ShopVip: return VipMgr::VipUnLockStage;
        default: return 0;
    }
}

}  // namespace

void ShopPage::Active() {
    UIPage::Active();
    showAccumCount = 0;
    HideTabs();
    OnTabChanged(Group::Recruit1);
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
    switch (group) {
        case Group::None: return;
        case Group::BuyDiamond: return OnTabClicked(Group::DailyShop);
        case Group::ShopSVip: return OnTabClicked(Group::ShopVip);
        default: return OnTabClicked(group);
    }
}

bool ShopPage::IsCanChangeTab(ShopItemGroup group) const {
    const User& user = *Game::user;
    if (group == Group::DailyShop) return !Game::dailyShopMgr->GetDailyShops().empty();
    // Whoever has come by a card early must be able to claim its rewards.
    if (group == Group::ShopVip && (user.IsVip() || user.IsSVip())) return true;
    return user.Stage() >= StageThatOpens(group);
}

void ShopPage::OnTabClicked(ShopItemGroup tab) {
    if (IsCanChangeTab(tab)) {
        OnTabChanged(tab);
    } else {
        TipMgr::Show(Localization::Format("common_unlockTip", StageThatOpens(tab)));
    }
}

void ShopPage::OnTabChanged(ShopItemGroup type) {
    if (type == curType) return;
    HideTabs();
    curType = type;
    ShowTabLooks();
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

void ShopPage::ShowTabLooks() {
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        const Node& button = *btnChanges->Child(i);
        button.Find("off")->SetActive(kTabs[i] != curType);
        button.Find("on")->SetActive(kTabs[i] == curType);
        button.Find("tabLock")->SetActive(!IsCanChangeTab(kTabs[i]));
    }
}
