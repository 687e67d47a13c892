/*
 * Runs single commands on a BuildingAnimation to see how locking, pausing, undoing and restarting
 * treat work in progress. Commands given together run side by side, while a step that must wait is
 * started from the handler of the one before it. The number given to MoveCommand is a speed, so
 * distance over speed gives the times that the tests play.
 */
#include "map/animation/building_animation.h"

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace {

/// A plot with a director of its own, and one figure to direct.
class BuildingAnimationTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        plot = Layout::Instantiate("Buildings/Building18", Scene::World());
        actor = plot->AddChild("actor");
        figure = actor->Add<WorldSkeleton>();
        figure->SetData("Folk/smith");
        figure->Loop("idle");
        scene = plot->Add<BuildingAnimation>();
    }

    Node* plot = nullptr;
    Node* actor = nullptr;
    Skeleton* figure = nullptr;
    BuildingAnimation* scene = nullptr;
};

TEST_F(BuildingAnimationTest, LockingPutsEveryActorBackAndSilencesTheChain) {
    bool heard = false;
    scene->Execute<SkeletonAnimaCommand>(figure, "walk", true);
    scene->Execute<MoveCommand>(actor, Vec2{1, 0}, 1, [&] {
        scene->Execute<MoveCommand>(actor, Vec2{1, 5}, 1);
        scene->Execute<TurnCommand>(figure, -1);
        scene->Execute<OrderCommand>(actor, 7);
        scene->Execute<FadeCommand>(figure, 0, 1);
        scene->Execute<DelayCommand>(2, [&] { heard = true; });
    });
    // The first leg takes 1 second, so the second is half a second in and the 2-second delay has
    // 1.5 to go. The 3 seconds played after the lock would outlast it.
    Play(1.5);
    ASSERT_GT(actor->LocalPosition().y, 0);

    scene->LockAnima();
    Play(3);
    EXPECT_FALSE(heard);
    EXPECT_EQ(actor->LocalPosition(), Vec2{});
    EXPECT_EQ(actor->SortingOrder(), 0);
    EXPECT_EQ(figure->ScaleX(), 1);
    EXPECT_EQ(figure->Alpha(), 1);
    EXPECT_EQ(figure->CurrentClip(), "idle");
}

TEST_F(BuildingAnimationTest, APausedWalkGoesOnAndCanBeRetracedWithANewHandler) {
    // Five units at 2.5 a second take 2 seconds. After 1 second the actor is at (1.5, 2), and the
    // way back takes 2 seconds again, hence no handler at 1.9 and one by 2.1.
    const auto walk = scene->Execute<MoveCommand>(actor, Vec2{3, 4}, 2.5f);
    Play(1);
    scene->Pause();
    Play(5);
    EXPECT_NEAR(actor->LocalPosition().y, 2, 0.1);
    scene->Resume();
    Play(1.1);
    EXPECT_EQ(actor->LocalPosition(), (Vec2{3, 4}));

    bool isBack = false;
    walk->Undo();
    walk->SetMoveFinished([&] { isBack = true; });
    Play(1.9);
    EXPECT_FALSE(isBack);
    Play(0.2);
    EXPECT_TRUE(isBack);
    EXPECT_EQ(actor->LocalPosition(), Vec2{});
}

TEST_F(BuildingAnimationTest, AHandlerMayRestartTheSceneThatCallsIt) {
    int cycles = 0;
    std::function<void()> cycle = [&] {
        ++cycles;
        scene->ReInit();
        scene->Execute<SkeletonAnimaCommand>(figure, "work", false, [&] {
            scene->Execute<MoveCommand>(actor, Vec2{1, 0}, 10, cycle);
        });
    };
    cycle();
    Play(4.8);
    EXPECT_EQ(cycles, 5);
    // The handlers hold cycles and cycle by reference, so the scene must drop them before these
    // locals go.
    scene->Clear();
}

}  // namespace
