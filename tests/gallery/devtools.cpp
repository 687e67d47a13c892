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
