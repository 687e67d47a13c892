#pragma once

class Card;

/// Takes a card back to level 1 for diamonds. All its rum comes back and its equipment comes off.
namespace LevelReset {

bool IsOffered(const Card& card);
/// In diamonds. It rises with every reset made on the same day.
int Price();
double Refund(const Card& card);
/// False when the diamonds do not cover the price.
bool Buy(Card& card);

}  // namespace LevelReset
