/*
 * Shows owned cards and then locked ones in a single recycling list. Refresh subscribes to changes
 * in cards, links and rum and resets the filter. SetFilter stores the choice, and ShowCards
 * rebuilds the list from the collection, keeping the filtered owned part in shownCards. Hide ends
 * the subscriptions, so the next Refresh has to catch up.
 */
#include "cards/ui/cards_list_page.h"

#include "cards/cards_mgr.h"
#include "cards/link/link_mgr.h"
#include "cards/ui/card_item.h"
#include "cards/ui/stage_gate.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/recycling_list.h"
#include "profile/rating/rating_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/guide/guide_arrow.h"
#include "ui/ui.h"

REGISTER_COMPONENT(CardsListPage);

namespace {

/// Best first, but a linked S card stands right behind its SS card.
CardList InListOrder(CardList cards) {
    // A later member counts only on a tie: at equal quality, level 5 with power 10 precedes level
    // 4 with power 900.
    std::ranges::stable_sort(cards, std::greater{}, [](const auto& card) {
        return std::tuple(card->GetQulity(), card->GetLevel(), card->GetPower(), card->GetId());
    });
    // The rotate lifts the partner to just behind its leader and keeps the rest in order: SS, A,
    // B, S becomes SS, S, A, B. The search starts at the leader, so a partner sorted before it
    // stays put.
    for (auto leader = cards.begin(); leader != cards.end(); ++leader) {
        if (!(*leader)->CanLinkOther() || !(*leader)->IsLinked()) continue;
        const auto partner = std::find(leader, cards.end(), (*leader)->GetPartner());
        if (partner != cards.end()) std::rotate(leader + 1, partner, partner + 1);
    }
    return cards;
}

}  // namespace

/// The page is built while the home screen stands, and its cells with it.
void CardsListPage::OnCreate() {
    cardList->BuildCellsAhead();
}

void CardsListPage::Refresh() {
    CardsMgr& collection = *Game::cardsMgr();
    // Refresh may run again without a Hide between; clearing avoids double subscriptions.
    events.Clear();
    for (EventKey change : {CardsMgr::Event::OwnedCardChanged, CardsMgr::Event::CardLevelChanged,
                            CardsMgr::Event::CardStarChanged}) {
        events.On(collection, change, this, &CardsListPage::ShowCards);
    }
    for (EventKey change : {LinkMgr::Event::CardLinked, LinkMgr::Event::CardUnLinked}) {
        events.On(*Game::linkMgr, change, this, &CardsListPage::ShowCards);
    }
    events.On(*Game::user, User::Event::RumChange, this, &CardsListPage::ShowRum);

    exchangeBtnGo->SetActive(collection.IsMainLand());
    swapBtnGo->SetActive(collection.IsMainLand());
    ShowRum();
    SetFilter(Contry::None, ManagerType::None);
}

void CardsListPage::Hide() {
    events.Clear();
    UIPage::Hide();
}

void CardsListPage::SetFilter(Contry contry, ManagerType type) {
    contryFilter = contry;
    typeFilter = type;
    // Both controls are set silently, as their handlers would call SetFilter again and wipe the
    // other filter. The enum numbers serve as their indexes.
    cardFilterDropdown->SetValueWithoutNotify(static_cast<int>(contry));
    typeTabs->SelectWithoutNotify(static_cast<int>(type));
    ShowCards();
    cardList->ScrollToStart();
}

void CardsListPage::ShowCards() {
    const CardsMgr& collection = *Game::cardsMgr();
    const auto isFilteredOut = [this](const auto& card) {
        return !card->Matches(Quality::None, contryFilter, typeFilter);
    };
    // Ordered before filtering, so a filtered view keeps the order of the full one.
    shownCards = InListOrder(collection.OwnedCards());
    std::erase_if(shownCards, isFilteredOut);
    CardList locked = collection.LockedCards();
    std::erase_if(locked, isFilteredOut);
    // Lowest quality first, the reverse of the owned cards.
    std::ranges::stable_sort(locked, {}, &Card::GetQulity);

    emptyGo->SetActive(shownCards.empty());
    midTitleGo->SetActive(!locked.empty());
    // Both headings stand where the locked cards begin: at index 12 if the filter lets 12 owned
    // cards through, at 0 if none.
    const int lockedFrom = static_cast<int>(shownCards.size());
    cardList->SetSections({{lockedFrom, emptyGo}, {lockedFrom, midTitleGo}});
    CardList listed = shownCards;
    listed.insert(listed.end(), locked.begin(), locked.end());
    const bool isFiltered = contryFilter != Contry::None || typeFilter != ManagerType::None;
    cardList->Fill<CardItem>(listed, [isFiltered](CardItem& cell, const auto& card) {
        // A cell that already holds this card is not set up again, but the filter state may have
        // changed and is passed regardless.
        if (cell.GetCard() != card) cell.InitCard(card);
        cell.SetFilter(isFiltered);
        cell.GetNode()->SetName(fmt::format("card{}", card->GetId()));
    });
    // Counts the whole collection, whatever the filter.
    cardCountText->SetText(
        fmt::format("{}/{}", collection.GetOwnedCount(), collection.GetAllCount()));
}

void CardsListPage::ShowRum() {
    rumText->SetText(Tools::ToDisplayUnit(Game::user->Rum()));
}

void CardsListPage::ShowGuideArrow(const std::string& guideType) {
    guideArrow->ShowGuide(guideType);
}

void CardsListPage::OnCardFilterValueChanged(Contry contry) {
    SetFilter(contry, ManagerType::None);
}
void CardsListPage::OnTabChanged(ManagerType type) {
    SetFilter(Contry::None, type);
}

void CardsListPage::OnExchangeClicked() {
    if (PassStageGate(ConstDefine::UnlockExchangeStage)) ShowPage("ExchangeDialog");
}

void CardsListPage::OnSwapClicked() {
    if (PassStageGate(ConstDefine::UnlockCardSwapStage)) ShowPage("SwapDialog");
}

void CardsListPage::OnCloseClicked() {
    Close();
    Game::ratingMgr->CheckShowRatingDialog();
}
