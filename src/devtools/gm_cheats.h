#pragma once

#include <string>

/// The game master's cheats: each one change to the player's state, made through the managers that
/// own it, which save and report it in their usual way. They hold no rules of their own. The panel
/// calls them, and only in a game started for debugging.
namespace GmCheats {

/// Ten to the power of 200: more than any price of the game.
inline constexpr double kHugeAmount = 1e200;
inline constexpr int kDiamonds = 10000;
inline constexpr double kIslandCoins = 100000;

/// Into the island on screen: the player's, the new world's or the running event's.
void AddRum();
/// On an event island, between a sixth of the current milestone's target and all of it.
void AddCoin();
void AddDiamon();
void AddIslandCoin();
/// Deliberately nothing: the apples of this control were never grown.
void AddApples();

/// One more copy of every card in the collection in use; `toMaxLevel` also raises each to its cap.
void UnlockAllCard(bool toMaxLevel);
void AddAllEquips();
/// A fixed handful of every prop a tester reaches for, all into the player's own bag.
void AddAllPropTypes();
/// Every island-battle treasure once more.
void AddAllTreatrue();

void VipClicked();
void SVipClicked();
void UnlockDungeonDebug();
void UnlockOccupyDebug();
void AddPvpTokenScore();
void ResetPvpDaily();
void ImmediateEndNewWorld();
void AddEventTrickProps();

/// Sails to stage `typed` as if the island before it had been finished, paying that island's
/// reward. Text that is no whole number, or a stage without an island before it or an island of
/// its own, changes nothing: the answer is then why, and it is logged. Empty on success.
std::string JumpToStage(const std::string& typed);

void CopyUseData();
void RecoveUseData();
void ClearUseData();

}  // namespace GmCheats
