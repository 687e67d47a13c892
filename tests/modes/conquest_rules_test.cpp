/*
 * Plays small hand-written maps through the conquest rules and checks the numbers that come out:
 * growth, upgrades, capture, roads, tanks, towers, the level's end, stars, the enemy's turn and
 * the player's drag. A map's text becomes a spec, the spec a Battlefield, and fixed steps carry
 * orders given by castle number through to arrival. Most maps switch growth off, so a castle's
 * count changes by sends, arrivals and upgrades alone and can be compared exactly. Chance is
 * scripted as well: a test that fills the draws decides what the enemy rolls, and must do so
 * before it steps the field.
 */
#include <gtest/gtest.h>

#include "modes/conquest/battlefield.h"
#include "modes/conquest/level_map.h"
#include "modes/conquest/level_star.h"

using namespace conquest;

namespace {

/// A field from a map written in the levels' own words, on a level without the enemy's moves
/// unless asked, with draws that always give the lower bound.
struct Field {
    // The draw function holds this object's address, so a Field must stay where it was built: a
    // copy would go on drawing from the first one's list.
    explicit Field(std::string_view map, int level = 1, int seconds = 100, bool isBoost = false)
        : field(
              Parse(map), level, seconds, [this](float min, float) { return NextDraw(min); },
              memory, isBoost) {}

    static LevelSpec Parse(std::string_view map) {
        // A map that doesn't parse fails the test here and yields an empty spec. ASSERT can't be
        // used in a function that returns a value, so the caller runs on, and its castle numbers
        // would then point at nothing.
        std::string error;
        std::optional<LevelSpec> spec = ParseLevelMap(map, &error);
        EXPECT_TRUE(spec) << error;
        return spec.value_or(LevelSpec{});
    }

    // Scripted draws are handed out in order, whatever range was asked for, and then the lower
    // bound takes over. A script must therefore follow the exact order in which the rules draw.
    float NextDraw(float min) {
        if (draws.empty()) return min;
        const float value = draws.front();
        draws.erase(draws.begin());
        return value;
    }

    // Time is rounded to whole steps: at 0.016 s a step, 1.3 s is 81.25 steps, so 81 are played,
    // or 1.296 s. Checks close to a deadline have to leave room for this.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Battlefield::kStep + 0.5f); ++i) {
            field.Step(Battlefield::kStep);
        }
    }

    // Castles are numbered in the order of the map, and waypoints take no number.
    const Castle& operator[](int i) const { return field.Castles()[i]; }
    int ActiveTanks() const {
        return static_cast<int>(std::ranges::count_if(field.Tanks(), &Tank::isActive));
    }

    // The battlefield is built from the memory and may draw through the list, so both stand above
    // it: members are built in the order of their declaration.
    EnemyMemory memory;
    std::vector<float> draws;
    Battlefield field;
};

// Ours, a neutral one and an enemy's in a row, 400 units apart. The way from a to c leads through
// b, so c is out of reach until b is ours.
constexpr std::string_view kLine = R"(<Level>
  <Castle name="a" at="-400 0" owner="our" troops="10" grows="false" roads="b"/>
  <Castle name="b" at="0 0" troops="3" grows="false" roads="c"/>
  <Castle name="c" at="400 0" owner="enemy" troops="2" grows="false"/>
</Level>)";

}  // namespace

// A road may name a place that comes later in the text, as a names w and w names b. What b leaves
// out shows the defaults: no owner, and troops that grow.
TEST(ConquestMap, ReadsCastlesAndRoadsAndRefusesBrokenOnes) {
    const LevelSpec spec = Field::Parse(R"(<Level>
      <Castle name="a" at="-10 5" owner="our" level="3" troops="7" kind="tower" tank="heavy"
              grows="false" roads="w"/>
      <Waypoint name="w" at="0 0" roads="b"/>
      <Castle name="b" at="10 5"/>
    </Level>)");
    ASSERT_EQ(spec.castles.size(), 2u);
    const CastleSpec& a = spec.castles[0];
    EXPECT_EQ(a.ownState, OwnState::Our);
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(a.count, 7);
    EXPECT_EQ(a.buildType, BuildType::Tower);
    EXPECT_EQ(a.tankType, TankType::Type2);
    EXPECT_FALSE(a.isAutoCreateTank);
    EXPECT_EQ(spec.castles[1].ownState, OwnState::None);
    EXPECT_TRUE(spec.castles[1].isAutoCreateTank);

    // Each map breaks one rule: a road to an unknown name, a position with one coordinate, an
    // unknown owner, a level above 5, a name shared by a castle and a waypoint, an unknown
    // element. A refusal must also say why.
    for (const char* broken : {
             R"(<Level><Castle name="a" at="0 0" roads="nowhere"/></Level>)",
             R"(<Level><Castle name="a" at="0"/></Level>)",
             R"(<Level><Castle name="a" at="0 0" owner="pirates"/></Level>)",
             R"(<Level><Castle name="a" at="0 0" level="6"/></Level>)",
             R"(<Level><Castle name="a" at="0 0"/><Waypoint name="a" at="1 1"/></Level>)",
             R"(<Level><Tree name="a" at="0 0"/></Level>)",
         }) {
        std::string error;
        EXPECT_FALSE(ParseLevelMap(broken, &error)) << broken;
        EXPECT_FALSE(error.empty());
    }
}

// Both castles are of level 1, which holds 10. The first climbs to that from 0 and the second
// sinks to it from 14, one troop at a time. Growth switched off doesn't stop the loss.
TEST(ConquestCastle, GrowsToItsCapacityAndLosesWhatLiesAbove) {
    Field field(R"(<Level><Castle name="a" at="0 0" owner="our"/>
                   <Castle name="b" at="0 0" owner="our" troops="14" grows="false"/></Level>)");
    field.Seconds(1.3f);
    EXPECT_EQ(field[0].count, 1);
    EXPECT_EQ(field[1].count, 13);
    field.Seconds(20);
    EXPECT_EQ(field[0].count, 10);
    EXPECT_EQ(field[1].count, 10);

    // The boost doubles the player's growth, not anyone else's.
    Field boosted(R"(<Level><Castle name="a" at="0 0" owner="our"/>
                     <Castle name="b" at="0 0" owner="enemy"/></Level>)",
                  1, 100, true);
    boosted.Seconds(2.6f);
    EXPECT_EQ(boosted[0].count, 4);
    EXPECT_EQ(boosted[1].count, 2);
}

// An upgrade from level 1 costs 5 troops, taken at once, while the level itself comes about three
// seconds later. The tap at 11 is too late for the one at 10 but counts as the first of a new
// pair, so 11.5 completes it.
TEST(ConquestCastle, UpgradesOnADoubleTapWithTheTroopsToPay) {
    Field field(R"(<Level><Castle name="a" at="0 0" owner="our" troops="5" grows="false"/>
                   <Castle name="b" at="0 0" owner="our" troops="4" grows="false"/>
                   <Castle name="c" at="0 0" owner="our" level="5" troops="50"/>
                   <Castle name="d" at="0 0" troops="9"/></Level>)");
    Battlefield& f = field.field;
    EXPECT_FALSE(f.TapCastle(0, 10));
    EXPECT_FALSE(f.TapCastle(0, 11));  // too slow
    EXPECT_TRUE(f.TapCastle(0, 11.5));
    EXPECT_EQ(field[0].count, 0);
    EXPECT_TRUE(field[0].isUpgrading);
    // Quick enough taps, each refused for another reason: 4 troops can't pay 5, level 5 is the
    // highest, and the last castle isn't ours.
    for (int castle : {1, 2, 3}) {
        f.TapCastle(castle, 10);
        EXPECT_FALSE(f.TapCastle(castle, 10.2)) << castle;
    }
    // 2.9 s is 181 steps, or 2.896 s, just short of the upgrade's end; the next 0.2 s carries it
    // past three seconds.
    field.Seconds(2.9f);
    EXPECT_EQ(field[0].level, 1);
    field.Seconds(0.2f);
    EXPECT_EQ(field[0].level, 2);
    EXPECT_FALSE(field[0].isUpgrading);
}

// Troops leave the count when the order is given, so 10 less 5 shows before a step is played. At
// the neutral castle 3 less 4 falls below nothing: it changes hands with 1 troop, and the fifth
// tank makes 2.
TEST(ConquestCastle, IsTakenWhenItsTroopsFallBelowNothing) {
    Field field(kLine);
    Battlefield& f = field.field;
    f.TrySendOutTank(0, 1, 5);
    EXPECT_EQ(field[0].count, 5);
    field.Seconds(3);
    // Three tanks bring the neutral castle to 0, the fourth takes it, the fifth joins it.
    EXPECT_EQ(field[1].ownState, OwnState::Our);
    EXPECT_EQ(field[1].count, 2);
    EXPECT_EQ(field[1].level, 1);

    // An enemy castle of 2 falls to the third tank; its running upgrade is lost.
    Field enemy(R"(<Level><Castle name="a" at="0 0" owner="our" troops="3" grows="false" roads="b"/>
                   <Castle name="b" at="200 0" owner="enemy" troops="7" grows="false"/>
                   </Level>)");
    // The upgrade takes 5 of the 7 troops. The check comes after two seconds, before the upgrade
    // could have ended by itself, so a cleared flag and level 1 show that the capture stopped it.
    enemy.field.Upgrade(1);
    EXPECT_TRUE(enemy[1].isUpgrading);
    EXPECT_EQ(enemy[1].count, 2);
    enemy.field.TrySendOutTank(0, 1, 3);
    enemy.Seconds(2);
    EXPECT_EQ(enemy[1].ownState, OwnState::Our);
    EXPECT_EQ(enemy[1].count, 1);
    EXPECT_EQ(enemy[1].level, 1);
    EXPECT_FALSE(enemy[1].isUpgrading);
}

// A route is looked up between castle centres and is empty when there is none. The neutral b
// blocks the way from a to c, and a send without a route must leave the troops at home.
TEST(ConquestRoads, RefuseToCrossAnotherOwnersCastleAndPassOwnCentres) {
    Field field(kLine);
    Battlefield& f = field.field;
    EXPECT_FALSE(f.GetPath(field[0].point, field[2].point));
    f.TrySendOutTank(0, 2, -1);
    EXPECT_EQ(field[0].count, 10) << "no road, so no troops are taken";

    Field own(R"(<Level><Castle name="a" at="-400 0" owner="our" roads="b"/>
                 <Castle name="b" at="0 100" owner="our" roads="c"/>
                 <Castle name="c" at="400 0" owner="enemy"/></Level>)");
    const auto path = own.field.GetPath(own[0].point, own[2].point);
    ASSERT_TRUE(path);
    // Out of a's middle, in by b's lower-left gate, through b's middle and on into c's middle.
    const std::vector<Vec2> expected{
        {-400, 0}, Vec2{0, 100} + Rules::DownLeftGate, {0, 100}, {400, 0}};
    EXPECT_EQ(*path, expected);
}

// Roads run both ways: b names only c, yet finds a through w2. The search ends at the first castle
// it meets, so c, which lies behind b, is no neighbour of a. The order counts too, as whole lists
// are compared.
TEST(ConquestRoads, FindNeighboursOverWaypointsWithoutLoopingOrCountingItself) {
    // a's bent road comes back to a, and the waypoints w1, w2 and w3 form a ring.
    Field field(R"(<Level>
      <Castle name="a" at="0 0" owner="enemy" roads="w1 w3"/>
      <Waypoint name="w1" at="100 0" roads="w2"/>
      <Waypoint name="w2" at="100 100" roads="w3 b"/>
      <Waypoint name="w3" at="0 100" roads="w1"/>
      <Castle name="b" at="200 200" roads="c"/>
      <Castle name="c" at="300 300"/>
    </Level>)");
    EXPECT_EQ(field[0].connectedCastles, std::vector<int>{1});
    EXPECT_EQ(field[1].connectedCastles, (std::vector<int>{2, 0}));
}

// Seven tanks make rows of 3, 3 and 1. The lanes lie 20 units apart around the road, at -20, 0 and
// 20, and are sorted first because which tank takes which lane is left open.
TEST(ConquestTanks, LeaveInRowsOfThreeInThreeLanes) {
    Field field(R"(<Level><Castle name="a" at="0 0" owner="our" troops="7" grows="false" roads="b"/>
                   <Castle name="b" at="1000 0" owner="enemy" troops="30" grows="false"/></Level>)");
    Battlefield& f = field.field;
    f.TrySendOutTank(0, 1, 7);
    f.Step(Battlefield::kStep);
    ASSERT_EQ(field.ActiveTanks(), 3);
    std::vector<float> lanes;
    for (const Tank& t : f.Tanks()) lanes.push_back(t.position.y);
    std::ranges::sort(lanes);
    for (int lane = 0; lane < 3; ++lane) EXPECT_NEAR(lanes[lane], (lane - 1) * 20.0f, 0.001f);
    EXPECT_EQ(f.myCount, 7) << "tanks waiting to leave count too";
    // The next row leaves 30 units of road later.
    field.Seconds(30 / Rules::TankSpeed - 0.02f);
    // Still three tanks a moment before the second row is due and six a moment after it, which
    // pins the gap between rows from both sides.
    EXPECT_EQ(field.ActiveTanks(), 3);
    field.Seconds(0.02f);
    EXPECT_EQ(field.ActiveTanks(), 6);
    field.Seconds(0.15f);
    EXPECT_EQ(field.ActiveTanks(), 7);
}

// Our column drives along y = 0 with lanes 20 units to each side, so its upper lane shares y = 20
// with the enemy's own road. Position can't tell the tanks apart there: the tower has to go by the
// owner.
TEST(ConquestTowers, ShootTheFirstHostileTankOnceASecondAndSpareAnUnrelatedOne) {
    Field field(R"(<Level>
      <Castle name="tower" at="0 60" owner="enemy" kind="tower" troops="50" grows="false"/>
      <Castle name="a" at="-300 0" owner="our" troops="40" grows="false" roads="b"/>
      <Castle name="b" at="300 0" owner="enemy" troops="50" grows="false"/>
      <Castle name="c" at="-300 20" owner="enemy" troops="1" grows="false" roads="d"/>
      <Castle name="d" at="300 20" owner="enemy" troops="1" grows="false"/>
    </Level>)");
    Battlefield& f = field.field;
    // A friendly tank drives in first, then two hostile ones.
    f.TrySendOutTank(3, 4, 1);
    field.Seconds(0.2f);
    f.TrySendOutTank(1, 2, 12);
    int shots = 0;
    int destroyed = 0;
    // Events are taken after each of the 250 steps, which make 4 s, so a shot is counted once.
    for (int step = 0; step < 250; ++step) {
        f.Step(Battlefield::kStep);
        for (const FieldEvent& e : f.TakeEvents()) {
            shots += e.kind == FieldEvent::ShotFired;
            destroyed += e.kind == FieldEvent::TankDestroyed;
        }
    }
    // Four seconds of road: the tower fires once a second, at our column alone.
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 4);
    EXPECT_GE(destroyed, 1);
    EXPECT_EQ(field[4].count, 2) << "the enemy's own tank came through";
}

// The road from a to c opens when b falls, so the second pair of orders has to wait for the
// capture. Of the six tanks sent against c's 2 troops, the third takes it.
TEST(ConquestLevel, IsWonOnceTheLastEnemyIsGoneAndThenNeverFails) {
    Field field(kLine, 1, 9);
    Battlefield& f = field.field;
    f.TrySendOutTank(0, 1, 5);
    field.Seconds(2.5f);
    f.TrySendOutTank(1, 2, 2);
    f.TrySendOutTank(0, 2, 4);
    EXPECT_EQ(f.outcome, Battlefield::Outcome::Playing);
    field.Seconds(0.2f);
    EXPECT_EQ(f.otherCount, 2) << "the enemy holds out while its castle stands";
    field.Seconds(4.5f);
    EXPECT_TRUE(f.isFinished);
    EXPECT_EQ(f.outcome, Battlefield::Outcome::Won);
    // The clock runs on past its end without failing the won level.
    field.Seconds(3);
    // 10.2 s have been played on a clock of 9. A won field goes on playing, so the end of the
    // clock must look at the outcome before it fails the level.
    EXPECT_TRUE(f.isPlaying);
    EXPECT_LT(f.leftTime, 1);
    EXPECT_EQ(f.outcome, Battlefield::Outcome::Won);
}

TEST(ConquestLevel, FailsByTheClockOrWhenNothingIsLeft) {
    // 60 seconds on the clock last 3751 steps of 0.016 s.
    Field slow(kLine, 1, 60);
    // The loop plays 3750 steps, which is 60 s on paper, and the level still runs; the single step
    // after it ends the time.
    for (int step = 1; step < 3751; ++step) slow.field.Step(Battlefield::kStep);
    EXPECT_TRUE(slow.field.isPlaying);
    slow.field.Step(Battlefield::kStep);
    EXPECT_EQ(slow.field.outcome, Battlefield::Outcome::TimeOver);

    // The last castle is lost, but a tank on the road keeps the player alive until it arrives.
    Field lost(R"(<Level>
      <Castle name="a" at="0 0" owner="our" troops="1" grows="false" roads="b c"/>
      <Castle name="b" at="300 0" owner="enemy" troops="5" grows="false"/>
      <Castle name="c" at="-1500 0" owner="enemy" troops="9" grows="false"/></Level>)");
    // The lone troop leaves for c, 1500 units away, so a stands empty and the first of b's three
    // tanks takes it. At level 1 the enemy makes no moves of its own, so the test gives b's order
    // for it.
    lost.field.TrySendOutTank(0, 2, 1);
    lost.field.TrySendOutTank(1, 0, 3);
    lost.Seconds(2);
    EXPECT_EQ(lost[0].ownState, OwnState::Enermy);
    EXPECT_EQ(lost.field.outcome, Battlefield::Outcome::Playing);
    lost.Seconds(6);
    EXPECT_EQ(lost.field.outcome, Battlefield::Outcome::AllDying);
}

// A goal is a type and its numbers joined by dashes, and goals are parted by semicolons: 3-2-4
// asks for two castles of level 4 or more.
TEST(ConquestStars, ReadTheirGoalsAndJudgeTheResult) {
    const std::vector<LevelStar> stars = LevelStar::FromCfg("1-90;2;3-2-4");
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_EQ(stars[0].type, LevelStar::StarType::LimitedTime);
    EXPECT_EQ(stars[0].time, 90);
    EXPECT_EQ(stars[1].type, LevelStar::StarType::OccupyAll);
    EXPECT_EQ(stars[2].lvCount, 2);
    EXPECT_EQ(stars[2].lv, 4);
    EXPECT_EQ(LevelStar("3-2").lv, 2) << "a level goal without a level asks for 2";

    Field field(R"(<Level><Castle name="a" at="0 0" owner="our" level="4"/>
                   <Castle name="b" at="0 0" owner="our" level="2"/>
                   <Castle name="c" at="0 0" owner="none"/></Level>)",
                1, 100);
    field.field.leftTime = 15;  // 85 seconds used
    field.field.beOccupiedCount = 1;
    // The time goal is strict: 85 seconds used meet 90 but not 85. The neutral castle spoils goal
    // 2. Levels 4 and 2 give two castles of level 2 or more, but only one of level 4. One castle
    // lost is within 4-1 and over 4-0. The unknown type 9 isn't met.
    const struct {
        const char* goal;
        bool isMet;
    } cases[] = {{"1-90", true},   {"1-85", false}, {"2", false},   {"3-2-2", true},
                 {"3-2-4", false}, {"4-1", true},   {"4-0", false}, {"9-1", false}};
    for (const auto& [goal, isMet] : cases) {
        EXPECT_EQ(LevelStar(goal).IsComplete(field.field), isMet) << goal;
    }
}

// The sending castles are of level 2 because 20 troops at level 1 would lie above the capacity of
// 10 and drain away, which would spoil the counts.
TEST(ConquestEnemy, DecidesOneSendATurnAndNeverReinforcesOnItsFirst) {
    // Two enemy castles face one of ours; each would attack it.
    Field field(R"(<Level>
      <Castle name="e1" at="-200 0" owner="enemy" level="2" troops="20" grows="false" roads="a"/>
      <Castle name="e2" at="200 0" owner="enemy" level="2" troops="20" grows="false" roads="a"/>
      <Castle name="a" at="0 300" owner="our" troops="1" grows="false"/>
    </Level>)",
                3);
    // e1 sees only a foe: no raid (0.5), then attack: 1 x 1 < 20, a share of 0.7.
    field.draws = {0.5f, 1, 0.7f};
    // 126 steps, or 2.016 s, take in the enemy's first turn. A share of 0.7 of 20 troops is 14,
    // which leaves 6. The turn also writes the castle counts of both sides into the memory.
    field.Seconds(2.01f);
    EXPECT_EQ(field[0].count, 6);
    EXPECT_EQ(field[1].count, 20) << "one castle sends in a turn";
    EXPECT_EQ(field.memory.enermyCastleCount, 2);
    EXPECT_EQ(field.memory.ourCastleCount, 1);

    // A castle behind the front, on the first turn: 0/0 passes no draw.
    Field rear(R"(<Level>
      <Castle name="e1" at="-400 0" owner="enemy" level="2" troops="20" grows="false" roads="e2"/>
      <Castle name="e2" at="0 0" owner="enemy" troops="2" grows="false" roads="a"/>
      <Castle name="a" at="400 0" owner="our" troops="30" grows="false"/>
    </Level>)",
               3);
    rear.draws = {0.5f, 0.99f, 0.99f};
    rear.Seconds(2.01f);
    // The one neighbour of e1 belongs to its own side, so the only send open to it is a
    // reinforcement, and all 20 staying at home shows that none was made.
    EXPECT_EQ(rear[0].count, 20);
}

// TryAdd is told whether the finger leaves the castle or touches it, and Release answers with the
// castles gathered. Each of them sends half its troops, 5 of 10 and 3 of 6; those from a pass
// through our own b.
TEST(ConquestDrag, GathersOwnCastlesAndSendsThemToWhereTheFingerLifts) {
    Field field(R"(<Level>
      <Castle name="a" at="-300 0" owner="our" troops="10" grows="false" roads="b"/>
      <Castle name="b" at="0 0" owner="our" troops="6" grows="false" roads="c"/>
      <Castle name="c" at="300 0" owner="enemy" troops="30" grows="false"/>
    </Level>)");
    Battlefield& f = field.field;
    DragSelection drag;
    drag.TryAdd(f, 2, false);
    EXPECT_TRUE(drag.Selected().empty()) << "a drag starts on an own castle";
    drag.TryAdd(f, 1, true);
    EXPECT_TRUE(drag.Selected().empty()) << "leaving a castle joins only a drag in progress";

    drag.TryAdd(f, 0, false);
    // Leaving the castle where the drag began must not add it a second time, or it would send
    // twice.
    drag.TryAdd(f, 0, true);
    drag.TryAdd(f, 1, true);
    drag.SetOver(2);
    EXPECT_EQ(drag.Release(f), (std::vector<int>{0, 1}));
    EXPECT_EQ(field[0].count, 5);
    EXPECT_EQ(field[1].count, 3);
    EXPECT_TRUE(drag.Selected().empty());

    // Lifted over nothing, or over the castle itself: nothing is sent.
    drag.TryAdd(f, 0, false);
    // The target set for the earlier drag is gone, so a new drag without a target gives no list.
    EXPECT_FALSE(drag.Release(f));
    drag.TryAdd(f, 0, false);
    drag.SetOver(0);
    // A list comes back even though no troops leave, so a result from Release doesn't prove that
    // something was sent.
    EXPECT_EQ(drag.Release(f), std::vector<int>{0});
    EXPECT_EQ(field[0].count, 5);
}

// The selection remembers castle numbers, and an owner can change while the finger moves. Release
// must therefore look at the owner again, or the player would command the enemy's troops.
TEST(ConquestDrag, SendsNothingFromACastleTakenWhileTheFingerMoved) {
    Field field(R"(<Level>
      <Castle name="a" at="0 0" owner="our" grows="false" roads="b"/>
      <Castle name="b" at="200 0" owner="enemy" troops="5" grows="false"/>
    </Level>)");
    DragSelection drag;
    drag.TryAdd(field.field, 0, false);
    // The castle is empty, so the first tank takes it with 1 troop and the second makes 2.
    field.field.TrySendOutTank(1, 0, 2);
    field.Seconds(1.5f);
    ASSERT_EQ(field[0].ownState, OwnState::Enermy);
    drag.SetOver(1);
    EXPECT_EQ(drag.Release(field.field), std::vector<int>{0});
    EXPECT_EQ(field[0].count, 2);
    // Tanks sent by mistake would belong to the castle's new owner, so that owner's troops are the
    // ones to look for on the way to b.
    EXPECT_EQ(field.field.IncomingTroops(1, OwnState::Enermy), 0);
}
