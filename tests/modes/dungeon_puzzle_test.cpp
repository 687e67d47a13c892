#include "modes/dungeon/dungeon_puzzle.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "config/activity_tables.h"

namespace {

struct Puzzle : testing::Test {
    void SetUp() override {
        auto& actors = ActivityDungeonActorCfgMgr::Instance();
        actors.Clear();
        for (const auto& [id, type] : {std::pair{"k", "key"},
                                       {"sw", "equip"},
                                       {"po", "gear"},
                                       {"rat", "enemy"},
                                       {"keg", "trap"},
                                       {"odd", "dance"}}) {
            actors.Add({.id = id, .type = type});
        }
    }
    void TearDown() override { Log::TakeErrors(); }

    static std::optional<DungeonHero> Walk(int score, const char* room) {
        return WalkDungeonRoom({score, false}, ParseDungeonRoom(room));
    }
};

}  // namespace

TEST_F(Puzzle, EachActorChangesTheScoreAsTheRoomsCount) {
    struct Case {
        int score;
        const char* room;
        std::optional<int> after;
    } cases[] = {
        {10, "rat=10", 20},  // an equal foe is beaten, and adds its number
        {10, "rat=11", std::nullopt},
        {7, "po=1.5", 10},   // 10.5, cut
        {10, "po=2.3", 23},  // counted in single precision
        {5, "sw=2.9", 7},
        {4, "keg=4", 0},
        {3, "keg=4", std::nullopt},
        // A fractional number is taken off, and then the score is cut; a foe's adds alike.
        {24, "keg=2.5", 21},
        {24, "rat=2.5", 26},
        // Met from the door: the last slot first.
        {5, "rat=9;sw=4", 18},
        {5, "sw=4;rat=9", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto hero = Walk(c.score, c.room);
        EXPECT_EQ(hero ? std::optional(hero->score) : std::nullopt, c.after) << c.room;
    }
}

TEST_F(Puzzle, LockMarksAnywhereLockTheRoomAndUnknownActorsAreEmptyPlaces) {
    for (const char* text : {"l;k;sw=2", "k;sw=2;l", "k;l;sw=2"}) {
        const DungeonRoomSpec room = ParseDungeonRoom(text);
        EXPECT_TRUE(room.isLocked) << text;
        ASSERT_EQ(room.slots.size(), 2u) << text;
        EXPECT_EQ(room.slots[0].type, DungeonActorType::Key);
        EXPECT_EQ(room.slots[1].valueText, "2");
    }
    EXPECT_FALSE(ParseDungeonRoom("k;sw=2").isLocked);
    // Neither a missing row nor a strange type stops the room: the hero walks past.
    EXPECT_EQ(Walk(5, "ghost=3;odd=4;sw=1")->score, 6);
}

TEST_F(Puzzle, TheSolverFindsTheOrderAndKnowsWhenThereIsNone) {
    const auto rooms = [](const char* level) { return ParseDungeonLevel(level); };
    EXPECT_EQ(FindWinningOrder(4, rooms("rat=6-sw=3")), (std::vector<int>{1, 0}));
    EXPECT_EQ(FindWinningOrder(3, rooms("rat=12-sw=4-po=2")), (std::vector<int>{1, 2, 0}));
    // The key is used up at the door; one key opens one room.
    EXPECT_EQ(FindWinningOrder(5, rooms("k;sw=5-l;rat=8")), (std::vector<int>{0, 1}));
    EXPECT_FALSE(FindWinningOrder(5, rooms("k-l;sw=1-l;sw=1")));
    EXPECT_FALSE(FindWinningOrder(3, rooms("sw=3-rat=9")));
}
