#include "drive/gallery.h"
#include "map/camera/scene_camera_controller.h"
#include "shell/game.h"
#include "world/surprise/carriers.h"
#include "world/surprise/suprise_reward_mgr.h"

namespace {

/// Carriers stand on the ground but are drawn above it; the camera looks at the drawing.
constexpr Vec2 kLift{0, 1.5f};

/// A gift of this kind sets off, and the camera follows its carrier for a while.
void Follow(SupriseRewardType type, Component* (*carrier)(), double seconds) {
    Game::supriseRewardMgr->SendOut(type);
    Player::Wait(seconds);
    if (Component* found = carrier()) {
        Game::cameraController->MoveToPosition(found->GetNode()->WorldPosition() + kLift, 0);
    }
    Player::Wait(0.2);
}

Component* TheCarriage() {
    return Carriage::Find();
}

Component* TheBoat() {
    return FlyBoart::Find();
}

}  // namespace

/// At its first stop, beside the Fort and its sign, which it is drawn above.
GALLERY_SCENE(Island_Carriage) {
    Follow(SupriseRewardType::Coins, TheCarriage, 9);
}

/// Early in its flight, while the boat is still over the open sea before the island.
GALLERY_SCENE(Island_FlyBoart) {
    Follow(SupriseRewardType::Rum, TheBoat, 5);
}

/// Later, over the island, where it passes above the buildings and their signs.
GALLERY_SCENE(Island_FlyBoart_OverTheIsland) {
    Follow(SupriseRewardType::Rum, TheBoat, 22);
}

GALLERY_PAGE(SupriseRewardCoinsDialog) {
    Game::supriseRewardMgr->SendOut(SupriseRewardType::Coins);
    UIPage::ShowPage("SupriseRewardCoinsDialog");
}

GALLERY_PAGE(SupriseRewardRumDialog) {
    Game::supriseRewardMgr->SendOut(SupriseRewardType::Rum);
    UIPage::ShowPage("SupriseRewardRumDialog");
}

GALLERY_PAGE(SupriseRewardRumDialog_SkillPoints) {
    Game::supriseRewardMgr->SendOut(SupriseRewardType::SkillPoint);
    UIPage::ShowPage("SupriseRewardRumDialog");
}

GALLERY_PAGE(SupriseRewardHighValueDialog) {
    Game::supriseRewardMgr->SendOut(SupriseRewardType::HighValue);
    UIPage::ShowPage("SupriseRewardHighValueDialog");
}

/// A supply crate a third of the way across the view.
GALLERY_SCENE(Island_SupriseRewardSupply) {
    Game::supriseRewardMgr->SendOut(SupriseRewardType::Rum);
    FlyBoart::Hide();
    if (SupriseRewardSupply* crate = SupriseRewardSupply::CreateSupriseRewardSupply("SupplyCrate"))
        crate->Appear();
    Player::Wait(7);
}
