#pragma once

/// Decides which of a card's boss and arena bonuses count.
enum class BattleType { Normal = 1, Boss = 2, PvP = 3 };
