/*
 * Plays the scenes of buildings 1 to 21 and compares what their figures do over time. SetUp starts
 * the scene with NormalAnima; pausing is tested by comparing pose snapshots, and cycles by queuing
 * a watch command whose reset marks the end. The tests that measure or cut short a cycle run on a
 * smaller list of buildings.
 */
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "map/animation/building_animation.h"
#include "support/game_test.h"

namespace {

/// Longer than any scene's cycle.
constexpr double kLongestCycle = 120;

/// Where everyone on a plot is, and what they are doing.
struct ActorPose {
    Vec2 place;
    // Read from the joint named "arm", so a clip that moves it shows up even when the node stays
    // put.
    Vec2 head;
    std::string clip;
    float facing;
    int order;

    bool operator==(const ActorPose&) const = default;
};

/// Sits among a scene's commands and notes the reset that ends the cycle.
struct CycleWatch : ICommand {
    void Execute() override {}
    void ReInit() override { hasEnded = true; }

    bool hasEnded = false;
};

class BuildingScenes : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Boot();
        plot = Layout::Instantiate(fmt::format("Buildings/Building{}", GetParam()), Scene::World());
        scene = plot->Get<BuildingAnimation>();
        scene->NormalAnima();
    }

    std::vector<ActorPose> Poses() const {
        std::vector<ActorPose> poses;
        for (const Skeleton* actor : plot->Find("objNoraml")->GetAllInChildren<Skeleton>()) {
            const Node* node = actor->GetNode();
            poses.push_back({node->LocalPosition(), actor->JointPosition("arm"),
                             std::string(actor->CurrentClip()), actor->ScaleX(),
                             node->SortingOrder()});
        }
        return poses;
    }

    /// In frames; 0 when the cycle does not end.
    int PlayOutCycle() const {
        // The watch joins the cycle already under way, so the count covers a whole cycle when the
        // call comes right at its start, as after SetUp or straight after a previous call.
        const auto watch = scene->Execute<CycleWatch>();
        int frames = 0;
        return PlayUntil([&] { return ++frames, watch->hasEnded; }, kLongestCycle) ? frames : 0;
    }

    Node* plot = nullptr;
    BuildingAnimation* scene = nullptr;
};

class ScriptedScenes : public BuildingScenes {};

TEST_P(BuildingScenes, StandStillWhilePaused) {
    // Each round plays 5.3 + 0.7 = 6 seconds, so the pauses fall at 5.3, 11.3 and so on up to 47.3
    // seconds of play.
    for (int round = 0; round < 8; ++round) {
        Play(5.3);
        scene->Pause();
        const auto paused = Poses();
        Play(1);
        ASSERT_EQ(Poses(), paused) << "round " << round;
        scene->Resume();
        Play(0.7);
        ASSERT_NE(Poses(), paused) << "round " << round;
    }
}

TEST_P(ScriptedScenes, EveryCycleTakesAsLongAsTheFirstEvenAfterAnInterruption) {
    const int first = PlayOutCycle();
    ASSERT_GT(first, 0);
    EXPECT_NEAR(PlayOutCycle(), first, 3);
    EXPECT_NEAR(PlayOutCycle(), first, 3);

    // A handler that outlived its cycle would end the next one early, or derail it.
    Play(9);
    scene->Pause();
    scene->LockAnima();
    Play(3);
    scene->NormalAnima();
    scene->Resume();
    EXPECT_NEAR(PlayOutCycle(), first, 3);
}

TEST_P(ScriptedScenes, CanBeLeftInMidPlay) {
    for (const double seconds : {0.1, 4.0, 11.0, 23.0}) {
        Play(seconds);
        scene->Clear();
        // A handler left over from before Clear that restarted the scene would trip this watch.
        const auto watch = scene->Execute<CycleWatch>();
        Play(15);
        EXPECT_FALSE(watch->hasEnded);
        scene->NormalAnima();
    }
    Play(7);
    plot->Destroy();
    // No expectation follows: the point is that work still due does not reach for the destroyed
    // plot.
    Play(15);
}

INSTANTIATE_TEST_SUITE_P(Kind, BuildingScenes, testing::Range(1, 22),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Kind, ScriptedScenes,
                         testing::Values(2, 3, 6, 8, 9, 10, 11, 12, 13, 14, 17),
                         testing::PrintToStringParamName());

}  // namespace
