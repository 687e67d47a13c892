#include "drive/gallery.h"
#include "drive/player.h"
#include "ui/guide/guide_dialog.h"

namespace {

void Say(const GuideStepData& line) {
    GuideDialog::Instance().Show(line);
    Player::Wait(1);
    Player::Tap("guideTalk");
}

}  // namespace

GALLERY_SCENE(GuideDialog) {
    Say({.descKey = "guide_trades", .isLeft = true});
}

GALLERY_SCENE(GuideDialog_Story) {
    Say({.descKey = "guide_story2", .roleId = RoleId::Role4, .isStory = true, .eventMsg = "fog"});
}
