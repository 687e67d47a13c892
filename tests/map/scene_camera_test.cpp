#include <gtest/gtest.h>

#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "map/camera/camera_keep_clear.h"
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
    void TearDown() override {
        Scene::Clear();
        Scene::SetScreenSize(Scene::kDesignSize);
    }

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

TEST_F(SceneCameraTest, TheCameraStopsWhereAnIsletStillShowsWithRoomAroundIt) {
    // Two islets on a diagonal leave the corners of their bounds open sea.
    camera->SetViewRect({0, 0}, {30, 30});
    camera->SetIslands({{0, 0}, {30, 30}});
    const Vec2 halfView =
        Scene::ScreenSize() * (camera->OrthographicSize() / Scene::ScreenSize().y);
    const auto shows = [&](Vec2 at, Vec2 islet) {
        const Vec2 off = islet - at;
        return std::abs(off.x) <= halfView.x - 2 + 1e-4f &&
               std::abs(off.y) <= halfView.y - 2 + 1e-4f;
    };
    for (const Vec2 asked : {Vec2{30, -10}, Vec2{-40, 35}, Vec2{60, 60}, Vec2{15, 15}}) {
        const Vec2 at = camera->CheckBounds(asked);
        EXPECT_TRUE(shows(at, {0, 0}) || shows(at, {30, 30})) << asked.x << " " << asked.y;
    }
    // Where an islet shows already, the camera goes where it is asked.
    EXPECT_EQ(camera->CheckBounds({3, -1}), Vec2(3, -1));
    // Swiped far into the open corner, it ends beside the nearer islet.
    for (int swipe = 0; swipe < 5; ++swipe) Swipe(kMiddle, {-1500, 800}, 10);
    Scene::Run(2);
    EXPECT_TRUE(shows(camera->CameraPosition(), {0, 0}) ||
                shows(camera->CameraPosition(), {30, 30}));
}

TEST_F(SceneCameraTest, ANarrowerWindowAtTheSameZoomMovesTheCameraBackToAnIslet) {
    // A window of the same height keeps the zoom, but shows less on either side: an islet that was
    // in view at the edge of a wide window would be off a narrow one.
    camera->SetViewRect({0, 0}, {30, 30});
    camera->SetIslands({{0, 0}, {30, 30}});
    Scene::SetScreenSize({2520, 1080});
    Scene::Step();
    camera->MoveToPosition({15, 0}, 0);
    ASSERT_EQ(camera->CameraPosition(), Vec2(15, 0)) << "in view of the islet at the origin";

    Scene::SetScreenSize({1440, 1080});
    Scene::Step();
    const float reach = 1440.0f / 1080 * camera->OrthographicSize() - 2;
    EXPECT_NEAR(camera->CameraPosition().x, reach, 1e-4f) << "as far as that islet still shows";
    EXPECT_EQ(camera->CameraPosition().y, 0);
}

/// A sign of one by a half world units, and a bar of 120 pixels across the screen's top.
class KeepClearTest : public SceneCameraTest {
protected:
    void SetUp() override {
        SceneCameraTest::SetUp();
        sign = Scene::World()->AddChild("sign");
        sign->SetSize({1, 0.5f});
        bar = Scene::Canvas()->AddChild("bar");
        bar->SetSize({Scene::kDesignSize.x, 120});
        bar->SetLocalPosition({0, Scene::kDesignSize.y / 2 - 60});
        bar->Add<CameraKeepClear>();
    }

    Rect SignOnScreen() const { return sign->ScreenRect(); }

    Node* sign = nullptr;
    Node* bar = nullptr;
};

TEST(CameraClearOf, StepsASignOutOfThePanelsTheShortestWayThatStaysOnTheScreen) {
    const Vec2 screen = Scene::ScreenSize();
    const float size = Scene::kDesignSize.y / 2 / Scene::kPixelsPerUnit;
    const Rect top{{0, screen.y - 120}, screen};
    const Rect right{{screen.x - 300, 0}, {screen.x, screen.y - 120}};
    const Rect left{{0, 0}, {400, screen.y}};
    // Signs of one by a half world units (100 by 50 pixels, and 16 of room around them), by where
    // their middle stands on the screen, and the camera's move that clears them.
    const std::tuple<std::vector<Rect>, Vec2, Vec2> cases[] = {
        {{top}, {960, 1040}, {0, 1.21f}},              // up in the bar: down below it
        {{top}, {960, 900}, {0, 0}},                   // clear already
        {{right}, {1700, 540}, {1.46f, 0}},            // under the side bar: left of it
        {{top, right}, {1700, 1040}, {1.46f, 1.21f}},  // in the corner: out of both
        {{left, right}, {960, 540}, {0, 0}},           // between two, touching neither
        {{}, {10, 10}, {0, 0}},                        // nothing to keep clear of
    };
    for (const auto& [panels, middle, expected] : cases) {
        const Vec2 world = (middle - screen / 2) / Scene::kPixelsPerUnit;
        const Rect shown = Rect::Around(world, {1, 0.5f});
        const Vec2 moved = SceneCameraController::ClearOf(panels, {}, size, shown);
        EXPECT_NEAR(moved.x, expected.x, 0.01f) << middle.x << " " << middle.y;
        EXPECT_NEAR(moved.y, expected.y, 0.01f) << middle.x << " " << middle.y;
    }
}

TEST_F(SceneCameraTest, ARestKeepsTheFramedSignClearAndAsManyOthersAsMayBe) {
    const Vec2 screen = Scene::ScreenSize();
    camera->SetOrthographicSize(Scene::kDesignSize.y / 2 / Scene::kPixelsPerUnit);
    const Rect top{{0, screen.y - 120}, screen};
    const Rect bottom{{0, 0}, {screen.x, 120}};
    const Rect right{{screen.x - 120, 0}, screen};
    const Rect wideLeft{{0, 0}, {1100, screen.y}};
    // Signs of one by a half world units (100 by 50 pixels) by where their middle stands on the
    // screen, and how many of the others stay under a panel at the rest.
    struct Case {
        std::vector<Rect> panels;
        Vec2 framed;
        std::vector<Vec2> others;
        int hidden;
    };
    const Case cases[] = {
        {{top, bottom}, {960, 540}, {{1300, 1000}}, 0},  // the camera moves for the other too
        {{top, bottom}, {960, 170}, {{1300, 1000}}, 0},  // which goes off the screen's top
        {{right}, {960, 540}, {{1900, 540}}, 0},         // off the edge and under the bar
        {{wideLeft}, {1500, 540}, {{500, 540}}, 1},      // deep under a panel: left there
        {{top}, {960, 1040}, {}, 0},                     // alone, as before
        {{top, bottom}, {960, 540}, {{400, 1000}, {1500, 80}}, 0},  // one at each bar
    };
    const auto inWorld = [&](Vec2 middle) {
        return Rect::Around((middle - screen / 2) / Scene::kPixelsPerUnit, {1, 0.5f});
    };
    const auto onScreen = [&](const Rect& sign, Vec2 at) {
        return Rect{(sign.min - at) * Scene::kPixelsPerUnit + screen / 2,
                    (sign.max - at) * Scene::kPixelsPerUnit + screen / 2};
    };
    for (const auto& [panels, framed, others, hidden] : cases) {
        std::vector<Rect> signs;
        for (const Vec2 other : others) signs.push_back(inWorld(other));
        const Vec2 rest = camera->RestFor(panels, {}, inWorld(framed), signs);
        const auto isUnder = [&](const Rect& sign) {
            const Rect seen = onScreen(sign, rest).Intersection({{}, screen});
            return !seen.IsEmpty() && std::ranges::any_of(panels, [&](const Rect& panel) {
                return seen.Overlaps(panel);
            });
        };
        const std::string where =
            "framed at " + std::to_string(framed.x) + " " + std::to_string(framed.y);
        EXPECT_FALSE(isUnder(inWorld(framed))) << where;
        EXPECT_TRUE(Rect({{}, screen}).Contains(onScreen(inWorld(framed), rest))) << where;
        EXPECT_EQ(std::ranges::count_if(signs, isUnder), hidden) << where;
        // Where nothing can be won, the camera stays where the framed sign is clear.
        if (hidden > 0) {
            EXPECT_EQ(rest, Vec2{}) << where;
        }
    }
}

TEST_F(KeepClearTest, AFramedSignGlidesOutFromUnderABarUntilAFingerTakesTheMap) {
    camera->MoveToPosition({0, -6.6f}, 0);
    camera->KeepClear(sign);
    ASSERT_TRUE(SignOnScreen().Overlaps(bar->ScreenRect()));
    Scene::Run(2);
    EXPECT_FALSE(SignOnScreen().Overlaps(bar->ScreenRect()));
    EXPECT_NEAR(camera->CameraPosition().x, 0, 0.001f) << "the shortest way out is straight down";

    // The bar grows over the sign again, but the player has taken the map in the meantime.
    Input::PointerDown(0, kMiddle);
    Scene::Step();
    Input::PointerUp(0, kMiddle);
    bar->SetSize({Scene::kDesignSize.x, 600});
    const Vec2 left = camera->CameraPosition();
    Scene::Run(1);
    EXPECT_EQ(camera->CameraPosition(), left);
}

TEST_F(KeepClearTest, AHiddenPanelIsNoPanel) {
    bar->SetActive(false);
    camera->MoveToPosition({0, -6.6f}, 0);
    camera->KeepClear(sign);
    Scene::Run(1);
    EXPECT_EQ(camera->CameraPosition(), Vec2(0, -6.6f));
}

}  // namespace
