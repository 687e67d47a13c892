/*
 * Shows the daily, weekly and monthly packs as three rows of one scrolling list, each row with its
 * own banner, tabs, packs and reset time. Refresh() fills the list with the three tags, and each
 * row fetches the packs of its tag from Game::packPeriodMgr. A tap on a tab in a row goes through
 * a shared callback to the page, which scrolls to the row of that tag. Pack cells listen to their
 * own pack for changes in purchases left, while the page's tick keeps the reset times moving.
 */
#include "shop/packs/ui/pack_period_page.h"

#include "engine/widgets/recycling_list.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/pack_period_mgr.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackPeriodItem);
REGISTER_COMPONENT(PackPeriodPageItem);
REGISTER_COMPONENT(PackPeriodPage);
REGISTER_PACK_TAB({.type = PackFuncType::PackPeriod,
                   .order = 60,
                   .page = "PackPeriodPage",
                   .icon = "calendar",
                   .text = "PackPeriodPage_tab",
                   .isShown = [] { return Game::packPeriodMgr->IsActive(); }});

namespace {

using SelectTag = PackPeriodPageItem::SelectTag;

constexpr float kScrollSeconds = 0.3f;
// Indexed by the tag's number, so the keys must stay in the order day, week, month.
constexpr std::array kBannerKeys{"PackPeriodPage_day", "PackPeriodPage_week",
                                 "PackPeriodPage_month"};

}  // namespace

void PackPeriodItem::InitItem(const std::shared_ptr<PackPeriod>& shown) {
    // A cell may be filled again with another pack, and its subscription to the old one has to go
    // first. Otherwise purchases of the old pack would still redraw this cell.
    Clear();
    packPeriod = shown;
    textPrice->SetText(IAPMgr::UsdText(shown->GetPrice()));
    textValue->SetText(shown->GetValueDesc());
    imgIcon->SetSprite(shown->GetIcon());
    events.On(*shown, PackPeriod::Event::BuyTimesRefresh, this, &PackPeriodItem::RefreshCountInfo);
    imgIconBgPro->SetValue(shown->GetGroup());
    textName->SetText(shown->GetName());
    RefreshCountInfo();
}

// Drops the subscription together with the pack. RefreshCountInfo() reads the pack without a null
// check, so the one must not outlive the other.
void PackPeriodItem::Clear() {
    events.Clear();
    packPeriod.reset();
}

void PackPeriodItem::RefreshCountInfo() {
    const bool isCanBuy = packPeriod->IsCanBuy();
    textCountInfo->SetText(
        isCanBuy ? Localization::Format("common_available", packPeriod->GetCountDesc()) : "");
    objPurchased->SetActive(!isCanBuy);
}

void PackPeriodItem::OnBuyClicked() {
    // A pack sold out for the period still opens, to say when it comes back.
    if (packPeriod) UIPage::ShowPage("PackPeriodBuyDialog", packPeriod);
}

void PackPeriodPageItem::UpdateItem(int tag) {
    imgBannerProp->SetValue(tag);
    if (tag >= 0 && tag < std::ssize(kBannerKeys))
        textBanner->SetText(Localization::Get(kBannerKeys[tag]));
    SwitchToggle(SelectTag(tag));
}

// Lights the tab of this row's own tag and loads its packs. A tag outside the three leaves all
// tabs unlit and the packs as they were.
void PackPeriodPageItem::SwitchToggle(SelectTag tag) {
    selectDayGo->SetActive(tag == SelectTag::Day);
    selectWeekGo->SetActive(tag == SelectTag::Week);
    selectMonthGo->SetActive(tag == SelectTag::Month);
    const PackPeriodMgr& periods = *Game::packPeriodMgr;
    switch (tag) {
        case SelectTag::Day: InitItems(periods.GetDayDatas()); break;
        case SelectTag::Week: InitItems(periods.GetWeekDatas()); break;
        case SelectTag::Month: InitItems(periods.GetMonthDatas()); break;
        default: return;
    }
}

void PackPeriodPageItem::InitItems(const std::vector<std::shared_ptr<PackPeriod>>& datas) {
    const std::vector<PackPeriodItem*> cells = packs->GetAllInChildren<PackPeriodItem>();
    // A period whose packs are not all on offer yet keeps its row as it was.
    if (cells.size() != PackPeriodMgr::kPerGroup || datas.size() != PackPeriodMgr::kPerGroup)
        return;
    // Kept in step with the cells: the early return above leaves both untouched, so the reset time
    // still belongs to the packs in view.
    shown = datas;
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->InitItem(datas[i]);
    RefreshTime();
}

// The first pack's countdown stands for the whole row. A row that has never been filled shows no
// time, and one that has run out shows zeros.
void PackPeriodPageItem::RefreshTime() {
    if (shown.empty()) return textReset->SetText("");
    const int64_t left = shown.front()->GetCountDown();
    textReset->SetText(left < 1 ? "00:00:00" : Tools::FormatTimeDayMinuteSecDesc(left));
}

void PackPeriodPageItem::Tell(SelectTag tag) {
    if (OnToggleClickCallBack) OnToggleClickCallBack(tag);
}

void PackPeriodPageItem::OnDayClicked() {
    Tell(SelectTag::Day);
}

void PackPeriodPageItem::OnWeekClicked() {
    Tell(SelectTag::Week);
}

void PackPeriodPageItem::OnMonthClicked() {
    Tell(SelectTag::Month);
}

void PackPeriodPage::OnCreate() {
    // The callback is one static shared by the rows, so a tap in any of them reaches this page. A
    // page created later takes it over.
    PackPeriodPageItem::OnToggleClickCallBack = [this](SelectTag tag) { SetSelectTag(tag); };
}

void PackPeriodPage::Refresh() {
    const PackPeriodMgr& periods = *Game::packPeriodMgr;
    // Below the unlock stage the list is hidden and left unfilled, and the prompt takes its place.
    if (Game::user->Stage() < periods.GetUnLockStage()) {
        comingSoonPrompt->Show(periods.GetComingSoonInfo());
        basicAdapter->GetNode()->SetActive(false);
        return;
    }
    comingSoonPrompt->Hide();
    basicAdapter->GetNode()->SetActive(true);
    basicAdapter->Fill<PackPeriodPageItem>(
        std::vector{int(SelectTag::Day), int(SelectTag::Week), int(SelectTag::Month)});
    // The list goes to its top only while no tab has been tapped. After that, opening the page
    // again leaves the scroll position alone.
    if (lastSelectTag == SelectTag::None) basicAdapter->ScrollIndexToStart(0);
}

void PackPeriodPage::TickPerSecond() {
    // Rows out of view need no tick, as a row sets its time when it is filled.
    for (PackPeriodPageItem* row : basicAdapter->VisibleCells<PackPeriodPageItem>()) {
        row->RefreshTime();
    }
}

// The tag's number doubles as the row's index in the list, which holds because Refresh() adds the
// rows in tag order. Tapping the tab chosen last does nothing.
void PackPeriodPage::SetSelectTag(SelectTag tag) {
    if (tag == lastSelectTag) return;
    lastSelectTag = tag;
    basicAdapter->ScrollIndexToStart(int(tag), kScrollSeconds);
}
