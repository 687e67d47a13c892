#pragma once

#include "devtools/test_scenes/test_battle.h"
#include "ui/ui_page.h"

/// The battle test scene: five rows for the player's captains, five for the foes, each a card id,
/// star, level and skin, and a button that fights them. A star that the card cannot have is
/// brought into its range as it is typed, with a word on what became of it.
class TestBattlePage : public UIPage {
public:
    void OnCreate() override;

    HANDLER(OnStartBattle);
    /// Brings the row's star into its card's range as soon as either is typed, and says so.
    HANDLER(OnStarTyped, Node*);

private:
    std::vector<CardData> Read(const char* side) const;
    void Write(const char* side, const std::vector<CardData>& cards);

    Bound<Node> btnGo{this, "btnGo"};
    TestBattle battle;
};
