#pragma once

#include "cards/card.h"
#include "ui/ui_page.h"

class Dropdown;
class GuideArrow;
class RecyclingList;

/// The collection: the cards owned, best first, and below them those still to be won.
/// It filters by country or by manager type, never by both. Only the cards in view have cells.
class CardsListPage : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

    /// The owned cards that the filter lets through, in the order shown.
    const CardList& GetAllShowCards() const { return shownCards; }
    void ShowGuideArrow(const std::string& guideType);

private:
    HANDLER(OnCardFilterValueChanged, Contry);
    HANDLER(OnTabChanged, ManagerType);
    HANDLER(OnExchangeClicked);
    HANDLER(OnSwapClicked);
    HANDLER(OnCloseClicked);

    void SetFilter(Contry contry, ManagerType type);
    void ShowCards();
    void ShowRum();

    Bound<RecyclingList> cardList{this, "cardList"};
    Bound<Node> midTitleGo{this, "lockedTitle"};
    Bound<Node> emptyGo{this, "noneOwned"};
    Bound<Text> cardCountText{this, "cardCountText"};
    Bound<Text> rumText{this, "rumText"};
    Bound<Dropdown> cardFilterDropdown{this, "cardFilterDropdown"};
    Bound<ToggleGroup> typeTabs{this, "typeTabs"};
    Bound<Node> exchangeBtnGo{this, "exchangeBtn"};
    Bound<Node> swapBtnGo{this, "swapBtn"};
    Bound<GuideArrow> guideArrow{this, "guideArrow"};

    Contry contryFilter = Contry::None;
    ManagerType typeFilter = ManagerType::None;
    CardList shownCards;
    Subscriptions events;
};
