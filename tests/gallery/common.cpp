#include "config/localization.h"
#include "drive/gallery.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/tip_mgr.h"

// The shared dialogs are shown with texts that the game really gives them, so that each language's
// picture shows that language's lengths and line breaks.

GALLERY_PAGE(PromptDialog) {
    PromptDialog::ShowTip(Localization::Format("common_cost_diamon", 150));
}

GALLERY_PAGE(FuncDetailsDialog) {
    FuncDetailsDialog::Show(Localization::Get("function_friends"),
                            Localization::Get("FriendsPage_tip"));
}

GALLERY_PAGE(ConfirmDialog) {
    ConfirmDialog::Show(Localization::Get("LinkDialog_link_warning"), [](bool) {});
}

GALLERY_SCENE(Toast) {
    TipMgr::Show(Localization::Get("diamond_not_enougth"));
    Player::Wait(0.3);
    TipMgr::Show(Localization::Get("FriendsPage_sendTip"));
}
