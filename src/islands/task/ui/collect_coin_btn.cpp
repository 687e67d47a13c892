/*
 * Collects all coins at a tap or a shake, with `isShowCollectBtn` deciding what a tap does: while
 * the button is withdrawn, the first tap only brings it back and the next one collects.
 */
#include "islands/task/ui/collect_coin_btn.h"

#include "islands/building/building_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"
#include "ui/widgets/shake_phone_with_vibrate_wrapper.h"

REGISTER_COMPONENT(CollectCoinBtn);

namespace {

constexpr float kShakeSensitivity = 0.5f;
constexpr float kWithdrawnX = 120;
constexpr float kCollectSlideSeconds = 0.3f;

}  // namespace

void CollectCoinBtn::OnCreate() {
    GetNode()->Add<ShakePhoneWithVibrateWrapper>()->Init([this] { OnShaken(); }, kShakeSensitivity);
}

void CollectCoinBtn::ShowCollectBtn() {
    isShowCollectBtn = true;
    cgCollectArrow->SetAlpha(0);
    Tweens::Fade(cgCollectIcon, 1, 0.2f);
    Tweens::MoveAnchoredX(rtAutoCollectAll, 0, kCollectSlideSeconds);
}

void CollectCoinBtn::OnShaken() {
    Game::buildingMgr->CollectAllCoins();
    // Reads and clears the flag in one step, so further shakes still collect but do not restart
    // the slide.
    if (!std::exchange(isShowCollectBtn, false)) return;
    // A fade-in that is still running would go on raising the alpha set below.
    Tweens::Kill(cgCollectIcon);
    cgCollectIcon->SetAlpha(0);
    cgCollectArrow->SetAlpha(1);
    Tweens::MoveAnchoredX(rtAutoCollectAll, kWithdrawnX, kCollectSlideSeconds);
}

void CollectCoinBtn::OnClicked() {
    if (isShowCollectBtn) {
        Game::buildingMgr->CollectAllCoins();
    } else {
        ShowCollectBtn();
    }
}
