#include <gtest/gtest.h>

#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "map/camera/scene_camera_controller.h"
#include "map/input/platform_click.h"
#include "map/input/platform_raycast.h"

namespace {

constexpr Vec2 kMiddle = Scene::kDesignSize / 2;

/// A camera over a wide, empty map.
class SceneCameraTest : public testing::Test {
protected:
    void SetUp() override {
        camera = Scene::World()->AddChild("camera")->Add<SceneCameraController>();
        camera->SetViewRect({-100, -100}, {100, 100});
    }
    void TearDown() override { Scene::Clear(); }

    /// Lifts the finger in the frame after its last move.
    static void Swipe(Vec2 from, Vec2 travel, int frames) {
        Input::PointerDown(0, from);
        Scene::Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::PointerMove(0, from + travel * (float(frame) / float(frames)));
            Scene::Step();
        }
        Input::PointerUp(0, from + travel);
        Scene::Step();
    }

    SceneCameraController* camera = nullptr;
};

TEST_F(SceneCameraTest, AFingerThatBarelyMovesTapsAndDoesNotPan) {
    Node* thing = Scene::World()->AddChild("thing");
    thing->Add<Collider>()->SetCircle({}, 1);
    auto* click = thing->Add<PlatformClick>();
    std::string heard;
    click->OnClickDown = [&](Vec2) { heard += "down "; };
    click->OnClickUp = [&](Vec2) { heard += "up "; };
    click->OnClicked = [&](Vec2) { heard += "tap "; };
    PlatformRaycast::OnClickEmpty.Set(thing, [&] { heard += "empty "; });

    const std::tuple<Vec2, float, const char*> presses[] = {{kMiddle, 5, "down up tap "},
                                                            {kMiddle, 12, "down up "},
                                                            {{100, 100}, 5, "empty "},
                                                            {{100, 100}, 12, ""}};
    for (const auto& [place, travel, expected] : presses) {
        heard.clear();
        Swipe(place, {travel, 0}, 2);
        EXPECT_EQ(heard, expected);
    }
    EXPECT_EQ(camera->CameraPosition(), Vec2{});
}

TEST_F(SceneCameraTest, AFlingGlidesOnUntilATouchStopsIt) {
    Swipe(kMiddle, {-600, 0}, 4);
    const float released = camera->CameraPosition().x;
    Scene::Step();
    const float firstStep = camera->CameraPosition().x - released;
    EXPECT_GT(firstStep, 0);
    EXPECT_LE(firstStep, SceneCameraController::maxSpeed * Scene::kFrameSeconds);

    Input::PointerDown(0, kMiddle);
    Scene::Step();
    const Vec2 caught = camera->CameraPosition();
    Input::PointerUp(0, kMiddle);
    Scene::Run(0.5f);
    EXPECT_EQ(camera->CameraPosition(), caught);
}

TEST_F(SceneCameraTest, APinchZoomsAroundItsMiddleAndSpringsBack) {
    const Vec2 between{1200, 700};
    const Vec2 spot = camera->mainCamera()->ScreenToWorld(between);
    Input::PointerDown(1, between - Vec2{20, 0});
    Input::PointerDown(2, between + Vec2{20, 0});
    for (float spread = 20; spread < 700; spread += 50) {
        Scene::Step();
        Input::PointerMove(1, between - Vec2{spread, 0});
        Input::PointerMove(2, between + Vec2{spread, 0});
    }
    EXPECT_LT(camera->OrthographicSize(), SceneCameraController::minOthographicSize);
    EXPECT_LT(Distance(camera->mainCamera()->ScreenToWorld(between), spot), 0.001f);

    Input::CancelTouches();
    Scene::Run(0.5f);
    EXPECT_NEAR(camera->OrthographicSize(), SceneCameraController::minOthographicSize, 0.06);
}

TEST_F(SceneCameraTest, OnlyADisabledControllerLeavesTheBounds) {
    camera->SetViewRect({0, 0}, {2, 2});
    camera->MoveToPosition({0, 50}, 0);
    EXPECT_EQ(camera->CameraPosition().y, 2 + camera->OrthographicSize());
    camera->SetEnabled(false);
    camera->MoveToPosition({0, 50}, 0);
    EXPECT_EQ(camera->CameraPosition().y, 50);
}

}  // namespace
