#pragma once

#include "cards/card.h"
#include "ui/ui_page.h"

/// Lets the player pick one of some cards, for a link or a swap. Linked cards cannot be picked.
class LinkSelectDialog : public UIPage {
public:
    /// The page's data.
    struct Choice {
        CardList cards;
        std::shared_ptr<Card> curChooseCard;
        std::function<void(std::shared_ptr<Card>)> OnSelected;
    };

    void Refresh() override;

private:
    Bound<RecyclingList> list{this, "list"};
};
