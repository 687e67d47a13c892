#include "devtools/ui/gm_button.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "shell/const_define.h"
#include "ui/ui_page.h"

/// The game master's panel, opened as a developer does: five taps on its hammer.
GALLERY_PAGE(GMPanel) {
    ConstDefine::IsDebug = true;
    UIPage::ShowPage("GMPanel");
    for (int tap = 0; tap < GMButton::kTapsToOpen; ++tap) Player::Tap("gmToggle");
    Player::Wait(2.5);
}

/// The activity calendar, which developers start in place of the game; here over the island, with
/// the game's own pages put away.
GALLERY_PAGE(ToolActivityDateView) {
    UIPage::PushAllPage();
    UIPage::ShowPage("ToolActivityDateView");
}

// The test scenes, which developers start in place of the game, over the mid-game island.
GALLERY_PAGE(TestBattlePage) {
    UIPage::ShowPage("TestBattlePage");
}
GALLERY_PAGE(TestBuildingAnimasion) {
    UIPage::ShowPage("TestBuildingAnimasion");
}
GALLERY_PAGE(TestSkeleton) {
    UIPage::ShowPage("TestSkeleton");
}
