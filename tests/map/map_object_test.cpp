/*
 * Taps and plays map objects made from their prefabs: a fisherman, a sheep and a pair of
 * pedestrians. Make puts a prefab into the world, and Tap calls the click handler directly,
 * without pointer input or a collider hit. Outcomes that may vary from run to run are checked
 * against ranges rather than exact values.
 */
#include "engine/animation/skeleton.h"
#include "engine/scene/scene.h"
#include "map/input/platform_click.h"
#include "map/objects/pedestrian_mgr.h"
#include "shell/res_mgr.h"
#include "support/game_test.h"

namespace {

class MapObjectTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    static Node* Make(const char* res) {
        return ResMgr::GetMapObject(res).Instantiate(Scene::World());
    }
    static void Tap(const Node* collider) { collider->Get<PlatformClick>()->OnTouchClicked({}); }
};

TEST_F(MapObjectTest, TheFishermanHasOneDiamondAndOtherwiseTalks) {
    const Node* fisherman = Make("FishingCay")->Find("fisherman");
    const Node* bubble = fisherman->Parent()->Find("dialog");
    const int diamonds = Game::user->AdCounter();
    for (int tap = 0; tap < 60; ++tap) Tap(fisherman);
    EXPECT_EQ(Game::user->AdCounter(), diamonds + 1);

    Play(3);
    // The bubble stays for about 4 seconds. This tap comes 3 seconds after the last of the sixty,
    // so a hide timer left from that one would close the bubble about 1 second from now.
    Tap(fisherman);
    Play(3.9);
    EXPECT_TRUE(bubble->IsActiveSelf());
    Play(0.5);
    EXPECT_FALSE(bubble->IsActiveSelf());
}

TEST_F(MapObjectTest, ATapPutsOffTheFishermansNextCatch) {
    const Node* fisherman = Make("FishingCay")->Find("fisherman");
    const Skeleton* figure = fisherman->Parent()->GetInChildren<Skeleton>();
    const auto line = [&] { return figure->JointPosition("line"); };
    constexpr double kCatchSeconds = 3.6;
    constexpr double kLineUpSeconds = 2.2;

    Play(kCatchSeconds + 0.1);  // The first catch begins with the cay.
    const Vec2 atRest = line();
    Tap(fisherman);
    Play(kLineUpSeconds);
    // How far the line has moved from rest when it is up; half of this later serves as the
    // threshold for spotting a catch.
    const float lineUp = (line() - atRest).Length();
    ASSERT_GT(lineUp, 0);
    Play(kCatchSeconds - kLineUpSeconds + 0.1);

    // From now to the moment when the line of the next catch is up; then that catch ends.
    const auto secondsToLineUp = [&] {
        double seconds = 0;
        PlayUntil([&] {
            seconds += Scene::kFrameSeconds;
            return (line() - atRest).Length() > lineUp / 2;
        });
        // Plays past the end of the catch just spotted, so the next call does not find the same
        // raised line.
        Play(kCatchSeconds);
        return seconds;
    };
    Tap(fisherman);
    const double lineRises = secondsToLineUp();

    // Every catch plans the next one. A tap just after a catch begins another, whose plan
    // replaces the first.
    for (int round = 0; round < 6; ++round) {
        secondsToLineUp();
        Tap(fisherman);
        Play(kCatchSeconds);
        // Gives the time from the start of the tapped catch to the start of the next. If the line
        // came up 7 seconds after the tapped catch and takes 1 second to rise, that is 3.6 + 7 - 1
        // = 9.6 seconds.
        const double seconds = kCatchSeconds + secondsToLineUp() - lineRises;
        EXPECT_GE(seconds, 8 - 0.1) << "round " << round;
        EXPECT_LE(seconds, 13 + 0.1) << "round " << round;
    }
}

TEST_F(MapObjectTest, ASheepBurstsAfterFiveToSevenTaps) {
    // The handle turns empty once the sheep is destroyed, which ends the loop with the bursting
    // tap counted. The limit of 10 stops a sheep that does not burst.
    const Handle<Node> sheep = Make("PastureCay")->Find("sheep");
    int taps = 0;
    for (; sheep && taps < 10; ++taps) {
        Tap(sheep.Get());
        Play(1);
    }
    EXPECT_GE(taps, 5);
    EXPECT_LE(taps, 7);
}

TEST_F(MapObjectTest, PedestriansStopForOneChatAndWalkOn) {
    PedestrianMgr mgr;
    const std::vector<Vec2> path{{0, 0}, {6, 1}};
    mgr.AddPath(path);
    std::vector<MapObjectPedestrian*> roles;
    for (const Vec2 end : path) {
        roles.push_back(Make("Pedestrian")->Get<MapObjectPedestrian>());
        roles.back()->GetNode()->SetWorldPosition(end);
        mgr.AddPedestrian(roles.back());
    }
    mgr.StartWalk();
    const auto until = [&](auto condition) {
        // The manager is a local of this test, so the condition itself ticks it, once per check,
        // before looking at the result.
        return PlayUntil([&] { return mgr.Tick(Scene::kFrameSeconds), condition(); });
    };
    const auto x = [&](int who) { return roles[who]->GetNode()->WorldPosition().x; };

    ASSERT_TRUE(until([&] { return roles[0]->IsTalking() && roles[1]->IsTalking(); }));
    const float met = x(0);
    EXPECT_NEAR(x(1) - met, 0.7, 0.2);
    Play(2.5);
    EXPECT_EQ(x(0), met);
    EXPECT_TRUE(until([&] { return x(0) > 5.9f; }));
    // Coming back below 5 after passing 5.9 shows that the walker turned around at the end of the
    // path.
    EXPECT_TRUE(until([&] { return x(0) < 5; }));
}

}  // namespace
