#pragma once

#include <string>

/// The speeds at which a battle may be watched. The player's choice is kept for the next battle;
/// the faster speeds are earned, and skipping to the end is for VIPs.
namespace BattleSpeed {

inline constexpr int kNormal = 1;
inline constexpr int kDouble = 2;
inline constexpr int kVip = 4;

/// Why the player may not have this speed yet, as the toast says it; empty if they may.
std::string LockOf(int speed);
bool IsOpen(int speed);
/// The speed a new battle starts at: the one kept, while the player may still have it.
int Resumed();
/// Plays at that speed, and keeps it for the next battle. False when it is locked.
bool Choose(int speed);
/// Runs the rest of the battle at once, without keeping it. False when it is locked.
bool Skip();

}  // namespace BattleSpeed
