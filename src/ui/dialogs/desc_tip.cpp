/*
 * Places a small text beside a target, while a separate component hides its node at a new touch
 * and refuses the next enabling if it follows at once.
 */
#include "ui/dialogs/desc_tip.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(DescTip);
REGISTER_COMPONENT(TouchAnywhereHide);

namespace {

constexpr float kStayHiddenSeconds = 0.2f;
constexpr float kTipClearance = 10;

}  // namespace

void DescTip::Show(std::string content) {
    SetActive(true);
    textTip->SetText(std::move(content));
}

void DescTip::ShowAt(std::string content, const Node& target) {
    Show(std::move(content));
    Node& tip = *GetNode();
    Layout::Rebuild(tip);
    const Rect now = tip.ScreenRect();
    const Rect beside = target.ScreenRect();
    // For a tip of 200 by 100, reach is 110 by 60. On a screen of 1000 by 600 its center then
    // keeps between x 110 and 890, and one that would lie above y 540 goes below the target.
    const Vec2 reach = now.Size() / 2 + Vec2{kTipClearance, kTipClearance};
    const Vec2 limit = Scene::ScreenSize() - reach;
    Vec2 center{std::max(reach.x, std::min(beside.Center().x, limit.x)), beside.max.y + reach.y};
    if (center.y > limit.y) center.y = beside.min.y - reach.y;
    tip.SetWorldPosition(tip.WorldPosition() + center - now.Center());
}

void TouchAnywhereHide::OnEnable() {
    // Refuses once: the flag is set again here, so a second enabling within the delay stands.
    if (!std::exchange(canShowAgain, true)) SetActive(false);
}

void TouchAnywhereHide::Update() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
    SetActive(false);
    canShowAgain = false;
    Tweens::Delay(this, kStayHiddenSeconds, [this] { canShowAgain = true; });
}
