#pragma once

#include "shell/model_base.h"
#include "shop/shop_tabs.h"
#include "ui/ui_page.h"

class DailyShopItemGroup;
class ExchangeCoinGroup;
class RecruitAccumView;
class RecruitItemGroup;
class ShopVipGroup;
class ToggleGroup;

/// The market: two rows of recruitment pools, the daily shop, the coin exchange and the VIP cards,
/// each behind a tab that opens with the player's stage.
class ShopPage : public UIPage {
public:
    void Active() override;
    void Hide() override;

    /// Goes to the tab that holds the group, or says which stage opens it.
    void ScrollToGroup(ShopItemGroup group);
    bool IsCanChangeTab(ShopItemGroup group) const;

private:
    HANDLER(OnTabClicked, ShopItemGroup);
    HANDLER(OnCloseClicked);

    void OnTabChanged(ShopItemGroup type);
    void ShowRecruitRow(RecruitItemGroup& row, int startIndex);
    void HideTabs();
    void ShowLocks();

    Bound<ToggleGroup> btnChanges{this, "btnChanges"};
    Bound<RecruitAccumView> recruitAccumView{this, "recruitAccumView"};
    Bound<RecruitItemGroup> recruitItems1{this, "recruitItems1"};
    Bound<RecruitItemGroup> recruitItems2{this, "recruitItems2"};
    Bound<DailyShopItemGroup> dailyShopItemGroup{this, "dailyShopItemGroup"};
    Bound<Node> exchangeStall{this, "exchangeStall"};
    Bound<ExchangeCoinGroup> exchangeCoinGroup{this, "exchangeCoinGroup"};
    Bound<ShopVipGroup> vipGroup{this, "vipGroup"};
    Bound<ShopVipGroup> svipGroup{this, "svipGroup"};
    ShopItemGroup curType = ShopItemGroup::None;
    int showAccumCount = 0;
};
