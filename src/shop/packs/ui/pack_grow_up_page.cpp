/*
 * Draws the growth gift, whose packs are built around one captain that the player chooses: the
 * page, its pack cells, the choose dialog, the home screen entry and the red point.
 * Game::packGrowUpMgr holds the chosen card, and until there is one the cells stay locked and
 * cannot be bought. Choosing in the dialog goes to the manager, whose ChooseCardChange event makes
 * the page redraw the card and refill its packs. A purchase or free claim then flies the rewards
 * from the cell that sold them.
 */
#include "shop/packs/ui/pack_grow_up_page.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/card_vo.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "engine/widgets/recycling_list.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/common_event.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/pack_grow_up_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/badges/red_point_base.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

namespace {

/// Shows while the free pack waits, or a captain can be chosen.
class PackGrowUpPoint : public RedPointBase {
    void Bind() override {
        PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
        for (const EventKey event :
             {PackGrowUpMgr::Event::DataChange, PackGrowUpMgr::Event::ClaimFreeReward,
              PackGrowUpMgr::Event::ChooseCardChange}) {
            Watch(growUp, event);
        }
        // The captain is chosen among owned cards, so a change in the collection can change
        // whether there is one to choose.
        Watch(*Game::cardsMgr(), CardsMgr::Event::OwnedCardChanged);
    }
    void UpdateShow() override {
        const PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
        SetShowRedPoint(growUp.IsCanClaimFreeReward() || growUp.IsCanChooseCard());
    }
};

/// A captain's card to look at, not to raise: a copy outside the collection is read-only.
void ShowCardInfo(const Card& owned, bool isPortraitLit) {
    // The save record is copied into a CardVo of its own, so the dialog's card does not share the
    // record of the owned one.
    auto copy = std::make_shared<Card>(std::make_shared<CardVo>(*owned.GetSaveData()), true);
    auto* dialog = UIPage::ShowPage<CardDetailDialog>(copy);
    // The page may fail to open, and the two calls below need the dialog.
    if (!dialog) return;
    dialog->OnlyShowInfo();
    // The choose dialog asks for a lit portrait; reward tiles pass false and leave the portrait as
    // the dialog shows it.
    if (isPortraitLit) dialog->SetCardIconGrayState(false);
}

}  // namespace

REGISTER_COMPONENT(PackGrowUpPoint);
REGISTER_COMPONENT(PackGrowUpRewardItem);
REGISTER_COMPONENT(PackGrowUpItem);
REGISTER_COMPONENT(PackGrowUpPage);
REGISTER_COMPONENT(PackGrowUpChooseCardItem);
REGISTER_COMPONENT(PackGrowUpChooseCardDialog);
REGISTER_COMPONENT(PackGrowUpEntry);
REGISTER_PACK_TAB({.type = PackFuncType::CardGrowUp,
                   .order = 50,
                   .page = "PackGrowUpPage",
                   .icon = "PackIcon/pack_grow_up",
                   .text = "PackGrowUpPage_tab",
                   .isShown = [] { return Game::packGrowUpMgr->IsCanShowEntry(true); },
                   .timeLeft =
                       [] {
                           // An inactive gift reports 0 and its countdown is not asked for.
                           const PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
                           return growUp.IsActive() ? growUp.GetCountDown() : 0;
                       },
                   .badge = "PackGrowUpPoint"});

// A card shows the state the player has it in, through GetCardById(), and a tap opens the
// read-only view. A tile may be filled again with another kind of reward, so both views are
// switched each time.
void PackGrowUpRewardItem::Init(const RewardData& reward) {
    rewardData = reward;
    GetNode()->SetActive(true);
    const bool isCard = reward.propType == PropType::Card;
    cardItem->GetNode()->SetActive(isCard);
    propItem->GetNode()->SetActive(!isCard);
    if (isCard) {
        cardItem->InitWithInfo(Game::cardsMgr()->GetCardById(reward.param), [](CardShowItem& face) {
            if (face.GetCard()) ShowCardInfo(*face.GetCard(), false);
        });
    } else {
        propItem->InitPropItem(reward.propType, reward.param);
        propItem->SetPropNum(BigDouble(reward.propNum));
    }
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
}

void PackGrowUpRewardItem::ShowFlyEffect() const {
    RewardFlyMgr::FlyReward(rewardData, *GetNode());
}

// The pack is stored first, since both resets below read it. This runs for every pack whenever the
// page refills its list, including right after a captain is chosen.
void PackGrowUpItem::UpdateItem(const std::shared_ptr<PackGrowUpPack>& pack) {
    data = pack;
    const std::string price = IAPMgr::DollarText(pack->GetPrice());
    textPrice->SetText(price);
    textPrice1->SetText(price);
    ResetShow();
    ResetBtns();
}

// The rewards depend on the captain, so without one the cell shows its lock and the tiles are not
// filled.
void PackGrowUpItem::ResetShow() {
    const bool isChosen = Game::packGrowUpMgr->GetChooseCard() != nullptr;
    rewardsGo->SetActive(isChosen);
    lockedGo->SetActive(!isChosen);
    if (!isChosen) return;
    Layout::Fill<PackGrowUpRewardItem>(
        *rewardsGo, data->GetRewards(),
        [](PackGrowUpRewardItem& item, const RewardData& reward) { item.Init(reward); });
}

// Starts with everything off, so one node at most ends up on besides the count text. No purchases
// left shows the tag alone. Otherwise the free or paid button appears, live or grey: a free pack
// without a captain shows btnFreeGrayGo.
void PackGrowUpItem::ResetBtns() {
    for (Node* each : {btnBuyGo.Get(), btnFreeGo.Get(), btnBuyGrayGo.Get(), btnFreeGrayGo.Get(),
                       okTagGo.Get()}) {
        each->SetActive(false);
    }
    if (data->GetCanBuyTimes() < 1) {
        okTagGo->SetActive(true);
        textBuyCount->SetText("");
        return;
    }
    // A pack sells only once it holds something: that is, once a captain is chosen.
    const bool isLive = data->IsCanBuy() && Game::packGrowUpMgr->GetChooseCard() != nullptr;
    (data->IsFree() ? btnFreeGo : btnBuyGo)->SetActive(isLive);
    (data->IsFree() ? btnFreeGrayGo : btnBuyGrayGo)->SetActive(!isLive);
    textBuyCount->SetText(data->GetBuyDesc());
}

// Tells what holds the pack back. A missing captain is named first, because it blocks every pack;
// after that the reason given is the stage the pack asks for.
void PackGrowUpItem::OnTipsClicked() {
    if (!Game::packGrowUpMgr->GetChooseCard()) {
        return TipMgr::Show(Localization::Get("PackGrowUp_choose_tip"));
    }
    TipMgr::Show(Localization::Format("PackGrowUp_buy_tip", data->GetLimitStage()));
}

// The pack is captured along with a handle to the view, because the list can give this cell
// another pack before the purchase completes.
void PackGrowUpItem::OnBuyClicked() {
    Game::packGrowUpMgr->Buy(data, [item = Handle<PackGrowUpItem>(this), bought = data] {
        // A cell that has gone, or that shows another pack by now, shows nothing of it.
        if (item && item->data == bought) item->ShowClaimed();
    });
}

// Nothing flies unless the manager confirms the claim.
void PackGrowUpItem::OnFreeClicked() {
    if (data && Game::packGrowUpMgr->ClaimFree(*data)) ShowClaimed();
}

// Tiles that are switched off do not belong to this pack and are skipped. The rewards stay as they
// are after a claim, so only the buttons and the count are redone.
void PackGrowUpItem::ShowClaimed() {
    for (const PackGrowUpRewardItem* item : rewardsGo->GetAllInChildren<PackGrowUpRewardItem>()) {
        if (item->GetNode()->IsActiveSelf()) item->ShowFlyEffect();
    }
    ResetBtns();
}

// The manager is initialised before it is read. Old subscriptions are cleared, or a second refresh
// would handle each event twice. Both handlers are then called by hand, so the page is complete
// before any event comes.
void PackGrowUpPage::Refresh() {
    PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
    growUp.Init();
    comingSoonInfo = growUp.GetComingSoonInfo();
    events.Clear();
    events.On(growUp, CommonEvent::Countdonw, this, &PackGrowUpPage::EventCountDonw);
    events.On(growUp, PackGrowUpMgr::Event::ChooseCardChange, this,
              &PackGrowUpPage::EventChooseCardChange);
    EventCountDonw();
    EventChooseCardChange();
    redPointGo->SetActive(growUp.IsCanChooseCard());
    const bool isRunning = growUp.IsActive() && !growUp.IsEnded();
    // The info button is switched on only here; the countdown handler only switches it off.
    infoGo->SetActive(isRunning);
    if (isRunning) EventAnalyticsMgr::LogEvent("pack_page_show", "pack_type", "GrowUp");
}

void PackGrowUpPage::Hide() {
    UIPage::Hide();
    events.Clear();
}

// Runs on every tick, so a page left open when the gift ends changes to the coming-soon prompt.
// The prompt uses the details that Refresh() stored.
void PackGrowUpPage::EventCountDonw() {
    const PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
    if (!growUp.IsActive() || growUp.IsEnded()) {
        comingSoonPrompt->Show(comingSoonInfo);
        infoGo->SetActive(false);
        return;
    }
    textTime->SetText(Localization::Get("common_package_countdown_time") + " " +
                      Tools::FormatTimeDayMinuteSecDesc(growUp.GetCountDown()));
    comingSoonPrompt->Hide();
}

// Draws one of two states: an empty place with a button to choose, or the chosen captain with that
// button greyed and locked.
void PackGrowUpPage::EventChooseCardChange() {
    const PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
    const std::shared_ptr<Card> chosen = growUp.GetChooseCard();
    chooseGo->SetActive(!chosen);
    noneCardGo->SetActive(!chosen);
    cardItem->GetNode()->SetActive(chosen != nullptr);
    if (chosen) cardItem->InitWithInfo(chosen);
    // The gift is built around one captain, once: the card is greyed as soon as it is chosen.
    btnChoose->IsGrayWithChildren = true;
    btnChoose->SetInteractableWithGray(!chosen);
    btnChoose->SetGray(chosen != nullptr);
    redPointGo->SetActive(growUp.IsCanChooseCard());
    // Filled again because each cell reads the chosen card when it is updated: this is what
    // unlocks the rewards and turns grey buttons live.
    gridAdapter->Fill<PackGrowUpItem>(growUp.GetDatas());
}

void PackGrowUpPage::OnCardClicked() {
    // The choice is made once, so a tap on the place after that opens nothing.
    if (!Game::packGrowUpMgr->GetChooseCard()) UIPage::ShowPage<PackGrowUpChooseCardDialog>();
}

void PackGrowUpPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("PackGrowUpPage_title"),
                            Localization::Get("PackGrowUpPage_desc"));
}

// The list may hand this view another card, so its old subscription goes first. The last call sets
// the highlight at once, without waiting for the next tap.
void PackGrowUpChooseCardItem::UpdateItem(const std::shared_ptr<Card>& shown) {
    events.Clear();
    card = shown;
    cardItem->Init(shown, [this](CardShowItem&) { OnTapped(); });
    events.On(*Game::packGrowUpMgr, PackGrowUpMgr::Event::ChooseItemChanged, this,
              &PackGrowUpChooseCardItem::OnChooseItemChanged);
    OnChooseItemChanged();
}

// The mark is set before the manager is told, because the items compare themselves with it when
// ChooseItemChanged reaches them.
void PackGrowUpChooseCardItem::OnTapped() {
    curChooseItem = this;
    Game::packGrowUpMgr->ChooseItem();
}

// With no mark, cards are neither lit nor dark; with one, the marked card is lit and the others
// are dark.
void PackGrowUpChooseCardItem::OnChooseItemChanged() {
    const bool isCurrent = curChooseItem == this;
    chooseGo1->SetActive(isCurrent);
    darkGo->SetActive(curChooseItem && !isCurrent);
    cardItem->SetSelected(isCurrent);
}

void PackGrowUpChooseCardItem::OnChooseClicked() {
    if (!card) return;
    // The choice is passed on by card id. The page behind the dialog hears of it through
    // ChooseCardChange, so nothing is handed back to it here.
    Game::packGrowUpMgr->ChooseCard(card->GetId());
    UIPage::ClosePage<PackGrowUpChooseCardDialog>();
}

void PackGrowUpChooseCardItem::OnInfoClicked() {
    if (card) ShowCardInfo(*card, true);
}

// Takes the mark off. Telling the manager afterwards lets the items drop their highlight and their
// shade.
void PackGrowUpChooseCardDialog::OnHideChooseClicked() {
    PackGrowUpChooseCardItem::curChooseItem = nullptr;
    Game::packGrowUpMgr->ChooseItem();
}

// The mark is static and outlasts a single opening, so it is cleared before the items are filled
// and read it.
void PackGrowUpChooseCardDialog::Refresh() {
    PackGrowUpChooseCardItem::curChooseItem = nullptr;
    // Only owned cards of exactly kCardQuality are offered; if there are none, the list is empty.
    std::vector<std::shared_ptr<Card>> cards = Game::cardsMgr()->GetOwnedCards(
        [](const Card& card) { return int(card.GetQulity()) == PackGrowUpMgr::kCardQuality; });
    // The strongest first: by quality, then level with links, then power, then the newest id.
    std::ranges::stable_sort(cards, [](const auto& a, const auto& b) {
        // Each key decides only when those before it are equal: a level 30 card with power 100
        // comes before a level 25 card with power 900. A tie on every key must give false, as the
        // sort needs a strict order.
        if (a->GetQulity() != b->GetQulity()) return a->GetQulity() > b->GetQulity();
        if (a->GetLevel() != b->GetLevel()) return a->GetLevel() > b->GetLevel();
        // Powers are compared as whole numbers, so two that share the same whole part count as
        // equal and the higher id goes first.
        const auto powerA = int64_t(a->GetPower());
        const auto powerB = int64_t(b->GetPower());
        if (powerA != powerB) return powerA > powerB;
        return a->GetId() > b->GetId();
    });
    gridAdapter->Fill<PackGrowUpChooseCardItem>(cards);
    Game::packGrowUpMgr->ChooseItem();
}

// The static mark is dropped so that it does not keep pointing at a view of a closed dialog.
void PackGrowUpChooseCardDialog::Hide() {
    PackGrowUpChooseCardItem::curChooseItem = nullptr;
    UIPage::Hide();
}

// Drawn once at creation and then on each tick of the manager.
void PackGrowUpEntry::OnCreate() {
    Game::packGrowUpMgr->On(CommonEvent::Countdonw, this, &PackGrowUpEntry::Refresh);
    Refresh();
}

void PackGrowUpEntry::Refresh() {
    const PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
    SetActive(growUp.IsActive());
    if (!growUp.IsActive()) return;
    const int64_t left = growUp.GetCountDown();
    // With less than one second left the entry shows its name instead of a time; 1 still shows as
    // a time, 0 does not.
    textTime->SetText(left < 1 ? Localization::Get("PackBottomPage_btn_growUp")
                               : Tools::FormatTimeDayMinuteSecDesc(left));
}

void PackGrowUpEntry::OnEntryClicked() {
    PackTabs::Open(PackFuncType::CardGrowUp);
}
