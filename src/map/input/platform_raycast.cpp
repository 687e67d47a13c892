/*
 * Follows each touch from press to release and sorts it into a tap on a clickable, a tap on empty
 * ground or a long press. `Press` leaves `target` and `beginPos` for `Release` to take and clear.
 * Only a press that hits no collider starts the timer that `Update` advances.
 */
#include "map/input/platform_raycast.h"

#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/time.h"
#include "map/input/platform_click.h"

void PlatformRaycast::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && IsTouchGameScene(touch)) Press(touch);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) Release(touch);
    }
    if (!isPress) return;
    pressTime += Time::Delta();
    if (pressTime >= pressDelayTime) OnPressEmptyDelayCall.Emit(true);
}

Vec2 PlatformRaycast::WorldPointOf(const Touch& touch) const {
    return GetNode()->Get<Camera>()->ScreenToWorld(touch.position);
}

void PlatformRaycast::Press(const Touch& touch) {
    const Vec2 point = WorldPointOf(touch);
    const std::vector<Collider*> hits = Collider::At(point);
    if (hits.empty()) {
        beginPos = touch.position;
        isPress = true;
        pressTime = 0;
    }
    for (const Collider* hit : hits) {
        auto* clickable = hit->GetNode()->Get<PlatformClick>();
        // A collider with nothing to tap is passed over for the next one under the finger. If none
        // answers, `beginPos` stays unset, so scenery in the way doesn't count as empty ground.
        if (!clickable || !clickable->Interactable) continue;
        target = clickable;
        beginPos = touch.position;
        return clickable->OnTouchDown(point);
    }
}

void PlatformRaycast::Release(const Touch& touch) {
    const Vec2 point = WorldPointOf(touch);
    const Handle<PlatformClick> pressed = std::exchange(target, {});
    const std::optional<Vec2> from = std::exchange(beginPos, std::nullopt);
    if (pressed) pressed->OnTouchUp(point);
    // The limit is ten pixels: a finger that ends up 6 across and 8 up gives 36 + 64 = 100 and is
    // no longer a tap.
    if (from && (touch.position - *from).SqrLength() < InputUtils::ClickTheadholdSqr) {
        pressed ? pressed->OnTouchClicked(point) : OnClickEmpty.Emit(point);
    }
    if (std::exchange(isPress, false)) OnPressEmptyDelayCall.Emit(false);
}
