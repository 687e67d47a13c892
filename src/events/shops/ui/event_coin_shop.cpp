/*
 * Shows the goods of the current event's coin shop and the dialog that opens one of them. The tab
 * fills its items with pointers into the shop's own list; a tapped item turns its pointer into an
 * index, and the dialog looks the good up by that index at each use, so a vanished event yields
 * null instead of a stale pointer. While shown, items and dialog redraw on the timer's one-second
 * tick, which keeps waits and free counts current.
 */
#include "events/shops/ui/event_coin_shop.h"

#include "events/event_base.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_mgr.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"
#include "ui/ad_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(EventCoinShopItem);
REGISTER_COMPONENT(EventCoinShopView);
REGISTER_COMPONENT(EventBuyCoinDialog);

namespace {

// Null when no event is running, which callers must check. The list belongs to the event's shop
// manager.
std::vector<EventCoinShopData>* Goods() {
    EventBase* event = Game::eventMgr->GetCurEvent();
    return event ? &event->eventCoinShopMgr->CoinShopDatas() : nullptr;
}

// Qualities outside the range take the nearest frame: 7 uses frame 5 and -2 uses frame 0.
std::string QualityFrame(int quality) {
    return "Kit/quality_" + std::to_string(std::clamp(quality, 0, 5));
}

}  // namespace

// One good

void EventCoinShopItem::InitItem(EventCoinShopData& good) {
    data = &good;
    textName->SetText(good.GetName());
    textCount->SetText("x" + Tools::ToDisplayUnit(static_cast<int64_t>(good.GetRewardCount())));
    textDiamond->Show(PropType::Diamond, good.GetPrice());
    imgIcon->SetSprite(good.GetIconSp());
    bgProp->SetSprite(QualityFrame(good.GetBgQulity()));
    GetNode()->SetActive(true);
    TickPerSecond();
    // TickPerSecond returns early for a good that is not free, so this call is what sets the
    // buttons of a priced one.
    ResetShow();
}

// A free good with openings left shows the free mark when it can be opened now and the video mark
// while it waits. With none left it shows neither.
void EventCoinShopItem::ResetShow() {
    if (!data) return;
    objBuyGo->SetActive(!data->IsFree());
    objFreeRoot->SetActive(data->IsFree());
    if (!data->IsFree()) return;
    textTimeDesc->SetText(
        Localization::Format("common_resetIn", EventCoinShopData::FreePreDayMaxCount));
    const bool hasLeft = data->GetFreeNum() > 0;
    objFreeGo->SetActive(hasLeft && data->IsCanFreeBuy());
    objVideoGo->SetActive(hasLeft && !data->IsCanFreeBuy());
}

void EventCoinShopItem::OnEnable() {
    // Clearing first keeps a repeated enable from subscribing twice.
    ticks.Clear();
    ticks.On(*Game::timerMgr, TimerMgr::Event::TickPerSecond, this,
             &EventCoinShopItem::TickPerSecond);
}

void EventCoinShopItem::TickPerSecond() {
    if (!data || !data->IsFree()) return;
    ResetShow();
    textFreeTime->SetText(
        Tools::FormatTime(std::max<int64_t>(data->GetRefreshCountdown(), 0), false));
    textFree->SetText(std::to_string(data->GetFreeNum()));
}

void EventCoinShopItem::OnItemClicked() {
    std::vector<EventCoinShopData>* goods = Goods();
    if (!data || !goods) return;
    // Subtracting the start of the list gives the index: the third good gives 2. This holds only
    // while data points into that very list, not at a copy.
    const int index = static_cast<int>(data - goods->data());
    UIPage::ShowPage("EventBuyCoinDialog", index);
}

// The tab

void EventCoinShopView::Show() {
    GetNode()->SetActive(true);
    std::vector<EventCoinShopData*> shown;
    if (auto* goods = Goods()) {
        // Takes the address of the element itself, since OnItemClicked later computes the index
        // from it.
        for (EventCoinShopData& good : *goods) shown.push_back(&good);
    }
    Layout::Fill<EventCoinShopItem>(*objContent, shown);
}

// The dialog

void EventBuyCoinDialog::OnCreate() {
    UIPage::OnCreate();
    // Keeps the original place of the free button, because ResetFreeBtnShow moves it and needs the
    // way back.
    initBtnFreePos = btnFree->AnchoredPosition();
}

EventCoinShopData* EventBuyCoinDialog::Good() const {
    std::vector<EventCoinShopData>* goods = Goods();
    if (!goods || goodIndex < 0 || goodIndex >= static_cast<int>(goods->size())) return nullptr;
    return &(*goods)[goodIndex];
}

void EventBuyCoinDialog::Refresh() {
    EventUIPage::Refresh();
    // The index has to be stored before Good() is called, as Good() reads it.
    goodIndex = Data<int>();
    const EventCoinShopData* good = Good();
    if (!good) return ClosePage(this);
    textDiamond->Show(PropType::Diamond, good->GetPrice());
    textCount->SetText("x" + Tools::ToDisplayUnit(static_cast<int64_t>(good->GetRewardCount())));
    textTitle->SetText(good->GetName());
    imgItemIcon->SetSprite(good->GetIconSp());
    // Refresh may run again on an open dialog; dropping the old subscription keeps it to one
    // redraw a tick.
    ticks.Clear();
    ticks.On(*Game::timerMgr, TimerMgr::Event::TickPerSecond, this, &EventBuyCoinDialog::ReShow);
    ReShow();
}

void EventBuyCoinDialog::Hide() {
    ticks.Clear();
    EventUIPage::Hide();
}

void EventBuyCoinDialog::ReShow() {
    const EventCoinShopData* good = Good();
    if (!good) return;
    btnDiamondGo->SetActive(!good->IsFree());
    // Hidden first and shown again further down, so the early returns for priced goods and for
    // used-up free ones leave it hidden.
    freeGroupGo->SetActive(false);
    // A good bought with diamonds has no free chest to wait for.
    countDownRow->SetActive(good->IsFree() && good->GetFreeCountdown() > 0);
    if (!good->IsFree()) return;
    // With no openings left the countdown is hidden as well, even if time remains on it.
    if (good->GetFreeNum() <= 0) return countDownRow->SetActive(false);
    textCountDown->SetText(
        Tools::FormatTime(std::max<int64_t>(good->GetFreeCountdown(), 0), false));
    freeGroupGo->SetActive(true);
    ResetFreeBtnShow();
}

// While the wait lasts, just the video button shows. Once the good can be opened, the free button
// replaces it, joined by the open-all button when the VIP card is active.
void EventBuyCoinDialog::ResetFreeBtnShow() {
    const EventCoinShopData* good = Good();
    if (!good) return;
    const bool canOpen = good->IsCanFreeBuy();
    btnVideo->SetActive(!canOpen);
    btnFree->SetActive(canOpen);
    const bool isVip = Game::vipMgr->GetVip().IsActive();
    btnAll->SetActive(canOpen && isVip);
    if (!canOpen) return;
    textOpenCount->SetText("x" + std::to_string(good->GetFreeNum()));
    // Without the card's open-all, the free button stands alone in the middle.
    btnFree->SetAnchoredPosition(isVip ? initBtnFreePos : Vec2{0, initBtnFreePos.y});
}

void EventBuyCoinDialog::OnClickedFree() {
    EventCoinShopData* good = Good();
    // Checked again at the click, since the buttons show the state of the last redraw.
    if (!good || !good->IsCanFreeBuy() || good->GetFreeNum() <= 0) return;
    good->Buy();
    // The flight starts from this dialog's icon, so it is launched before the page closes.
    RewardFlyMgr::FlyReward(good->GetRewardData(), *imgItemIcon->GetNode());
    ClosePage(this);
}

void EventBuyCoinDialog::OnClickedDiamond() {
    EventCoinShopData* good = Good();
    if (!good) return;
    // When diamonds are short, nothing is bought and this dialog is not closed; the diamond offer
    // is opened instead.
    if (!Game::user->IsDiamondEnough(good->GetPrice(), false, false)) {
        ShowPage("BuyDailyDiamondPropDialog");
        return;
    }
    good->Buy();
    RewardFlyMgr::FlyReward(good->GetRewardData(), *imgItemIcon->GetNode());
    ClosePage(this);
}

void EventBuyCoinDialog::OnClickedOpenAll() {
    EventCoinShopData* good = Good();
    if (!good || !good->IsCanFreeBuy() || good->GetFreeNum() <= 0) return;
    good->BuyAll();
    RewardFlyMgr::FlyReward(good->GetRewardData(), *imgItemIcon->GetNode());
    ClosePage(this);
}

void EventBuyCoinDialog::OnClickedVideo() {
    EventCoinShopData* good = Good();
    if (!good) return;
    // The current event needs no check of its own here: Good() returns a good only when there is
    // one.
    const std::string source = Game::eventMgr->GetCurEvent()->GetEventKey() + "coinFree";
    AdMgr::ShowVideoAd(this, source, [this] {
        // The good is looked up afresh, as the event may have ended during the advert. The advert
        // resets the wait and buys nothing; the player still has to press the free button that
        // ReShow brings back.
        if (EventCoinShopData* paid = Good()) paid->SetLastBuyTime(0);
        ReShow();
    });
}
