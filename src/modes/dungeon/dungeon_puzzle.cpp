/*
 * Reads the text of a dungeon level into rooms and works out what they do to the hero. Parsing
 * runs from level to room to actor, and the rules run the other way: one actor's effect makes up a
 * room's walk, and room walks make up the search for a winning order. Nothing here keeps state
 * between calls; heroes are passed by value, and an empty optional means that the hero falls or
 * that no order wins.
 */
#include "modes/dungeon/dungeon_puzzle.h"

#include <functional>
#include <set>
#include <tuple>

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "config/activity_tables.h"

namespace {

constexpr std::string_view kLockMarks[] = {"l;", ";l"};

// Cuts spaces alone, not tabs or line ends. The result is a view into `text` and lives no longer
// than it.
std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

DungeonActorType DungeonActorTypeOf(std::string_view actorId) {
    const ActivityDungeonActorCfg* row =
        ActivityDungeonActorCfgMgr::Instance().GetDataByid(std::string(actorId));
    if (!row) {
        Log::Warn("id {}: the dungeon has no such actor, and its place stays empty", actorId);
        return DungeonActorType::None;
    }
    using enum DungeonActorType;
    static const std::pair<std::string_view, DungeonActorType> kTypes[] = {
        {"key", Key}, {"equip", Equip}, {"gear", Gear}, {"enemy", Enemy}, {"trap", Trap}};
    for (const auto& [name, type] : kTypes) {
        if (row->type == name) return type;
    }
    Log::Warn("The dungeon's actor {} is of no known type {}; its place stays empty", actorId,
              row->type);
    return None;
}

DungeonRoomSpec ParseDungeonRoom(std::string_view text) {
    DungeonRoomSpec room;
    std::string rest(text);
    // The marks go before the split, or "l" would be read as an actor. "a=5;l;b=3" becomes
    // "a=5;b=3" and locks the room. They match anywhere in the text, so an actor id must not end
    // in "l" before a ";" or begin with "l" after one.
    for (const std::string_view mark : kLockMarks) {
        for (size_t at; (at = rest.find(mark)) != std::string::npos;) {
            rest.erase(at, mark.size());
            room.isLocked = true;
        }
    }
    for (const std::string_view part : SplitViews(rest, ';')) {
        // Skips what a stray or trailing ";" leaves, so an empty room has no slots.
        if (TrimSpaces(part).empty()) continue;
        const size_t equals = part.find('=');
        DungeonActorSpec actor;
        actor.id = TrimSpaces(part.substr(0, equals));
        actor.type = DungeonActorTypeOf(actor.id);
        if (actor.type == DungeonActorType::None) Log::Warn("strCfg {}", part);
        if (equals != std::string_view::npos) {
            actor.valueText = TrimSpaces(part.substr(equals + 1));
            // A number that cannot be read counts as 0, while the label still shows the text as
            // written.
            actor.value = static_cast<float>(ParseDouble(actor.valueText).value_or(0));
        }
        // Unknown actors are kept too, so that the slots after them do not move up.
        room.slots.push_back(std::move(actor));
    }
    return room;
}

// Since "-" parts the rooms, no number in a level can be negative: a trap's cost is written as a
// plain number.
std::vector<DungeonRoomSpec> ParseDungeonLevel(std::string_view text) {
    std::vector<DungeonRoomSpec> rooms;
    for (const std::string_view part : SplitViews(text, '-')) {
        rooms.push_back(ParseDungeonRoom(part));
    }
    return rooms;
}

std::optional<DungeonHero> MeetDungeonActor(DungeonHero hero, const DungeonActorSpec& actor) {
    const float value = actor.value;
    switch (actor.type) {
        case DungeonActorType::None: return hero;
        case DungeonActorType::Key: hero.hasKey = true; return hero;
        // The number is cut before it is added: 2.7 gives 2.
        case DungeonActorType::Equip: hero.score += static_cast<int>(value); return hero;
        // Counted in single precision, as the player sees the multiplier.
        case DungeonActorType::Gear:
            // Here the product is cut: 1.5 times 7 is 10.5 and leaves 10.
            hero.score = static_cast<int>(value * static_cast<float>(hero.score));
            return hero;
        case DungeonActorType::Enemy:
        case DungeonActorType::Trap: {
            // Past this test a trap costs no more than the hero has, so it cannot push the score
            // below 0.
            if (value > static_cast<float>(hero.score)) return std::nullopt;
            // The new score is cut, not the number: a trap of 2.5 leaves 21 of 24.
            const double change = actor.type == DungeonActorType::Enemy ? value : -value;
            hero.score = static_cast<int>(hero.score + change);
            return hero;
        }
    }
    return hero;
}

// Direction matters: in a room of an enemy of 12 at the far end and equipment of 5 by the door, a
// hero of 8 reaches 13 first, wins and leaves with 25. The lock is not looked at; the caller has
// to take the key.
std::optional<DungeonHero> WalkDungeonRoom(DungeonHero hero, const DungeonRoomSpec& room) {
    // From the door: the last slot is met first.
    for (auto slot = room.slots.rbegin(); slot != room.slots.rend(); ++slot) {
        const std::optional<DungeonHero> after = MeetDungeonActor(hero, *slot);
        if (!after) return std::nullopt;
        hero = *after;
    }
    return hero;
}

// Tries rooms depth first, lowest index first, and returns indices from 0. With score 6, an enemy
// of 10 in room 0 and equipment of 5 in room 1, room 0 fails, room 1 gives 11, and the order is
// {1, 0}. No rooms give an empty order, not a missing one.
std::optional<std::vector<int>> FindWinningOrder(int score,
                                                 const std::vector<DungeonRoomSpec>& rooms) {
    // One bit for each room: 3 rooms give 7. The rooms must number fewer than the bits of
    // `unsigned`.
    const unsigned all = (1u << rooms.size()) - 1;
    std::set<std::tuple<unsigned, int, bool>> tried;
    std::vector<int> order;
    const std::function<bool(unsigned, DungeonHero)> search = [&](unsigned cleared,
                                                                  DungeonHero hero) {
        if (cleared == all) return true;
        // Cleared rooms only grow along a path, so a state met again has already failed. The score
        // is part of it because the same rooms in another order can leave another score.
        if (!tried.emplace(cleared, hero.score, hero.hasKey).second) return false;
        for (int index = 0; index < static_cast<int>(rooms.size()); ++index) {
            const DungeonRoomSpec& room = rooms[index];
            if ((cleared >> index & 1) || (room.isLocked && !hero.hasKey)) continue;
            DungeonHero entering = hero;
            // The door takes the key before the walk, so a key lying in this room is kept for the
            // next door.
            if (room.isLocked) entering.hasKey = false;
            const std::optional<DungeonHero> after = WalkDungeonRoom(entering, room);
            if (!after) continue;
            order.push_back(index);
            if (search(cleared | 1u << index, *after)) return true;
            // Undone on failure only; on success the indices stay as the answer.
            order.pop_back();
        }
        return false;
    };
    if (!search(0, {score, false})) return std::nullopt;
    return order;
}
