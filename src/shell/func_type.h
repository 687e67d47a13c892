#pragma once

#include "base/enum_names.h"

/// The functions of the game that open one after the other as the player sails on. A member's name
/// is also its icon and its one-time marker in the save record.
NAMED_ENUM(FuncType, Shop, Card, Game, CaptainRoom, Battle, Trade, NewWorld, CardLinks, SignIn, Bag,
           Midas, BattleEscape, BattlePvP, Friends, CardSkin);

/// The stages on which the functions of the captain's room open.
struct CaptainRoomFuncUnLockLevel {
    static constexpr int Bag = 0;
    static constexpr int Friend = 0;
    static constexpr int Midas = 4;
    static constexpr int SignIn = 5;
    static constexpr int CardLinks = 7;
    static constexpr int Trade = 9;
    static constexpr int NewWorld = 15;
};
