#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"

/// A card's looks side by side: its default one and its open skins.
class SkinTabItem : public Component {
public:
    void ShowCard(std::shared_ptr<Card> shown);
    void UpdateItem();
    void OnCreate() override;

private:
    std::shared_ptr<Card> card;
};
