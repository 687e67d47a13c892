#pragma once

/// What a battle is fought for. It picks the scenery, the rewards and each card's talent group.
enum class BattleFunctionType {
    None = 0,
    StageBattle = 1,
    BuildingBattle = 2,
    IslandBattle = 3,
    PvpBattle = 4,
    Replay = 5,
    FriendPk = 6,
};
