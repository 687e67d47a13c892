#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The arithmetic of the dungeon's rooms, shared by the scene that plays a level and by whatever
/// needs to know whether a level can be won.
///
/// A level's text lists its rooms separated by "-". A room lists its actors separated by ";", the
/// one at the far end first, and holds the mark "l;" or ";l" when it is locked. An actor is an id
/// of the actor table, with "=" and a number for anything but a key.

enum class DungeonActorType { None, Key, Equip, Gear, Enemy, Trap };

struct DungeonActorSpec {
    std::string id;
    DungeonActorType type = DungeonActorType::None;
    /// The number as the game counts it, in single precision.
    float value = 0;
    /// The number as the level's text writes it, which the label shows.
    std::string valueText;
};

struct DungeonRoomSpec {
    bool isLocked = false;
    /// In the room's slot order: the far end first.
    std::vector<DungeonActorSpec> slots;
};

/// The hero as the rooms leave them.
struct DungeonHero {
    int score = 0;
    bool hasKey = false;

    bool operator==(const DungeonHero&) const = default;
};

/// The type of an actor's table row; None, with a warning, for an id that the table lacks or a
/// type that the game does not know. Such a slot stays empty.
DungeonActorType DungeonActorTypeOf(std::string_view actorId);
DungeonRoomSpec ParseDungeonRoom(std::string_view text);
std::vector<DungeonRoomSpec> ParseDungeonLevel(std::string_view text);

/// The hero after meeting one actor, or nothing when the hero falls. Equal numbers go to the hero:
/// an enemy of the hero's own score is beaten, and a trap of it leaves 0.
std::optional<DungeonHero> MeetDungeonActor(DungeonHero hero, const DungeonActorSpec& actor);
/// The hero after walking a whole room from its door, or nothing when the hero falls in it.
std::optional<DungeonHero> WalkDungeonRoom(DungeonHero hero, const DungeonRoomSpec& room);
/// An order of rooms that clears the level, or nothing when none does.
std::optional<std::vector<int>> FindWinningOrder(int score,
                                                 const std::vector<DungeonRoomSpec>& rooms);
