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

}  // namespace TalentCoins
