#pragma once

#include <memory>

#include "events/shops/ui/event_red_point.h"
#include "events/ui/event_ui_page.h"

class BagProp;
class EventCoinShopView;
class EventShopPackItemGroup;
class EventShopRecruitItemGroup;
class ShopVipGroup;

/// The tabs of an event's shop.
enum class ShopEventItemGroup { Recruit1 = 0, Coin = 1, Pack = 2, Vip = 3, Diamond = 4, None = 5 };

/// The VIP card of the main game, on the event shop's VIP tab.
class EventShopVipGroup : public Component {
public:
    void Show();
    void Hide();

private:
    Bound<ShopVipGroup> shopVip{this, "shopVip"};
};

/// The shop of a running event: its recruit pools, its coin shop, its packs, the VIP card and the
/// diamonds. It closes when the player leaves the event.
class EventShopPage : public EventUIPage {
public:
    void Refresh() override;
    void Hide() override;
    void SwitchType(ShopEventItemGroup tab);
    ShopEventItemGroup CurType() const { return curType; }

private:
    void HideTabs();

    HANDLER(OnTabClicked, int);

    Bound<EventShopRecruitItemGroup> eventShopRecruitItemGroup{this, "eventShopRecruitItemGroup"};
    Bound<EventCoinShopView> eventCoinShopView{this, "eventCoinShopView"};
    Bound<EventShopPackItemGroup> eventShopPackItemGroup{this, "eventShopPackItemGroup"};
    Bound<EventShopVipGroup> eventShopVipGroup{this, "eventShopVipGroup"};
    Bound<Node> btnRecruit1Go{this, "btnRecruit1Go"};
    Bound<Node> btnCoinGo{this, "btnCoinGo"};
    Bound<ToggleGroup> toggles{this, "toggles"};
    ShopEventItemGroup curType = ShopEventItemGroup::None;
};

/// A free good of the coin shop can be opened now.
class EventShopCoinRedPointFree : public EventRedPoint {
protected:
    void Bind() override;
    void UpdateShow() override;
};

/// A free box of the event's recruit pools can be opened now.
class EventShopRedPointFree : public EventRedPoint {
protected:
    void Bind() override;
    void UpdateShow() override;
};

/// The event's tutorial has been heard, so the shop may call for attention.
class EventShopRedPointGuideLimit : public EventRedPoint {
protected:
    void Bind() override;
    void UpdateShow() override;
};

/// A pack that the player has not seen yet.
class EventShopRedPointPack : public EventRedPoint {
protected:
    void Bind() override;
    void UpdateShow() override;
};

/// How many of the event's recruit tickets are held.
class EventShopRedPointTicket : public EventRedPoint {
protected:
    void Bind() override;
    void UpdateShow() override;

private:
    std::shared_ptr<BagProp> tickets;
};
