/*
 * Switches an event shop between its tabs and drives the badges that point to it. The page keeps
 * the open tab in curType, and each switch hides that tab before it shows the next, so a single
 * tab is open at a time. The badges stand apart from the page: each binds to its source when shown
 * and works out its state from the event running on the current island, which may be none.
 */
#include "events/shops/ui/event_shop_page.h"

#include "base/numbers.h"
#include "events/event_base.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_guide_mgr.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/event_shop_mgr.h"
#include "events/shops/ui/event_coin_shop.h"
#include "events/shops/ui/event_pack_pages.h"
#include "events/shops/ui/event_recruit_pages.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/timer_mgr.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/vip/ui/shop_vip_group.h"
#include "shop/vip/vip_mgr.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EventShopVipGroup);
REGISTER_COMPONENT(EventShopPage);
REGISTER_COMPONENT(EventShopCoinRedPointFree);
REGISTER_COMPONENT(EventShopRedPointFree);
REGISTER_COMPONENT(EventShopRedPointGuideLimit);
REGISTER_COMPONENT(EventShopRedPointPack);
REGISTER_COMPONENT(EventShopRedPointTicket);

namespace {

/// Only on an event's island: the event of the normal island is a blank.
EventBase* Running() {
    return Game::IsEventStage() ? Game::eventMgr->GetCurEvent() : nullptr;
}

}  // namespace

// The VIP tab

void EventShopVipGroup::Show() {
    GetNode()->SetActive(true);
    shopVip->Show(Game::vipMgr->GetVip());
}

void EventShopVipGroup::Hide() {
    GetNode()->SetActive(false);
    shopVip->Hide();
}

// The page

void EventShopPage::Refresh() {
    EventUIPage::Refresh();
    EventBase* event = Game::eventMgr->GetCurEvent();
    const bool hasRecruits = event->eventShopMgr->HasRecruitDatas();
    const bool hasCoinShop = event->eventCoinShopMgr->HasEventCoinShop();
    btnRecruit1Go->SetActive(hasRecruits);
    btnCoinGo->SetActive(hasCoinShop);
    // The recruit tab comes first and the coin shop is the fallback; with neither, no tab is
    // opened here. An event must be current, as its managers are used without a test.
    if (hasRecruits) return SwitchType(ShopEventItemGroup::Recruit1);
    if (hasCoinShop) SwitchType(ShopEventItemGroup::Coin);
}

void EventShopPage::Hide() {
    EventUIPage::Hide();
    // Resets curType to None as well. Otherwise the next Refresh would ask for the tab already
    // recorded as open, and SwitchType would return without showing it.
    HideTabs();
}

void EventShopPage::OnTabClicked(int tab) {
    SwitchType(static_cast<ShopEventItemGroup>(tab));
}

void EventShopPage::SwitchType(ShopEventItemGroup tab) {
    if (tab == curType) return;
    // Moves the toggle without raising its click, since this call may itself come from
    // OnTabClicked. The toggle's index and the enum's value must stay the same number.
    toggles->SelectWithoutNotify(static_cast<int>(tab));
    HideTabs();
    switch (tab) {
        case ShopEventItemGroup::Recruit1: eventShopRecruitItemGroup->Show(); break;
        case ShopEventItemGroup::Coin: eventCoinShopView->Show(); break;
        case ShopEventItemGroup::Pack: eventShopPackItemGroup->Show(); break;
        case ShopEventItemGroup::Vip: eventShopVipGroup->Show(); break;
        case ShopEventItemGroup::Diamond: PackTabs::Open(PackFuncType::PackDiamond); break;
        case ShopEventItemGroup::None: break;
    }
    // Recorded last, because HideTabs reads curType to find the old tab and then sets it to None.
    curType = tab;
}

void EventShopPage::HideTabs() {
    switch (curType) {
        case ShopEventItemGroup::Recruit1: eventShopRecruitItemGroup->Hide(); break;
        case ShopEventItemGroup::Coin: eventCoinShopView->Hide(); break;
        case ShopEventItemGroup::Pack: eventShopPackItemGroup->Hide(); break;
        case ShopEventItemGroup::Vip: eventShopVipGroup->Hide(); break;
        case ShopEventItemGroup::Diamond:
            // Diamonds are sold on a page of their own and not in a group of this one, and the
            // player may have closed it already.
            if (IsOpen("PackBottomPage")) ClosePage("PackBottomPage");
            break;
        case ShopEventItemGroup::None: break;
    }
    curType = ShopEventItemGroup::None;
}

// The badges

void EventShopCoinRedPointFree::Bind() {
    // A free item can fall due merely because time passes, so the badge is checked on the timer's
    // tick every second.
    Watch(*Game::timerMgr, TimerMgr::Event::TickPerSecond);
}

void EventShopCoinRedPointFree::UpdateShow() {
    const EventBase* event = Running();
    SetShowRedPoint(event && event->eventCoinShopMgr->HasFree());
}

void EventShopRedPointFree::Bind() {
    Watch(*Game::timerMgr, TimerMgr::Event::TickPerSecond);
}

void EventShopRedPointFree::UpdateShow() {
    const EventBase* event = Running();
    SetShowRedPoint(event && event->eventShopMgr->HasCanOpenFreeBox());
}

void EventShopRedPointGuideLimit::Bind() {
    Watch(GuideMgr::Instance(), GuideMgr::Event::HideGuideDialogShow);
}

void EventShopRedPointGuideLimit::UpdateShow() {
    const EventBase* event = Running();
    // An event without a guide counts as finished, so the badge is held back only while a guide is
    // still under way.
    SetShowRedPoint(event && (!event->eventGuideMgr || event->eventGuideMgr->IsGuideFinished()));
}

void EventShopRedPointPack::Bind() {
    // Off an event's island there is nothing to watch, and UpdateShow then hides the badge.
    if (EventBase* event = Running())
        Watch(*event->eventPackMgr, EventPackMgr::Event::NewPackTagChange);
}

void EventShopRedPointPack::UpdateShow() {
    const EventBase* event = Running();
    SetShowRedPoint(event && event->eventPackMgr->HasNewPack());
}

void EventShopRedPointTicket::Bind() {
    // Cleared before the early return, so that the badge does not go on counting the tickets of an
    // event that has ended.
    tickets.reset();
    EventBase* event = Running();
    if (!event) return;
    tickets = event->bagMgr->GetSinglePropByType(PropType::EventPeachCityRecruitTicket);
    Watch(*tickets, BagProp::Event::CountChange);
}

void EventShopRedPointTicket::UpdateShow() {
    // Three tickets show the badge with "3". Without an entry, or away from an event's island, the
    // count is 0 and the badge is hidden.
    const double count = tickets && Running() ? tickets->Count() : 0;
    if (Text* text = Dot().GetInChildren<Text>()) text->SetText(GeneralText(count));
    SetShowRedPoint(count > 0);
}
