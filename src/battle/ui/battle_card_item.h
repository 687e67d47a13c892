#pragma once

#include "engine/layout/layout.h"

class Card;
class CardShowItem;
class ProgressBar;
class Text;

/// A card in the list beside the field. A tap sends it into the team, or calls it back.
class BattleCardItem : public Component {
public:
    void UpdateItem(std::shared_ptr<Card> shown);
    const std::shared_ptr<Card>& GetCard() const { return card; }

    void Update() override;

private:
    HANDLER(OnClicked);
    /// Wounds last only in island battles.
    bool HasFallen() const;

    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Node> inBattleGo{this, "inBattleGo"};
    Bound<Node> skillItems{this, "skillItems"};
    Bound<ProgressBar> hpGo{this, "hpGo"};
    Bound<Node> deathGO{this, "deathGO"};
    Bound<Node> linkGo{this, "linkGo"};
    std::shared_ptr<Card> card;
};
