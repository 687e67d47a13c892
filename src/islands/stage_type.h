#pragma once

/// The kind of island on screen. It decides whose coins, rum and cards are in play.
enum class StageType { Normal = 0, NewWorld = 1, EventType = 2 };
