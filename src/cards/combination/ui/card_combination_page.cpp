/*
 * Lists the combinations by tab and lets the player browse each one's levels and raise it. The
 * page filters and sorts them, then hands each to an item, which opens at the next level to reach.
 * Everything an item shows is redrawn through `UpdateLevel`, whether an arrow, a raise or a card's
 * star change caused it. The viewed level belongs to the item alone; the combination changes only
 * through `Raise`.
 */
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/ui/card_look.h"
#include "cards/ui/card_show_item.h"
#include "cards/ui/star_level_item.h"
#include "shell/game.h"
#include "ui/ui.h"

/// A place for one of a combination's cards, ticked when the card has the star that is asked for.
class CombinationCardItem : public Component {
public:
    // `card` may be null for a missing place, which is then not greyed; a locked preview is. The
    // click handler holds its own shared pointer, so the card stays alive as long as the handler
    // does.
    void SetCard(const std::shared_ptr<Card>& card, bool isOk) {
        cardShowItem->InitWithInfo(card,
                                   [card](auto&) { UIPage::ShowPage("CardDetailDialog", card); });
        cardShowItem->GetNode()->SetGrey(card && !card->IsUnlocked());
        cardShowItem->BindEvents();
        okGo->SetActive(isOk);
    }

private:
    Bound<CardShowItem> cardShowItem{this, "face"};
    Bound<Node> okGo{this, "okMark"};
};
REGISTER_COMPONENT(CombinationCardItem);

/// One combination: its ladder, which the arrows climb, the cards that count, and the raise button.
class CombinationItem : public Component {
public:
    void SetCardCombination(std::shared_ptr<CardCombination> shown);
    void OnEnable() override;
    void OnDisable() override { events.Clear(); }

private:
    void UpdateLevel(int level);
    void ShowAgain() { UpdateLevel(curLevel); }
    void ShowPlace(CombinationCardItem& place, const std::shared_ptr<Card>& card) const;

    HANDLER(OnBrowseClicked, int);
    HANDLER(OnLevelClicked);

    Bound<Image> iconImg{this, "icon"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> requireText{this, "requireText"};
    Bound<Text> lvText{this, "lvText"};
    Bound<Text> descText{this, "descText"};
    Bound<StarLevelItem> starLevelItem{this, "requiredStars"};
    Bound<Node> nextGo{this, "nextLevelBtn"};
    Bound<Node> preGo{this, "previousLevelBtn"};
    Bound<Node> listRoot{this, "places"};
    Bound<Node> finishGo{this, "finishGo"};
    Bound<ScaleButton> upgradeBtn{this, "raiseBtn"};

    std::shared_ptr<CardCombination> cardCombination;
    /// The level being looked at.
    int curLevel = 1;
    Subscriptions events;
};
REGISTER_COMPONENT(CombinationItem);

// Star changes are followed while the item is enabled. One may arrive before a combination is set,
// which `UpdateLevel` handles by returning early.
void CombinationItem::OnEnable() {
    events.On(*Game::cardsMgr(), CardsMgr::Event::CardStarChanged, this,
              &CombinationItem::ShowAgain);
}

void CombinationItem::SetCardCombination(std::shared_ptr<CardCombination> shown) {
    cardCombination = std::move(shown);
    GetNode()->SetName(fmt::format("combination{}", cardCombination->GetId()));
    iconImg->SetSprite(fmt::format("Cards/combination{}", cardCombination->GetId()));
    nameText->SetText(cardCombination->GetName());
    requireText->SetText(cardCombination->getRequireText());
    UpdateLevel(cardCombination->GetNextLevel());
}

void CombinationItem::UpdateLevel(int level) {
    if (!cardCombination) return;
    const CardCombination& combination = *cardCombination;
    // The lower bound is applied last, so the result is at least 1 even for an empty ladder, where
    // `std::clamp` would get bounds in the wrong order. With four levels, 5 becomes 4 and 0
    // becomes 1.
    curLevel = std::max(std::min(level, combination.GetMaxLevel()), 1);
    lvText->SetText(CardLook::LevelText(curLevel));
    descText->SetText(combination.GetDesc(curLevel));
    starLevelItem->SetStarLevel(combination.GetRequiredStar(curLevel));
    nextGo->SetActive(curLevel < combination.GetMaxLevel());
    preGo->SetActive(curLevel > 1);

    CardList cards = combination.GetCards();
    // Makes the list match the number of places. A goal with a single listed id shows `count`
    // places, so the rest are filled with nulls.
    cards.resize(combination.GetCardShowCount());
    Layout::Fill<CombinationCardItem>(*listRoot, cards,
                                      [this](auto& place, auto& card) { ShowPlace(place, card); });

    finishGo->SetActive(combination.IsActive(curLevel));
    upgradeBtn->SetActive(!combination.IsActive(curLevel));
    upgradeBtn->SetLabel(
        Localization::Get(curLevel < 2 ? "CardCombinationPage_btn_active" : "btn_upgrade"));
    // The viewed level may lie beyond the next one. If enough cards already have its star, the
    // button works there and one press climbs over the levels between.
    upgradeBtn->SetInteractableWithGray(combination.IsEarned(curLevel));
}

void CombinationItem::ShowPlace(CombinationCardItem& place,
                                const std::shared_ptr<Card>& card) const {
    // Hides an A-quality card that cannot reach the viewed level's star: with a highest star of 4
    // it shows where 4 is asked for and vanishes where 5 is. This is judged again for each viewed
    // level, so browsing back brings it back.
    const bool isOutgrown = card && card->GetQulity() == Quality::A &&
                            card->GetMaxStar() < cardCombination->GetRequiredStar(curLevel);
    place.SetActive(!isOutgrown);
    place.SetCard(card, card && cardCombination->Counts(*card, curLevel));
}

void CombinationItem::OnBrowseClicked(int step) {
    UpdateLevel(curLevel + step);
}

// `Raise` checks the level again, so a press on a level that is not earned changes nothing.
// Afterwards the same level is redrawn with its finished mark, and a combination that is now
// complete stays in this tab until the list is filled again.
void CombinationItem::OnLevelClicked() {
    if (!cardCombination->Raise(curLevel)) return;
    ShowAgain();
    TipMgr::Show(Localization::Format("CardCombinationPage_active_tip",
                                      fmt::format("{} {}", curLevel, cardCombination->GetName())));
}

/// The combinations in progress, those that can be raised first, or else the finished ones.
class CardCombinationPage : public UIPage {
    enum class Tab { Doing, Finished };

    void Refresh() override {
        // Selecting without notice keeps the tab handler from running twice, as it is called
        // directly on the next line.
        tabs->SelectWithoutNotify(static_cast<int>(Tab::Doing));
        OnTabChanged(Tab::Doing);
    }
    HANDLER(OnTabChanged, Tab);
    HANDLER(OnInfoClicked);

    Bound<ToggleGroup> tabs{this, "tabs"};
    Bound<RecyclingList> list{this, "list"};
};
REGISTER_COMPONENT(CardCombinationPage);

void CardCombinationPage::OnTabChanged(Tab tab) {
    // `auto` makes a copy of the list here, so filtering and sorting leave the service's own order
    // alone. The sort is stable: raisable combinations move to the front, and equals keep the
    // service's order.
    auto combinations = Game::cardCombinationMgr->CardCombinations();
    std::erase_if(combinations,
                  [tab](auto& one) { return one->IsFinished() != (tab == Tab::Finished); });
    std::ranges::stable_sort(combinations, std::greater{}, &CardCombination::GetSortOrder);
    list->Fill<CombinationItem>(combinations,
                                [](auto& item, auto& one) { item.SetCardCombination(one); });
    list->ScrollToStart();
}

void CardCombinationPage::OnInfoClicked() {
    ShowPage("CardCombinationInfoDescDialog");
}
