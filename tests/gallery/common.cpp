#include "drive/gallery.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/tip_mgr.h"

GALLERY_PAGE(PromptDialog) {
    PromptDialog::ShowTip("Spend <color=#1a7d1a>150 diamonds</color> on a new captain?");
}

GALLERY_PAGE(FuncDetailsDialog) {
    FuncDetailsDialog::Show("Captains",
                            "A captain runs a building for you, and raises what it earns.\n\n"
                            "Spend rum on levels, and spare cards on stars.");
}

GALLERY_PAGE(ConfirmDialog) {
    ConfirmDialog::Show("Leave this island and sail on?", [](bool) {});
}

GALLERY_SCENE(Toast) {
    TipMgr::Show("Not enough rum");
    Player::Wait(0.3);
    TipMgr::Show("The forge is ready");
}
