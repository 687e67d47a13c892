/*
 * Declares the confirmation page and the data its opener must fill in.
 */
#pragma once

#include "ui/ui_page.h"

class Building;
class Card;
class CardItem;

/// Asks before a captain leaves one building for another.
class BuildingPromptDialog : public UIPage {
public:
    /// The page's data.
    struct Move {
        // Null makes the page close itself on refresh; with a card set, both buildings must be set
        // too.
        std::shared_ptr<Card> card;
        std::shared_ptr<Building> from;
        std::shared_ptr<Building> to;
        // May be empty; confirming then just closes the page.
        std::function<void()> onConfirmed;
    };

    void Refresh() override;

private:
    HANDLER(OnConfirmClicked);

    Bound<CardItem> cardItem{this, "cardItem"};
    Bound<Image> imgIcon1{this, "imgIcon1"};
    Bound<Image> imgIcon2{this, "imgIcon2"};
    Bound<Text> textName1{this, "textName1"};
    Bound<Text> textName2{this, "textName2"};
};
