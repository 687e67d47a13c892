#pragma once

/// The purse that pays for talent rolls.
namespace TalentCoins {

double Held();
int PriceOfRolls(int rolls);
bool CoverRolls(int rolls);
/// False, and nothing is taken, when the coins do not cover them.
bool PayForRolls(int rolls);
/// For coins bought or paid back. They go straight into the bag and not through the reward service,
/// which on a new-world island would hold them back until the stage ends.
void Add(int coins);

/// Coins for so many rolls, sold for diamonds.
struct Offer {
    int rolls;
    int diamonds;
};
inline constexpr Offer kOffers[] = {{1, 50}, {10, 400}};
/// The offer's coins for its diamonds, which are counted at the moment of buying. False, and
/// nothing changes hands, when they do not cover it.
bool Buy(Offer offer);

}  // namespace TalentCoins
