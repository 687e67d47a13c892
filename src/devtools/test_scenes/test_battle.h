#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/card_vo.h"

/// A battle of chosen captains against chosen foes, for trying out cards and skills. The player's
/// side becomes the stage team, its captains are given at the stated stars, levels and skins, and
/// the foes make a battle stage of their own. It changes the record it plays on, so the test scene
/// plays on a scratch save.
class TestBattle {
public:
    static constexpr size_t kTeamSlots = 5;

    std::vector<CardData> myCards;
    std::vector<CardData> otherCards;

    /// What is wrong with the lists, or empty when they can be fought.
    std::string Refusal() const;
    /// Builds the battle and plays it, hiding the island meanwhile. `onEnd` runs when it is over.
    /// Lists that cannot be fought change nothing: the answer is then why, and it is logged.
    std::string OnStartBattle(std::function<void()> onEnd);
};
