#pragma once

#include "shop/packs/ui/pack_tab_page.h"

class ShopVipGroup;

/// The two VIP cards, as a tab of the pack shop.
class VipPage : public PackTabPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    Bound<ShopVipGroup> shopVipGroup{this, "shopVipGroup"};
    Bound<ShopVipGroup> shopSVipGroup{this, "shopSVipGroup"};
    Bound<Node> lockedGo{this, "lockedGo"};
    Bound<Text> lockedText{this, "lockedText"};
};
