#pragma once

#include "shop/vip/vip.h"
#include "ui/ui_page.h"

class RewardItem;

/// The foot of a VIP card: its daily reward, and the button that buys the card or claims that.
class ShopVipItem : public Component {
public:
    void Show(Vip& line);
    void Hide() { events.Clear(); }

private:
    HANDLER(OnBuyClicked);
    HANDLER(OnClaimRewardClicked);
    HANDLER(OnClickInfo);
    void RefreshItem();

    Bound<ScaleButton> buy{this, "buyBtn"};
    Bound<ScaleButton> claimReward{this, "claimBtn"};
    Bound<RewardItem> rewardIconGo{this, "rewardIconGo"};
    Bound<Node> rewardGo{this, "rewardGo"};
    Bound<Node> redPointGo{this, "redPointGo"};
    Bound<Text> textPeriod{this, "textPeriod"};
    Vip* vip = nullptr;
    Subscriptions events;
};

/// One perk in a card's list.
class ShopVipCellItem : public Component {
public:
    /// Marks this row if it is that perk, and dims it if not. `None` lights every row's dot.
    void Select(VipFuncType perk);

    void Configure(LayoutAttributes& attributes) override;

private:
    Bound<Node> selectBgGo{this, "selectBgGo"};
    Bound<Node> selectDotGo{this, "selectDotGo"};
    Bound<Node> unSelectDotGo{this, "unSelectDotGo"};
    VipFuncType funcType = VipFuncType::None;
};

/// The whole panel of one VIP card.
class ShopVipGroup : public Component {
public:
    void Show(Vip& vip);
    void Hide();
    /// Leaves the card in view, for a dialog that is still fading out.
    void StopListening() { vipItem->Hide(); }
    void SelectFuncType(VipFuncType funcType);

private:
    Bound<ShopVipItem> vipItem{this, "vipItem"};
};

/// Reads a layout's attribute that names a perk.
void ReadVipFuncType(LayoutAttributes& attributes, std::string_view name, VipFuncType& value);
