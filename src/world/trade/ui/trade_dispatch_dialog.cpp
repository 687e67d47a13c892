/*
 * Lets the player fill one trade order with captains and send it off. A tap on a seat or a captain
 * changes only the Trade; redrawing hangs on its CardChange event, to which the dialog answers
 * with the requirements, the go button and the seats, and each listening cell with its own mark.
 * The recycled cells get the order and the tap handler through statics of TradeSelectCardItem, so
 * Refresh sets both before it fills the list, and Hide takes them away again.
 */
#include "world/trade/ui/trade_dispatch_dialog.h"

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_look.h"
#include "cards/ui/card_show_item.h"
#include "cards/ui/star_level_item.h"
#include "config/world_tables.h"
#include "rewards/ui/prop_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"
#include "ui/ui.h"
#include "world/trade/trade_mgr.h"

REGISTER_COMPONENT(TradePassword);
REGISTER_COMPONENT(TradeCardItem);
REGISTER_COMPONENT(TradeSelectCardItem);
REGISTER_COMPONENT(TradeDispatchDialog);

namespace {

constexpr int kPlaces = 3;

// An id of zero or below stands for an empty seat and gives null, which TradeCardItem::Init draws
// as the bare background.
std::shared_ptr<Card> OwnCard(int id) {
    return id > 0 ? Game::cardsMgr_->GetCardById(id) : nullptr;
}

}  // namespace

// The requirements

std::vector<TradePassword::Requirement> TradePassword::Requirements(
    const std::string& prefix) const {
    std::vector<Requirement> places;
    for (int i = 0; i < kPlaces; ++i) {
        // The prefix "star" looks for star0, star1 and star2. A place that is not found is left
        // out, so the callers loop over the size of the list and not over kPlaces.
        Node* node = GetNode()->Find(prefix + std::to_string(i));
        if (!node) continue;
        Node* icon = node->Find("icon");
        places.push_back({node, node->Find("tick"), icon ? icon->Get<Image>() : nullptr});
    }
    return places;
}

// Counts from nothing on each call, so it can run again after any change of crew. What is needed
// comes from the order: two countries, one type and one star make 4, and IsPasswordCorrect holds
// once four places are ticked. An order that asks for nothing needs 0 and is met at once.
void TradePassword::Refresh(Trade& trade) {
    const auto& countries = trade.GetDataCfg().country;
    const auto& types = trade.GetCellVo().managerTypes;
    const auto& stars = trade.GetCellVo().stars;
    totalCount = 0;
    needCount = int(countries.size() + types.size() + stars.size());
    const auto show = [this](const Requirement& place, bool isShown, bool isMet) {
        place.node->SetActive(isShown);
        if (place.tick) place.tick->SetActive(isShown && isMet);
        if (isShown && isMet) ++totalCount;
    };
    const auto countryPlaces = Requirements("country");
    for (int i = 0; i < std::ssize(countryPlaces); ++i) {
        // Places past the end of the order's list are hidden, and the checks on isShown keep them
        // from reading beyond it: with two countries, place 2 neither touches countries[2] nor
        // asks IsCountryOk(2).
        const bool isShown = i < std::ssize(countries);
        if (isShown) countryPlaces[i].icon->SetSprite(CardLook::Flag(Contry{countries[i]}));
        show(countryPlaces[i], isShown, isShown && trade.IsCountryOk(i));
    }
    const auto typePlaces = Requirements("type");
    for (int i = 0; i < std::ssize(typePlaces); ++i) {
        const bool isShown = i < std::ssize(types);
        if (isShown) typePlaces[i].icon->SetSprite(CardLook::TypeMark(ManagerType{types[i]}));
        show(typePlaces[i], isShown, isShown && trade.IsManagerTypeOk(types[i], i));
    }
    const auto starPlaces = Requirements("star");
    for (int i = 0; i < std::ssize(starPlaces); ++i) {
        const bool isShown = i < std::ssize(stars);
        if (isShown) starPlaces[i].node->GetInChildren<StarLevelItem>()->SetStarLevel(stars[i]);
        // The star checks share a tally, so each runs once, in order.
        show(starPlaces[i], isShown, isShown && trade.IsStarOk(i));
    }
}

// A seat of the crew

void TradeCardItem::Init(std::shared_ptr<Card> shown, std::function<void(TradeCardItem&)> cb) {
    card = std::move(shown);
    callBack = std::move(cb);
    cardItem->GetNode()->SetActive(card != nullptr);
    imgBg->SetActive(card == nullptr);
    if (card) cardItem->InitWithInfo(card);
}

int TradeCardItem::GetCardId() const {
    return card ? card->GetId() : 0;
}

void TradeCardItem::OnClicked() {
    if (callBack) callBack(*this);
}

// A captain to choose

void TradeSelectCardItem::UpdateItem(const std::shared_ptr<Card>& shown) {
    // A recycled cell may still listen for the captain it showed before; dropping that first keeps
    // it to one subscription, and to none if it returns early.
    events.Clear();
    card = shown;
    if (!card || !trade) return;
    cardItem->InitWithInfo(card);
    // SetLock's changes are undone by hand, or a cell that last showed a busy captain would stay
    // locked for a free one.
    isLocked = false;
    imgLockPro->SetActive(false);
    button->SetInteractable(true);
    // A captain whom this very order has selected stays open even if he counts as working, so that
    // he can be taken out again.
    if (Game::tradeMgr->IsCardWork(card->GetId()) && !trade->IsSelect(card->GetId())) SetLock();
    events.On(*trade, Trade::Event::CardChange, this, &TradeSelectCardItem::ResetSelectStatus);
    ResetSelectStatus();
}

void TradeSelectCardItem::SetLock() {
    isLocked = true;
    cardItem->SetSelected(false);
    imgLockPro->SetActive(true);
    button->SetInteractable(false);
    cardItem->SetGrayState(true);
}

void TradeSelectCardItem::ResetSelectStatus() {
    if (!card || !trade) return;
    // A locked cell keeps its gray through every change of crew; only UpdateItem unlocks it.
    if (!isLocked) cardItem->SetGrayState(false);
    cardItem->SetSelected(trade->IsSelect(card->GetId()));
}

void TradeSelectCardItem::OnClickSelectCardItem() {
    if (clickCallBack) clickCallBack(*this);
    // The mark is read back from the trade after the callback, so it is right even if the tap left
    // the crew as it was.
    ResetSelectStatus();
}

// The dialog

void TradeDispatchDialog::Refresh() {
    trade = Data<std::shared_ptr<Trade>>();
    TradeMgr& trades = *Game::tradeMgr;
    // Crews that the trade dialog chose for a quick dispatch are free again here.
    trade->Clear();
    trades.ClearSelects();
    trades.isDispatchDialogOpen = true;

    const RewardData reward = trade->GetRewardData();
    propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
    textReward->SetText(Tools::ToDisplayUnit(reward.propNum));
    textTitle->SetText(trade->GetTitle());
    textDes->SetText(trade->GetDesc());

    const int cardNum = trade->GetDataCfg().cardNum;
    const auto slots = objTradeCardItems->GetAllInChildren<TradeCardItem>();
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i]->SetActive(i < cardNum);
        slots[i]->Init(nullptr, [this](TradeCardItem& slot) { TradeCardItemCallBack(slot); });
    }
    tradePassword->Refresh(*trade);
    events.Clear();
    events.On(*trade, Trade::Event::CardChange, this, &TradeDispatchDialog::EventCardChange);
    TradeSelectCardItem::clickCallBack = [this](TradeSelectCardItem& cell) {
        SelectCardItemCallBack(cell);
    };
    // This has to precede Fill, since UpdateItem returns early, with nothing drawn, while the
    // static trade is null.
    TradeSelectCardItem::trade = trade;
    gridAdapter->Fill<TradeSelectCardItem>(trade->GetRecommendCards());
    btnGoWork->SetInteractableWithGray(tradePassword->IsPasswordCorrect());
    objBtnAutoSelect->SetActive(Game::vipMgr->GetVip().IsActive());
}

void TradeDispatchDialog::Hide() {
    events.Clear();
    Game::tradeMgr->isDispatchDialogOpen = false;
    // The handler captures this dialog, and a static would outlive it.
    TradeSelectCardItem::clickCallBack = nullptr;
    TradeSelectCardItem::trade.reset();
    UIPage::Hide();
}

void TradeDispatchDialog::EventCardChange() {
    tradePassword->Refresh(*trade);
    btnGoWork->SetInteractableWithGray(tradePassword->IsPasswordCorrect());
    const auto slots = objTradeCardItems->GetAllInChildren<TradeCardItem>();
    const int cardNum = trade->GetDataCfg().cardNum;
    for (int i = 0; i < std::ssize(slots) && i < cardNum; ++i) {
        // Init replaces the callback along with the card, so the callback is handed over again
        // each time.
        slots[i]->Init(OwnCard(trade->GetCardIdByIndex(i)),
                       [this](TradeCardItem& slot) { TradeCardItemCallBack(slot); });
    }
}

void TradeDispatchDialog::TradeCardItemCallBack(TradeCardItem& slot) {
    // An empty seat has nothing to give back; the captains to choose from stand beside it.
    if (!slot.IsHasManager()) return;
    // The id is taken before the removal: a CardChange raised meanwhile gives this slot a new card
    // or none, and GetCardId would then answer for that.
    const int cardId = slot.GetCardId();
    trade->RemoveCard(cardId);
    // A captain scrolled out of view has no cell to reset; his mark is set by UpdateItem when one
    // next shows him.
    if (TradeSelectCardItem* cell = GetTradeSelectCardItem(cardId)) cell->ResetSelectStatus();
}

void TradeDispatchDialog::SelectCardItemCallBack(TradeSelectCardItem& cell) {
    const int cardId = cell.GetCard() ? cell.GetCard()->GetId() : 0;
    if (trade->IsSelect(cardId)) {
        trade->RemoveCard(cardId);
    } else {
        trade->AddCard(cardId);
    }
}

TradeSelectCardItem* TradeDispatchDialog::GetTradeSelectCardItem(int cardId) const {
    for (TradeSelectCardItem* cell : gridAdapter->VisibleCells<TradeSelectCardItem>()) {
        if (cell->GetCard() && cell->GetCard()->GetId() == cardId) return cell;
    }
    return nullptr;
}

void TradeDispatchDialog::OnGoWorkClicked() {
    const std::shared_ptr<Trade> sent = trade;
    // A refused dispatch leaves the dialog open with its crew, and nobody is told of a dispatch.
    if (!sent->Dispatch()) return;
    Close();
    Game::tradeMgr->EmitTradeDispatch();
}

void TradeDispatchDialog::OnAutoSelectClicked() {
    // VIP is asked about again at the tap, as Refresh settles the button's visibility only when it
    // runs.
    if (!Game::user->IsVip()) return TipMgr::Show(Localization::Get("TradeDialog_tip3"));
    trade->AutoSelectCards();
}
