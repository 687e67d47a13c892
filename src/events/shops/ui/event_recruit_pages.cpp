/*
 * Lists an event shop's recruit pools on a tab and starts their draws from two dialogs, one for
 * free pools and one for paid ones. A cell shares its pool with the dialog it opens, and the
 * dialog hands the draw back to that pool. Free pools are redrawn by the pool's own countdown
 * events, while a paid cell follows the ticket count in the event's bag, from which the paid
 * dialog also works out its two orders. Both dialogs close before the draw starts, so the draw
 * runs on a local copy of the shared pool pointer.
 */
#include "events/shops/ui/event_recruit_pages.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "config/recruit_tables.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_shop_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/pool_look.h"
#include "rewards/ui/prop_look.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EventRecruitCommonInfo);
REGISTER_COMPONENT(EventRecruitCommonBtn);
REGISTER_COMPONENT(EventShopRecruitItem);
REGISTER_COMPONENT(EventShopRecruitItemGroup);
REGISTER_COMPONENT(EventRecruitFreeDialog);
REGISTER_COMPONENT(EventRecruitNormalDialog);

namespace {

constexpr float kTipsFade = 0.15f;
constexpr int kTips = 3;

// Callers dereference the result at once, so the bag has to yield an entry for the pool's tokenId
// even when the player holds no tickets.
std::shared_ptr<BagProp> TicketsOf(const Recruit& pool) {
    return Game::eventMgr->GetBagMgr()->GetSinglePropByType(PropType{pool.GetDataCfg().tokenId});
}

int TicketCount(const Recruit& pool) {
    return static_cast<int>(TicketsOf(pool)->Count());
}

void ShowIcon(Image& image, PropType type) {
    image.SetSprite(PropLook::Of(type, 0).icon);
}

}  // namespace

// The pool's words

void EventRecruitCommonInfo::Init(const Recruit& pool) {
    // The info dialog component is filled again for each pool, so a tips panel left open on the
    // last one is closed first.
    objTips->SetActive(false);
    imgIconProp->SetValue(static_cast<int>(pool.GetRecruitType()), true);
    textName->SetText(pool.GetName());
    textDesc->SetText(pool.GetDesc());
    InitTips(pool);
}

void EventRecruitCommonInfo::InitTips(const Recruit& pool) {
    std::vector<std::string> lines;
    // Empty keys do not use up one of the three places: "a;;b;c;d" gives the lines for a, b and c,
    // and d is left out.
    for (const std::string& key : Split(pool.GetDataCfg().dropRateDesc, ';')) {
        if (!key.empty() && lines.size() < kTips) lines.push_back(Localization::Get(key));
    }
    Layout::Fill<Text>(*tipTexts, lines,
                       [](Text& text, const std::string& line) { text.SetText(line); });
}

void EventRecruitCommonInfo::OnInfoClicked() {
    Node* tips = objTips.Get();
    tips->SetActive(true);
    tips->SetAlpha(0);
    // A closing fade may still be running; it is stopped so that the two do not pull the alpha in
    // opposite directions.
    Tweens::Kill(tips);
    Tweens::Fade(tips, 1, kTipsFade);
}

void EventRecruitCommonInfo::OnInfoCloseClicked() {
    Node* tips = objTips.Get();
    Tweens::Kill(tips);
    // The panel is switched off only when the fade has ended, or it would vanish at once without
    // fading.
    Tweens::Fade(tips, 0, kTipsFade).OnComplete([tips] { tips->SetActive(false); });
}

// The buttons of a paid pool

std::pair<RecruitInfo, RecruitInfo> EventRecruitCommonBtn::OrdersFor(const Recruit& pool,
                                                                     int tickets) {
    // Each order holds the prop to pay with, the cost, the number of draws and the card bag. With
    // an amount of 30, no tickets give 30 for one draw and 300 for ten. One ticket pays the left
    // order, but the right one still costs 300. Seven tickets make the right order seven draws at
    // one ticket each, from the single-draw bag, and twelve make it ten tickets for ten draws.
    const RecruitCfg& cfg = pool.GetDataCfg();
    const PropType ticket{cfg.tokenId};
    const PropType price{cfg.propId};
    const int ten = Recruit::kTenDraw;
    const RecruitInfo one = tickets >= 1
                                ? RecruitInfo{ticket, 1, 1, cfg.cardBagId1}
                                : RecruitInfo{price, double(cfg.amount), 1, cfg.cardBagId1};
    RecruitInfo many{price, double(cfg.amount) * ten, ten, cfg.cardBagId10};
    if (tickets >= ten) many = {ticket, double(ten), ten, cfg.cardBagId10};
    // Between two and nine tickets, the many-draw spends them all one at a time.
    else if (tickets >= 2)
        many = {ticket, 1, tickets, cfg.cardBagId1};
    return {one, many};
}

void EventRecruitCommonBtn::Init(const Recruit& pool) {
    const int tickets = TicketCount(pool);
    ShowIcon(*imgKeyIconProp, PropType{pool.GetDataCfg().tokenId});
    textKeyCount->SetText(std::to_string(tickets));
    std::tie(leftInfo, rightInfo) = OrdersFor(pool, tickets);
    ShowOrder(leftInfo, *imgKeyIcon1Prop, *textCount1, *textOpen1, leftInfo.recruitCount);
    // Fewer than ten draws can only mean the ticket-by-ticket order, as the other two forms of the
    // right order hold ten. Its cost is 1, so ShowOrder alone would print 1 where seven tickets
    // are to go.
    const bool isEachTicket = rightInfo.recruitCount < Recruit::kTenDraw;
    ShowOrder(rightInfo, *imgKeyIcon10Prop, *textCount10, *textOpen10, rightInfo.recruitCount);
    // Tickets spent one at a time show how many go.
    if (isEachTicket) textCount10->SetText(std::to_string(rightInfo.recruitCount));
}

void EventRecruitCommonBtn::ShowOrder(const RecruitInfo& order, Image& icon, Text& count,
                                      Text& open, int draws) {
    ShowIcon(icon, order.propType);
    count.SetText(Tools::ToDisplayUnit(order.expendCount));
    open.SetText(Localization::Format("btn_openxX", draws));
}

// One pool on the tab

void EventShopRecruitItem::InitItem(std::shared_ptr<EevntShopRecruit> pool) {
    // Drops the subscriptions to the old pool while data still points to it; a null pool then
    // leaves the cell unbound.
    UnBind();
    data = std::move(pool);
    if (!data) return;
    imgIconProp->SetValue(static_cast<int>(data->GetRecruitType()), true);
    textName->SetText(data->GetName());
    textDesc->SetText(data->GetDesc());
    bgProp->SetValue(data->GetDataCfg().bgQuality, true);
    GetNode()->SetActive(true);
    // Binding comes before InitTypeShop, which reads the ticket count from the bagProp that Bind
    // sets for a paid pool.
    Bind();
    InitTypeShop();
}

// OnDisable drops the subscriptions, so a cell shown again binds anew and redraws in full to catch
// up with changes it missed while hidden.
void EventShopRecruitItem::OnEnable() {
    if (data) {
        UnBind();
        Bind();
        InitTypeShop();
    }
}

void EventShopRecruitItem::Bind() {
    if (!data) return;
    // A free pool needs no ticket entry: a reset redraws the whole cell, while a countdown event
    // updates only the times, the draws left and the choice of button.
    if (data->IsFree()) {
        events.On(*data, Recruit::Event::ResetTime, this, &EventShopRecruitItem::InitTypeShop);
        events.On(*data, Recruit::Event::RefreshCountDown, this,
                  &EventShopRecruitItem::EventRefreshCountDown);
        EventRefreshCountDown();
        return;
    }
    bagProp = TicketsOf(*data);
    events.On(*bagProp, BagProp::Event::CountChange, this, &EventShopRecruitItem::InitTypeShop);
}

void EventShopRecruitItem::UnBind() {
    events.Clear();
    bagProp.reset();
}

void EventShopRecruitItem::InitTypeShop() {
    if (!data) return;
    objBuyGo->SetActive(!data->IsFree());
    objFreeRoot->SetActive(data->IsFree());
    // The free draw's dot stands on the button's corner, outside the free group.
    objFreeGo->SetActive(false);
    if (data->IsFree()) {
        textTimeDesc->SetText(
            Localization::Format("common_resetIn", EevntShopMgr::FreeResetMaxCount));
        textCount->SetText(Localization::Get("RecruitFreeDialog_des"));
        // With draws left, exactly one of the two shows: the free mark when a draw is due, the
        // advert mark while the wait runs. With none left, both stay hidden.
        const bool hasLeft = data->GetFreeNum() > 0;
        objFreeGo->SetActive(hasLeft && data->IsCanFreeRecruit());
        objVideoGo->SetActive(hasLeft && !data->IsCanFreeRecruit());
        return;
    }
    textCount->SetText(Localization::Format("btn_openxX", 1));
    const RecruitCfg& cfg = data->GetDataCfg();
    // One ticket is enough to switch the cell from the pool's price to tickets: with three held it
    // shows the ticket icon and the key price for 3, with none the propId icon and the amount.
    const double tickets = bagProp ? bagProp->Count() : 0;
    ShowIcon(*imgExpendIconProp, PropType{tickets > 0 ? cfg.tokenId : cfg.propId});
    textExpend->SetText(tickets > 0 ? PoolLook::KeyPrice(static_cast<int64_t>(tickets))
                                    : Tools::ToDisplayUnit(static_cast<int64_t>(cfg.amount)));
}

void EventShopRecruitItem::EventRefreshCountDown() {
    if (!data) return;
    textFreeTime->SetText(
        Tools::FormatTime(std::max<int64_t>(data->GetRefreshCountDown(), 0), false));
    textFree->SetText(std::to_string(data->GetFreeNum()));
    // Repeats the choice made in InitTypeShop, because the wait between draws can end on a
    // countdown event without a reset to redraw the cell.
    if (data->GetFreeNum() <= 0) {
        objFreeGo->SetActive(false);
        objVideoGo->SetActive(false);
    } else {
        objFreeGo->SetActive(data->IsCanFreeRecruit());
        objVideoGo->SetActive(!data->IsCanFreeRecruit());
    }
}

void EventShopRecruitItem::OnItemClicked() {
    if (!data) return;
    UIPage::ShowPage(data->IsFree() ? "EventRecruitFreeDialog" : "EventRecruitNormalDialog", data);
}

// The tab

void EventShopRecruitItemGroup::Show() {
    GetNode()->SetActive(true);
    Layout::Fill<EventShopRecruitItem>(*objContent,
                                       Game::eventMgr->GetCurEvent()->eventShopMgr->ShopRecruits());
}

// A free pool

void EventRecruitFreeDialog::OnCreate() {
    UIPage::OnCreate();
    // Kept once at creation, since RefreshStatus later moves the button and its layout position
    // could not be read back.
    objFreeInitPosition = objFree->AnchoredPosition();
}

void EventRecruitFreeDialog::Refresh() {
    EventUIPage::Refresh();
    recruit = Data<std::shared_ptr<EevntShopRecruit>>();
    if (!recruit) return ClosePage(this);
    eventRecruitCommonInfo->Init(*recruit);
    // Refresh can run again with another pool, and the handler must not stay subscribed to the
    // earlier one.
    events.Clear();
    events.On(*recruit, Recruit::Event::RefreshCountDown, this,
              &EventRecruitFreeDialog::EventRefreshCountDown);
    RefreshStatus();
}

void EventRecruitFreeDialog::Hide() {
    events.Clear();
    EventUIPage::Hide();
}

// Picks one of three states: no draws left hides the buttons and the countdown row, a running wait
// shows the advert button with the row, and a draw that is due shows the free button.
void EventRecruitFreeDialog::RefreshStatus() {
    objVideo->SetActive(false);
    objFree->SetActive(false);
    btnAll->SetActive(false);
    if (!recruit) return;
    if (recruit->GetFreeNum() <= 0) {
        countDownRow->SetActive(false);
        return EventRefreshCountDown();
    }
    const bool isWaiting = recruit->GetFreeCountDown() > 0;
    objVideo->SetActive(isWaiting);
    objFree->SetActive(!isWaiting);
    countDownRow->SetActive(isWaiting);
    if (!isWaiting) {
        const bool isVip = Game::user->IsVip();
        btnAll->SetActive(isVip);
        textOpenCount->SetText(Localization::Format("btn_openxX", recruit->GetFreeNum()));
        // Without the VIP card the open-all button is hidden, so the free button moves to x 0;
        // with it, the button returns to its stored place beside the other.
        objFree->SetAnchoredPosition(isVip ? objFreeInitPosition : Vec2{0, objFreeInitPosition.y});
    }
    EventRefreshCountDown();
}

void EventRecruitFreeDialog::EventRefreshCountDown() {
    if (!recruit) return;
    const int64_t wait = recruit->GetFreeCountDown();
    // The wait has just run out while the advert button was up: the free draw is due.
    if (wait < 0 && objVideo->IsActiveSelf()) {
        // RefreshStatus hides the advert button and calls back into this method, which then passes
        // the test above and goes on to the text, so the two do not call each other without end.
        RefreshStatus();
        return;
    }
    textCountDown->SetText(Tools::FormatTime(std::max<int64_t>(wait, 0), false));
}

void EventRecruitFreeDialog::OnFreeClicked() {
    Draw(1);
}

void EventRecruitFreeDialog::OnAllClicked() {
    if (recruit) Draw(recruit->GetFreeNum());
}

void EventRecruitFreeDialog::Draw(int count) {
    // Also covers the open-all button: a count above one does not get round the wait, as nothing
    // is drawn until a free draw is due.
    if (!recruit || !recruit->IsCanFreeRecruit()) return;
    const auto pool = recruit;
    ClosePage(this);
    // The pool keeps the wait between free boxes, whoever opens them.
    pool->DrawForFree(count);
}

void EventRecruitFreeDialog::OnVideoClicked() {
    if (!recruit) return;
    AdMgr::ShowVideoAd(this, "recruitFree", [this] {
        // The advert does not draw by itself. It clears the time the wait is counted from, and
        // RefreshStatus then offers the free button for the player to press.
        if (recruit) recruit->SetLastRecruitTime(0);
        RefreshStatus();
    });
}

// A paid pool

void EventRecruitNormalDialog::Refresh() {
    EventUIPage::Refresh();
    recruit = Data<std::shared_ptr<EevntShopRecruit>>();
    if (!recruit) return ClosePage(this);
    eventRecruitCommonBtn->Init(*recruit);
    eventRecruitCommonInfo->Init(*recruit);
}

// The answer comes through ok and may come late: tickets and other props are settled before this
// returns, but a diamond order is answered from the prompt. Callers must therefore capture what
// they need by value.
void EventRecruitNormalDialog::CheckDiamondBuy(const RecruitInfo& order,
                                               const std::function<void(bool)>& ok) {
    if (order.propType != PropType::Diamond) {
        // Tickets, event coins or rum: a balance that does not cover the order draws nothing.
        const bool covers = Recruit::CanPay(order);
        if (!covers) TipMgr::Show(Localization::Get("event_recruit_not_enough"));
        return ok(covers);
    }
    if (Game::user->Stage() < RecruitMgr::DiamondRecruitUnlockStage) {
        TipMgr::Show(
            Localization::Format("common_unlockTip", RecruitMgr::DiamondRecruitUnlockStage));
        return ok(false);
    }
    const int cost = static_cast<int>(order.expendCount);
    // The lambda copies ok, which is only a reference here and may be gone when the player
    // confirms. The diamond balance is checked at that moment, not when the prompt opens.
    PromptDialog::ShowTip(
        Localization::Format("common_cost_diamon", GeneralText(order.expendCount)),
        [ok, cost] { ok(Game::user->IsDiamondEnough(cost, true, false)); });
}

void EventRecruitNormalDialog::OnRecruit1Clicked() {
    if (!recruit) return;
    // A copy of the order, so that what is drawn is what the player confirmed even if the buttons
    // are filled again meanwhile.
    const RecruitInfo order = eventRecruitCommonBtn->GetLeftRecruitInfo();
    const auto pool = recruit;
    const Handle<EventRecruitNormalDialog> dialog(this);
    CheckDiamondBuy(order, [dialog, pool, order](bool isOk) {
        if (!isOk) return;
        if (dialog) ClosePage(dialog.Get());
        pool->DoRecruit(order, 1);
    });
}

void EventRecruitNormalDialog::OnRecruit10Clicked() {
    if (!recruit) return;
    const RecruitInfo order = eventRecruitCommonBtn->GetRightRecruitInfo();
    const auto pool = recruit;
    const Handle<EventRecruitNormalDialog> dialog(this);
    CheckDiamondBuy(order, [dialog, pool, order](bool isOk) {
        if (!isOk) return;
        if (dialog) ClosePage(dialog.Get());
        // Ten draws go as one order, whether paid by ten tickets or by price. A smaller order,
        // such as seven draws on seven tickets, goes through DoRecruitMax.
        if (order.recruitCount >= Recruit::kTenDraw) return pool->DoRecruit(order, 1);
        pool->DoRecruitMax();
    });
}
