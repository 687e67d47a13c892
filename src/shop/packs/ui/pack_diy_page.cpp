/*
 * Draws the do-it-yourself gift: a page of cells, a dialog that picks the reward of one slot, the
 * home screen entry and the red point, all reading from Game::packDiyMgr. A tap on a slot stores
 * the cell and slot in the manager and opens the dialog; the pick goes back through the manager to
 * the cell's data, whose ChooseReward event redraws the cell. A paid or free claim ends in
 * ShowClaimed(), which reveals new cards and flies the rewards. Views are filled again and again,
 * so the methods that fill them drop old subscriptions first and set both the on and off state of
 * their nodes.
 */
#include "shop/packs/ui/pack_diy_page.h"

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/common_event.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/badges/red_point_base.h"
#include "ui/bindings/property_sync.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"

namespace {

/// Shows while the free cell can be claimed.
class PackDiyRedPoint : public RedPointBase {
    // UpdateShow() asks only IsCanClaimFreeReward(), so a change to that answer has to arrive
    // through one of these two events for the point to follow it.
    void Bind() override {
        Watch(*Game::packDiyMgr, PackDiyMgr::Event::DataChange);
        Watch(*Game::packDiyMgr, PackDiyMgr::Event::ClaimFreeReward);
    }
    void UpdateShow() override { SetShowRedPoint(Game::packDiyMgr->IsCanClaimFreeReward()); }
};

// Compared with the slots plus the place of the fixed reward: three slots give 4 > 4, so the row
// stands still, and four give 5 > 4, so it scrolls.
constexpr int kStillPlaces = 4;

bool IsCard(const RewardData& reward) {
    return reward.propType == PropType::Card;
}

}  // namespace

REGISTER_COMPONENT(PackDiyRedPoint);
REGISTER_COMPONENT(PackDiyRewardItem);
REGISTER_COMPONENT(PackDiyItem);
REGISTER_COMPONENT(PackDiyPage);
REGISTER_COMPONENT(PackDiyChooseItem);
REGISTER_COMPONENT(PackDiyChooseDialog);
REGISTER_COMPONENT(PackDiyEntry);
// The lambdas ask the manager at the time they are called, not when the tab is registered. The
// page and badge strings equal the names of components registered above, so renaming one of those
// classes means changing its string too.
REGISTER_PACK_TAB({.type = PackFuncType::PackDiy,
                   .order = 40,
                   .page = "PackDiyPage",
                   .icon = "PackIcon/pack_diy",
                   .text = "PackDiyPage_tab",
                   .isShown = [] { return Game::packDiyMgr->IsCanShowEntry(true); },
                   .timeLeft =
                       [] {
                           // An inactive gift reports 0 and its end time is not asked for.
                           const PackDiyMgr& diy = *Game::packDiyMgr;
                           return diy.IsActive() ? diy.GetEndCountDown() : 0;
                       },
                   .badge = "PackDiyRedPoint",
                   .before = [] { Game::packDiyMgr->FindNewDiyGift(); }});

// A place may have been a slot before, so the slot's picture, the card and the red point are
// switched off here. The tag set below decides what a tap does.
void PackDiyRewardItem::InitFixedReward(const RewardData& reward, const Sprite* icon) {
    GetNode()->SetActive(true);
    isFixedRewardTag = true;
    rewardData = reward;
    addTagGo->SetActive(true);
    imgTypeProp->GetNode()->SetActive(false);
    cardItem->GetNode()->SetActive(false);
    propItem->GetNode()->SetActive(true);
    propItem->InitPropItem(reward.propType, reward.param);
    propItem->SetPropNum(BigDouble(reward.propNum));
    // The override comes after InitPropItem(), which sets up the prop the icon belongs to; with a
    // null icon the prop keeps its own picture.
    if (icon) propItem->ResetIcon(icon);
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    redPointGo->SetActive(false);
}

// A null reward means that nothing is picked yet: the place then shows the picture for rewardType
// and an empty count. The red point is not touched here, so the caller sets it after each call.
void PackDiyRewardItem::Init(const RewardData* reward, int slot, int rewardType) {
    GetNode()->SetActive(true);
    isFixedRewardTag = false;
    index = slot;
    rewardData = reward ? std::optional(*reward) : std::nullopt;
    addTagGo->SetActive(true);
    propItem->GetNode()->SetActive(false);
    cardItem->GetNode()->SetActive(false);
    imgTypeProp->GetNode()->SetActive(!reward);
    imgTypeProp->SetValue(rewardType);
    textCount->SetText("");
    if (!reward) return;
    textCount->SetText("x" + Tools::ToDisplayUnit(reward->propNum));
    if (IsCard(*reward)) {
        cardItem->GetNode()->SetActive(true);
        // The card view reports its own taps, so they are passed on to OnItemClicked() and a
        // picked card opens its slot just as a prop does.
        cardItem->Init(
            Game::cardsMgr()->GetFullLevelCardById(reward->param),
            [this](CardShowItem&) { OnItemClicked(); }, true);
    } else {
        propItem->GetNode()->SetActive(true);
        propItem->InitPropItem(reward->propType, reward->param);
        propItem->SetPropNum(BigDouble(reward->propNum));
    }
}

// The fixed reward has nothing to choose and only explains itself. A slot hands its zero-based
// index to the cell, which decides between choosing and showing details.
void PackDiyRewardItem::OnItemClicked() {
    if (isFixedRewardTag) return propItem->ShowPropInfoDialog();
    if (OnClickedCall) OnClickedCall(index);
}

void PackDiyRewardItem::ShowFlyEffect() const {
    if (rewardData) RewardFlyMgr::FlyReward(*rewardData, *GetNode());
}

// Runs on each refresh of the page, perhaps with another pack. The old subscription goes before
// data is replaced, or the former pack would still redraw this view.
void PackDiyItem::Init(std::shared_ptr<PackDiyData> cell) {
    events.Clear();
    data = std::move(cell);
    GetNode()->SetActive(true);
    const std::string price = IAPMgr::DollarText(data->GetPrice());
    textPrice->SetText(price);
    textPrice1->SetText(price);
    // A free cell says so on its button: a price of $0 above it would read as a charge.
    textPrice1->GetNode()->SetActive(!data->IsFree());
    ResetShow();
    // Up to three slots and the diamonds stand still; a longer row may be slid along.
    scrollRect->horizontal = std::ssize(data->GetRewardInfo()) + 1 > kStillPlaces;
    scrollRect->ScrollToStart();
    const std::vector<PackDiyRewardItem*> places = Places();
    // Hidden first, because only the fixed place and the places that have a slot are switched on
    // again; the rest of the row stays hidden.
    for (PackDiyRewardItem* place : places) place->GetNode()->SetActive(false);
    if (!places.empty())
        places[0]->InitFixedReward(data->GetFixedReward(), data->GetFixedRewardIcon());
    RefreshRewards();
    // The choose dialog does not call this view: its pick arrives as an event of the pack's data.
    events.On(*data, PackDiyData::Event::ChooseReward, this, &PackDiyItem::RefreshRewards);
}

// With data empty, OnSlotClicked() and OnFreeClicked() do nothing, and a purchase that completes
// later no longer matches this view.
void PackDiyItem::Hide() {
    events.Clear();
    data.reset();
}

std::vector<PackDiyRewardItem*> PackDiyItem::Places() const {
    return items->GetAllInChildren<PackDiyRewardItem>();
}

// Leaves at most one of the four buttons on. Sold out shows the tag and no button; otherwise the
// free or paid kind is picked, live when every slot is filled and grey when not. A paid cell with
// one slot still empty shows btnBuyGrayGo.
void PackDiyItem::ResetShow() {
    const bool isCanBuy = data->IsCanBuy();
    okTagGo->SetActive(!isCanBuy);
    textBuyCount->GetNode()->SetActive(isCanBuy);
    textBuyCount->SetText(data->GetBuyCountDesc());
    for (Node* each : {btnBuyGo.Get(), btnFreeGo.Get(), btnBuyGrayGo.Get(), btnFreeGrayGo.Get()}) {
        each->SetActive(false);
    }
    if (!isCanBuy) return;
    const bool isReady = data->IsScelectAll();
    (data->IsFree() ? btnFreeGo : btnBuyGo)->SetActive(isReady);
    (data->IsFree() ? btnFreeGrayGo : btnBuyGrayGo)->SetActive(!isReady);
}

// Place 0 belongs to the fixed reward, so slot n sits in place n + 1: with three slots, places 1
// to 3 take slots 0 to 2. Slots beyond the places in the layout are not drawn.
void PackDiyItem::RefreshRewards() {
    const std::vector<PackDiyRewardItem*> places = Places();
    const int slots = std::ssize(data->GetRewardInfo());
    for (int place = 1; place <= slots && place < std::ssize(places); ++place) {
        PackDiyRewardItem& item = *places[place];
        item.Init(data->GetRewardData(place - 1), place - 1, data->GetRewardType(place - 1));
        item.OnClickedCall = [this](int index) { OnSlotClicked(index); };
        // Only the first slot of a free cell carries the point, and only until all slots are
        // filled. It is set either way, since Init() leaves it as it was.
        item.SetRedPoint(place == 1 && data->IsFree() && !data->IsScelectAll());
        // The last slot has nothing after it to add. This follows Init(), which switches the tag
        // on.
        if (place == slots) item.HideAddTag();
    }
    // A new pick may have filled the last empty slot, which turns the grey button into the live
    // one.
    ResetShow();
}

void PackDiyItem::OnSlotClicked(int index) {
    if (!data) return;
    if (!data->IsCanBuy()) {
        // A cell sold out only tells what its picks were.
        const RewardData* pick = data->GetRewardData(index);
        if (pick && IsCard(*pick))
            return CardDetailDialog::ShowFullLevelCardDetailById(pick->param);
        if (pick) BagProp::Make(pick->propType, pick->propNum, pick->param)->ShowInfoDialog(true);
        return;
    }
    // Stored before the dialog opens, because its items read the pack and slot from the manager
    // while they are filled, to tick the reward already picked.
    Game::packDiyMgr->SetChooseInfo(data, index);
    UIPage::ShowPage<PackDiyChooseDialog>(data->GetChooseRewards(index));
}

void PackDiyItem::OnTipsClicked() {
    TipMgr::Show(Localization::Get("PackDiy_buy_tip"));
}

void PackDiyItem::OnBuyClicked() {
    Game::packDiyMgr->Buy(data, [item = Handle<PackDiyItem>(this), bought = data] {
        // A cell that has gone, or that shows another pack by now, shows nothing of it.
        if (item && item->data == bought) item->ShowClaimed();
    });
}

void PackDiyItem::OnFreeClicked() {
    if (data && data->ClaimFree()) ShowClaimed();
}

// The rewards fly at once if no card is new; otherwise the flight is handed to the reveal page to
// run afterwards. The buttons and the purchase count are updated right away in both cases.
void PackDiyItem::ShowClaimed() {
    std::vector<int> newCards;
    for (const RewardData& pick : data->GetRewards()) {
        if (IsCard(pick) && Game::cardsMgr()->IsNewCard(pick.param)) newCards.push_back(pick.param);
    }
    const auto fly = [places = Places()] {
        for (const PackDiyRewardItem* place : places) {
            // Places this pack does not use are inactive and are skipped; a slot without a pick is
            // skipped inside ShowFlyEffect().
            if (place->GetNode()->IsActiveSelf()) place->ShowFlyEffect();
        }
    };
    if (newCards.empty()) {
        fly();
    } else {
        RecruitShowAnimationPage::ShowNewCards(newCards, fly);
    }
    ResetShow();
}

// The manager is initialised before anything is read from it. Views and packs are paired by
// position: with four views and three packs the fourth view stays hidden, and packs beyond the
// views are not shown.
void PackDiyPage::Refresh() {
    PackDiyMgr& diy = *Game::packDiyMgr;
    diy.Init();
    comingSoonInfo = diy.GetComingSoonInfo();
    const std::vector<PackDiyItem*> views = Cells();
    const auto& models = diy.GetDatas();
    for (PackDiyItem* view : views) view->GetNode()->SetActive(false);
    for (size_t i = 0; i < views.size() && i < models.size(); ++i) views[i]->Init(models[i]);
    events.Clear();
    events.On(diy, CommonEvent::Countdonw, this, &PackDiyPage::EventCountDonw);
    // Called once by hand so that the page is right before the first tick.
    EventCountDonw();
    if (diy.IsActive() && !diy.IsEnded()) {
        EventAnalyticsMgr::LogEvent("pack_page_show", "pack_type", "Diy");
    }
}

void PackDiyPage::Hide() {
    UIPage::Hide();
    events.Clear();
    for (PackDiyItem* view : Cells()) view->Hide();
}

std::vector<PackDiyItem*> PackDiyPage::Cells() const {
    return cells->GetAllInChildren<PackDiyItem>();
}

// Runs on every tick, so a page left open when the gift ends changes to the coming-soon prompt by
// itself.
void PackDiyPage::EventCountDonw() {
    const PackDiyMgr& diy = *Game::packDiyMgr;
    if (!diy.IsActive() || diy.IsEnded()) {
        infoGo->SetActive(false);
        comingSoonPrompt->Show(comingSoonInfo);
        return;
    }
    countTime->SetText(Localization::Get("common_package_countdown_time") + " " +
                       Tools::FormatTimeDayMinuteSecDesc(diy.GetEndCountDown()));
    infoGo->SetActive(true);
    comingSoonPrompt->Hide();
}

void PackDiyPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("PackDiyPage_title"),
                            Localization::Get("PackDiyPage_desc"));
}

// The list may give this view another reward, so the old subscription is dropped first. The tick
// shows what the slot already holds, while the highlight shows what was last tapped; they are
// independent.
void PackDiyChooseItem::UpdateItem(const RewardData& reward) {
    events.Clear();
    rewardData = reward;
    const bool isCard = IsCard(reward);
    cardItem->GetNode()->SetActive(isCard);
    propItem->GetNode()->SetActive(!isCard);
    if (isCard) {
        cardItem->Init(
            Game::cardsMgr()->GetFullLevelCardById(reward.param),
            [this](CardShowItem&) { OnTapped(); }, true);
    } else {
        propItem->InitPropItem(reward.propType, reward.param);
        propItem->SetPropNum(BigDouble(reward.propNum));
    }
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    const PackDiyMgr& diy = *Game::packDiyMgr;
    okTagGo->SetActive(diy.GetPackDiyData() &&
                       diy.GetPackDiyData()->IsChoose(diy.GetChooseIndex(), reward));
    events.On(*Game::packDiyMgr, PackDiyMgr::Event::ChooseItemChanged, this,
              &PackDiyChooseItem::OnChooseItemChanged);
    OnChooseItemChanged();
}

// The mark is set before the manager is told, because the items read it when ChooseItemChanged
// reaches them.
void PackDiyChooseItem::OnTapped() {
    curChooseItem = this;
    Game::packDiyMgr->ChooseItem();
}

// With no mark, items are neither lit nor dark. Once A is tapped among A, B and C, A is lit and B
// and C are dark.
void PackDiyChooseItem::OnChooseItemChanged() {
    const bool isCurrent = curChooseItem == this;
    chooseGo->SetActive(isCurrent);
    darkGo->SetActive(curChooseItem && !isCurrent);
}

void PackDiyChooseItem::OnChooseClicked() {
    // The pick goes in before the page closes, since the dialog's Hide() clears the slot that the
    // pick is meant for.
    Game::packDiyMgr->ChooseReward(rewardData);
    UIPage::ClosePage<PackDiyChooseDialog>();
}

void PackDiyChooseItem::OnInfoClicked() {
    if (IsCard(rewardData)) return CardDetailDialog::ShowFullLevelCardDetailById(rewardData.param);
    propItem->ShowPropInfoDialog();
}

// The mark is cleared before the list is filled, because each item reads it while filling.
void PackDiyChooseDialog::Refresh() {
    PackDiyChooseItem::curChooseItem = nullptr;
    // The pointer form of any_cast gives null instead of throwing when the type differs, and both
    // lists are then empty. The caller must pass exactly this array type.
    const auto* lists = std::any_cast<std::array<RewardList, 2>>(&data());
    rewardDatas = lists ? *lists : std::array<RewardList, 2>{};
    toggleIndex = 0;
    const bool isChooseCard = !rewardDatas[0].empty() && IsCard(rewardDatas[0].front());
    textTitle->SetText(Localization::Get(isChooseCard ? "PackDiyPage_toggle_title1"
                                                      : "PackDiyPage_toggle_title3"));
    const RewardList& second = rewardDatas[1];
    // A second list counts only if it has entries and does not begin with a PropType::None reward.
    // One list shows btn1, two show btn2 with its tabs.
    toggleCount = !second.empty() && second.front().propType != PropType::None ? 2 : 1;
    btn1->SetActive(toggleCount == 1);
    btn2->SetActive(toggleCount == 2);
    ResetBtn();
    ShowList();
}

void PackDiyChooseDialog::Hide() {
    Game::packDiyMgr->ClearChooseInfo();
    PackDiyChooseItem::curChooseItem = nullptr;
    UIPage::Hide();
}

void PackDiyChooseDialog::ResetBtn() {
    btnLeftOn->SetActive(toggleIndex == 0);
    btnRightOn->SetActive(toggleIndex == 1);
}

void PackDiyChooseDialog::ShowList() {
    gridAdapter->Fill<PackDiyChooseItem>(rewardDatas[toggleIndex]);
    gridAdapter->ScrollToStart();
}

// Here tab is 0 or 1, as ShowList() uses it as an index into rewardDatas. A tap on the open tab
// changes nothing and keeps the mark.
void PackDiyChooseDialog::OnChangeClicked(int tab) {
    if (toggleCount <= 1 || tab == toggleIndex) return;
    // The mark points at a view, not at a reward. Kept across the refill, it could highlight
    // something in the other list that nobody tapped.
    PackDiyChooseItem::curChooseItem = nullptr;
    toggleIndex = tab;
    ShowList();
    ResetBtn();
}

// Drawn once at creation, then on each tick of the manager, which also hides the entry when the
// gift is no longer active.
void PackDiyEntry::OnCreate() {
    Game::packDiyMgr->On(CommonEvent::Countdonw, this, &PackDiyEntry::Refresh);
    Refresh();
}

void PackDiyEntry::Refresh() {
    const PackDiyMgr& diy = *Game::packDiyMgr;
    SetActive(diy.IsActive());
    if (diy.IsActive()) textTime->SetText(Tools::FormatTimeDayMinuteSecDesc(diy.GetEndCountDown()));
}

void PackDiyEntry::OnEntryClicked() {
    PackTabs::Open(PackFuncType::PackDiy);
}
