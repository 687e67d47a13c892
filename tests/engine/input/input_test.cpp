/*
 * Sends pointer input into small layouts and checks which control gets the press, the click or the
 * scroll. A typical test shows an XML layout, lets a button append a word to a shared string for
 * each event, moves the finger and compares the words in order. Reading the string through Heard
 * empties it, so each comparison covers only what happened since the last one. Calls such as
 * PointerDown, CancelTouches and Wheel are followed by a scene step before their effect is read.
 */
#include "engine/scene/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/screen_test.h"

namespace {

class InputTest : public ScreenTest {
protected:
    // Each word ends in a space and the words join into one string, so a comparison checks order
    // and number at once. Expected strings need the trailing space too.
    void Listen(const std::string& name) {
        Button& button = Find<Button>(name);
        button.onDown.Set(root, [this] { heard += "down "; });
        button.onUp.Set(root, [this] { heard += "up "; });
        button.onExit.Set(root, [this] { heard += "exit "; });
        button.onClick.Set(root, [this] { heard += "click "; });
    }
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(InputTest, AClickNeedsPressAndLiftOnTheSameControl) {
    Show(R"(<Box size="fill"><Box name="b" class="Button" size="200"/></Box>)");
    Listen("b");
    Tap("b");
    EXPECT_EQ(Heard(), "down up click exit ");
    // Going 400 sideways leaves the 200 wide button, so exit comes before up and no click follows.
    Drag(At("b"), {400, 0});
    Lift();
    EXPECT_EQ(Heard(), "down exit up ");
    Press(At("b"));
    Input::CancelTouches();
    Scene::Step();
    EXPECT_EQ(Heard(), "down up exit ");
    Press(At("b"));
    // Turning touch off for the whole tree in mid-press costs the click as well, though the finger
    // never left the button.
    root->SetTouchable(false);
    Lift();
    EXPECT_EQ(Heard(), "down up exit ");
}

TEST_F(InputTest, ATapWithinOneFrameShowsBothPhases) {
    // Both pointer events arrive before the first step. They are still spread over two frames,
    // Began and then Ended, and the third step finds no touch, so code that looks once a frame
    // misses neither.
    Input::PointerDown(3, {5, 5});
    Input::PointerUp(3, {5, 5});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Scene::Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Scene::Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AHoldReplacesTheClickOnlyForThoseWhoListen) {
    Show(R"(<Box name="b" class="Button" size="200"/>)");
    Listen("b");
    for (const char* expected : {"down up click exit ", "down hold up exit "}) {
        Press(At("b"));
        Scene::Run(1.5f);
        Lift();
        EXPECT_EQ(Heard(), expected);
        // Set only after the first round, so the same 1.5 second press clicks in round one and
        // gives hold instead of click in round two.
        Find<Button>("b").onHold.Set(root, [this] { heard += "hold "; });
    }
}

TEST_F(InputTest, OnlyUncoveredControlsAreReachable) {
    Show(R"(<Box size="fill">
              <Box name="covered" class="Button" size="100"/>
              <Box size="300" block="true"/>
              <Box name="tiny" class="Button" size="20" x="500"/>
              <Box size="100" x="-500" clip="true"><Box name="cut" class="Button" size="100" y="300"/></Box>
            </Box>)");
    // Only "tiny" is left: "covered" lies under the 300 wide blocking box, and "cut" sits 300 away
    // inside a clipping box of size 100.
    const auto controls = Input::ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].node->Name(), "tiny");
    // The button is only 20 wide, so a point 45 to the side is off its box and is still hit: a
    // small control can be touched beyond its edge.
    EXPECT_EQ(Input::ControlAt(At("tiny") + Vec2{45, 0}), &Find("tiny"));
    EXPECT_TRUE(Input::IsOverUI(At("covered")));
    EXPECT_FALSE(Input::IsOverUI(Vec2{10, 10}));
}

// A picture over "a" that stands for "b": the press goes to "b", and the finger stays with it
// until it is lifted, whatever the picture does meanwhile.
TEST_F(InputTest, ARedirectedPressTakesItsFingerAlong) {
    Show(R"(<Box size="fill">
              <Box name="a" class="Button" size="200" x="-300"/>
              <Box name="b" class="Button" size="200" x="300"/>
            </Box>)");
    Listen("a");
    Find<Button>("b").onClick.Set(root, [this] { heard += "b "; });
    const Rect cover = Find("a").ScreenRect();
    const Vec2 toB = At("b") - At("a");
    // An empty result leaves the press where it is. Within the cover the point moves by the
    // distance between the buttons, from x -300 to x 300 in the layout.
    const auto redirect = [cover, toB](Vec2 point) -> std::optional<Vec2> {
        if (!cover.Contains(point)) return std::nullopt;
        return point + toB;
    };
    Input::RedirectPresses(redirect);
    EXPECT_EQ(Input::PressedPoint(At("a")), At("b"));
    EXPECT_EQ(Input::PressedPoint({10, 10}), Vec2(10, 10));
    // "a" lies under the redirect all over, so that no press reaches it.
    const auto controls = Input::ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].node->Name(), "b");

    Press(At("a"));
    Move(At("a") + Vec2{5, 0});
    // The redirect goes away in mid-press, yet the lift still clicks "b", because the finger keeps
    // the shift it got when it was pressed. "a" listens to all four events and hears none.
    Input::RedirectPresses(nullptr);
    Lift();
    EXPECT_EQ(Heard(), "b ");
    // A press that is called off ends where it was taken, not taken again.
    Input::RedirectPresses(redirect);
    Press(At("a"));
    Input::CancelTouches();
    Scene::Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::Touches()[0].position, At("b"));
    Input::RedirectPresses(nullptr);
    Tap(At("a"));
    EXPECT_EQ(Heard(), "down up click exit ");
}

TEST_F(InputTest, ButtonsInTheWorldAreHitThroughTheCamera) {
    Node* eye = Scene::World()->AddChild("camera");
    eye->Add<Camera>();
    eye->SetLocalPosition({3, 0});
    Define("Test/Signpost",
           R"(<Node x="4"><Box name="b" class="Button" size="100" scale="0.01"/></Node>)");
    Node* button = Layout::Instantiate("Test/Signpost", Scene::World())->Child(0);
    Scene::Step();
    // The signpost at x 4 is one unit right of the camera at x 3, which looks at the screen's
    // centre (960, 540). The button is 100 * 0.01 = 1 unit wide.
    EXPECT_EQ(Input::ControlAt({1060, 540}), button);
    EXPECT_EQ(Input::ControlAt({960, 540}), nullptr);
}

TEST_F(InputTest, ADragGoesToTheListOfItsDirectionAndCancelsTheClick) {
    Show(R"(<ScrollColumn name="outer" size="400">
              <ScrollRow name="inner" h="300"><Box name="b" class="Button" size="700 250"/></ScrollRow>
              <Box size="100 900"/>
            </ScrollColumn>)");
    Listen("b");
    Drag(At("inner"), {-100, 0});
    // The finger goes left and the offset grows. Asking for more than 50 of the 100 travelled
    // leaves the exact ratio of finger to scroll open.
    EXPECT_GT(Find<ScrollView>("inner").Offset().x, 50);
    EXPECT_EQ(Find<ScrollView>("outer").Offset().y, 0);
    Lift();
    EXPECT_EQ(Heard(), "down up exit ");
    Drag(At("inner"), {0, 100});
    EXPECT_GT(Find<ScrollView>("outer").Offset().y, 50);
    Lift();
}

TEST_F(InputTest, TheWheelScrollsListsAndPinchesElsewhere) {
    Show(R"(<ScrollColumn name="list" size="400"><Box size="100 2000"/></ScrollColumn>)");
    // The wheel acts where the pointer is, so the pointer moves first: over the list -1 scrolls
    // and Pinch stays 0, in the corner 2 comes out as a pinch of 2.
    Move(At("list"));
    Input::Wheel(-1);
    Scene::Step();
    EXPECT_EQ(Input::Pinch(), 0);
    EXPECT_GT(Find<ScrollView>("list").Offset().y, 0);
    Move({10, 10});
    Input::Wheel(2);
    Scene::Step();
    EXPECT_EQ(Input::Pinch(), 2);
}

}  // namespace

TEST_F(InputTest, AHeldSubtreeLosesPressesUntilTheyPauseForItsWhile) {
    Show(R"(<Box size="fill"><Box name="page"><Box name="b" class="Button" size="200"/></Box>
              <Box name="c" class="Button" size="100" x="400"/></Box>)");
    Listen("b");
    // The hold is put on the button's parent and covers what lies below it, so "c", outside that
    // subtree, stays free.
    Input::HoldTaps(*Find<Button>("b").GetNode()->Parent(), 0.25);
    EXPECT_TRUE(Input::AreTapsHeldAt(At("b")));
    EXPECT_FALSE(Input::AreTapsHeldAt(At("c")));
    // Clicking on and on keeps it held: each lost press holds it as long again.
    for (int click = 0; click < 8; ++click) {
        Tap("b");
        Scene::Run(0.1f);
    }
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(Input::AnyTapsHeld());
    // With the 0.1 of the last round this makes 0.3 since the last tap, more than the hold of
    // 0.25, so it runs out by itself.
    Scene::Run(0.2f);
    EXPECT_FALSE(Input::AnyTapsHeld());
    Tap("b");
    EXPECT_EQ(Heard(), "down up click exit ");
}
