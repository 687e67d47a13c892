/*
 * Checks the hidden panel of testers' tools by tapping its nodes on screen as a player would. The
 * panel exists only when the game boots with debugging on, and its buttons stay hidden until the
 * toggle has been tapped five times. The open state and the list of buttons are static members of
 * GMButton, so the tests read them there.
 */
#include "devtools/ui/gm_button.h"

#include "devtools/ui/gm_panel.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/const_define.h"
#include "shell/stored_keys.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

struct GmPanel : GameTest {
    static Node* Find(std::string_view name) { return Scene::Canvas()->Find(name); }

    // Press and release are each followed by a moment of play, so that the game handles them one
    // after the other.
    static void Tap(Node& node) {
        const Vec2 point = node.ScreenRect().Center();
        Input::PointerDown(Input::kMouseFinger, point);
        Play(0.05);
        Input::PointerUp(Input::kMouseFinger, point);
        Play(0.05);
    }
};

TEST_F(GmPanel, WithoutDebuggingNoControlExistsAndNoTapsOpenIt) {
    Boot();
    EXPECT_FALSE(UIPage::FindPage<GMPanel>());
    EXPECT_FALSE(Find("gmToggle"));
    EXPECT_TRUE(GMButton::buttons.empty());

    // Even a panel put up by hand opens to no number of taps while the switch is off.
    UIPage::ShowPage<GMPanel>();
    Play(0.1);
    Node* toggle = Find("gmToggle");
    ASSERT_TRUE(toggle);
    // Twelve taps are well above the five that open the panel in a debug game.
    for (int tap = 0; tap < 12; ++tap) Tap(*toggle);
    EXPECT_FALSE(GMButton::IsOpenGM);
    EXPECT_FALSE(Find("gmBoard")->IsActiveInHierarchy());
}

TEST_F(GmPanel, ControlsStartHiddenAndOpenOnTheFifthTapSinceTheToggleWasShown) {
    // The switch has to be set before Boot, which decides whether the panel is put up.
    options.debug = true;
    Boot();
    ASSERT_TRUE(UIPage::GetPage<GMPanel>());
    ASSERT_FALSE(GMButton::buttons.empty());
    for (const GMButton* button : GMButton::buttons) {
        EXPECT_FALSE(button->GetNode()->IsActiveSelf()) << button->GetNode()->Path();
    }

    Node& toggle = *Find("gmToggle");
    // Four taps before the pause and four after make eight, so a count that did not start afresh
    // would open the panel too early.
    for (int tap = 0; tap < 4; ++tap) Tap(toggle);
    // Hiding the toggle and showing it again starts the count afresh.
    toggle.SetActive(false);
    Play(0.05);
    toggle.SetActive(true);
    Play(0.05);
    for (int tap = 0; tap < 4; ++tap) Tap(toggle);
    EXPECT_FALSE(GMButton::IsOpenGM);
    Tap(toggle);
    EXPECT_TRUE(GMButton::IsOpenGM);
    EXPECT_TRUE(Find("gmBoard")->IsActiveInHierarchy());

    Tap(*Find("gmHide"));
    EXPECT_FALSE(GMButton::IsOpenGM);
    for (const GMButton* button : GMButton::buttons)
        EXPECT_FALSE(button->GetNode()->IsActiveSelf());
    EXPECT_TRUE(toggle.IsActiveInHierarchy());
    // The count goes on: the next tap opens the panel again.
    Tap(toggle);
    EXPECT_TRUE(GMButton::IsOpenGM);
}

TEST_F(GmPanel, TheSwitchedAccountLogsInAtTheNextStartOfADebugGame) {
    // The account is written into the same data folder before the game starts. The platform is
    // closed again so that Boot can open it anew and find the account there.
    Platform::Open({.dataFolder = folder.Path(), .headless = true, .storePageUrl = ""});
    Platform::PlainStore().SetString(StoredKeys::GmAccountId, "someone/else");
    Platform::Close();
    options.debug = true;
    Boot();
    EXPECT_EQ(Game::user->GetId(), "someone/else");

    // The switch flips between the device's own account and none.
    for (int tap = 0; tap < GMButton::kTapsToOpen; ++tap) Tap(*Find("gmToggle"));
    // An account is set, so the first tap clears it; the second finds none and stores the device's
    // own.
    Tap(*Find("gmAccountSwitch"));
    EXPECT_EQ(Platform::PlainStore().GetString(StoredKeys::GmAccountId), "");
    Tap(*Find("gmAccountSwitch"));
    EXPECT_EQ(Platform::PlainStore().GetString(StoredKeys::GmAccountId), Platform::DeviceId());
}

}  // namespace
