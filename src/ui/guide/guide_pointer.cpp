#include "ui/guide/guide_pointer.h"

#include "engine/animation/tween.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "ui/effects/looping.h"
#include "ui/overlay.h"
#include "ui/ui_page.h"

REGISTER_COMPONENT(GuidePointer);

namespace {

constexpr float kDelaySeconds = 0.2f;
constexpr float kDropSeconds = 0.2f;
constexpr float kDropHeight = 600;
constexpr float kDropScale = 10;
/// The tip stays this far from the target's middle at most, which keeps a caption readable.
constexpr float kTipDistance = 44;
/// With less room than this on its side of the target, the arrow takes the other. In the units of
/// the page, like the arrow itself: a smaller window shrinks both.
constexpr float kArrowRoom = 200;
/// How far past the arm the arrow's picture reaches, at the deepest of its bob.
constexpr float kTipReach = 34;
/// Finding out what covers a point walks the whole screen, which is too dear for every frame.
constexpr float kLookSeconds = 0.1f;

/// The picture's corners are air around the arrow's shape.
Rect Shape(const Rect& picture) {
    return picture.Shrunk(Insets::All(std::min(picture.Size().x, picture.Size().y) / 6));
}

}  // namespace

GuidePointer& GuidePointer::Instance() {
    return Overlay<GuidePointer>("UI/Guide/GuidePointer");
}

void GuidePointer::Hide() {
    if (!shown) return;
    shown->ClearTweens();
    shown->HoldBackdrop(false);
    shown->aim = {};
    for (Node* part : {shown->marks.Get(), shown->arrow.Get(), shown->breathLightGo.Get()}) {
        part->SetActive(false);
    }
}

void GuidePointer::OnCreate() {
    shown = this;
    // A newcomer taps the arrow as often as what it points at. What lies under it, a building, a
    // plot or another button, is no more than the ground the arrow happens to stand on, and
    // would open in place of what the guide asks for.
    Input::RedirectPresses(&GuidePointer::PressOnArrow);
}

void GuidePointer::Follow(GuideArrowInfo info, Node& newHolder) {
    HoldBackdrop(false);
    aim = std::move(info);
    holder = &newHolder;
    untilNextLook = 0;
    HoldBackdrop(true);
}

void GuidePointer::HoldBackdrop(bool isHeld) {
    if (!isHeld) {
        if (const auto backdrop = std::exchange(heldBackdrop, {})) backdrop->SetInteractable(true);
        return;
    }
    const UIPage* page = Target() ? Target()->GetInParents<UIPage>() : nullptr;
    const Node* veil = page ? page->GetNode()->Find("backdrop") : nullptr;
    Button* backdrop = veil ? veil->Get<Button>() : nullptr;
    if (!backdrop || !backdrop->IsInteractable()) return;
    backdrop->SetInteractable(false);
    heldBackdrop = backdrop;
}

void GuidePointer::ShowAction() {
    ClearTweens();
    arrow->SetActive(false);
    Tweens::Delay(arrow.Get(), kDelaySeconds, [this] {
        arrow->SetActive(true);
        arrow->SetLocalPosition({0, kDropHeight});
        arrow->SetScale(kDropScale);
        Tweens::Move(arrow, {}, kDropSeconds);
        Tweens::Scale(arrow, 1, kDropSeconds);
    });
}

void GuidePointer::ClearTweens() {
    Tweens::Kill(arrow.Get());
}

void GuidePointer::LateUpdate() {
    if (!Target() || !Target()->IsActiveInHierarchy()) return marks->SetActive(false);
    Place();
    if ((untilNextLook -= Time::UnscaledDelta()) > 0) return;
    untilNextLook = kLookSeconds;
    marks->SetActive(IsTargetInSight());
}

void GuidePointer::Place() {
    const Rect rect = Target()->ScreenRect();
    const Vec2 scale = Scene::Canvas()->Scale();
    const Vec2 middle = rect.Center() + Vec2{aim.offset.x * scale.x, aim.offset.y * scale.y};
    const float room = kArrowRoom * scale.y;
    const Vec2 screen = Scene::ScreenSize();
    const float halfWidth = rect.Size().x / 2;
    const ArrowSide side = [&] {
        switch (aim.side) {
            case ArrowSide::above: return middle.y + room > screen.y ? ArrowSide::below : aim.side;
            case ArrowSide::below: return middle.y <= room ? ArrowSide::above : aim.side;
            case ArrowSide::left: return middle.x - halfWidth < room ? ArrowSide::right : aim.side;
            case ArrowSide::right:
                return middle.x + halfWidth + room > screen.x ? ArrowSide::left : aim.side;
        }
        return aim.side;
    }();
    marks->SetWorldPosition(middle);
    if (side == ArrowSide::above || side == ArrowSide::below) {
        const bool isFromBelow = side == ArrowSide::below;
        const float distance = std::min(rect.Size().y / 2 / scale.y, kTipDistance);
        arm->SetLocalPosition({0, isFromBelow ? -distance : distance});
        arm->SetScale({1, isFromBelow ? -1.0f : 1.0f});
        arm->SetRotation(0);
        return;
    }
    // From a side the tip bobs up to the target's edge and no further: a wide button has its words
    // in the middle, and a caption's own words reach its edges. The arm is placed in page units.
    const bool isFromLeft = side == ArrowSide::left;
    const float reach = halfWidth / scale.x + kTipReach;
    arm->SetLocalPosition({isFromLeft ? -reach : reach, 0});
    arm->SetScale(1);
    arm->SetRotation(isFromLeft ? 90.0f : -90.0f);
}

const Node* GuidePointer::RestingPicture() const {
    if (!Target() || !marks->IsActiveInHierarchy()) return nullptr;
    const Node& dropped = *arrow;
    // While it drops in, the arrow is ten times its size and on its way.
    if (!dropped.IsActiveInHierarchy() || dropped.Scale() != Vec2{1, 1} ||
        dropped.LocalPosition() != Vec2{})
        return nullptr;
    const Image* picture = dropped.GetInChildren<Image>();
    return picture ? picture->GetNode() : nullptr;
}

Rect GuidePointer::SweepOverPages() {
    const Node* picture = shown ? shown->RestingPicture() : nullptr;
    if (!picture || shown->Target()->IsInside(Scene::World())) return {};
    const Rect shape = Shape(picture->LocalRect());
    const BhvMovePingPong* bob = picture->Get<BhvMovePingPong>();
    const Vec2 swayed = bob ? bob->Swayed() : Vec2{};
    const Vec2 reach = bob ? bob->offset : Vec2{};
    return picture->LocalToScreen().Apply(shape.Moved(-swayed).Union(shape.Moved(reach - swayed)));
}

std::optional<Vec2> GuidePointer::PressOnArrow(Vec2 point) {
    const Node* picture = shown ? shown->RestingPicture() : nullptr;
    // All of the picture, its corners too: a finger is wider than the air beside the arrow's
    // shape, and a newcomer who aims at the arrow lands anywhere on it.
    if (!picture || !picture->ScreenRect().Contains(point)) return std::nullopt;
    return shown->Target()->ScreenRect().Center();
}

// A target scrolled off the screen is out of sight too: nothing covers it there, but an arrow at
// the edge would point at nothing.
bool GuidePointer::IsTargetInSight() const {
    const Vec2 middle = Target()->ScreenRect().Center();
    if (!Rect::FromSize({0, 0}, Scene::ScreenSize()).Contains(middle)) return false;
    const Graphic* front = DrawOrder::Pick(middle);
    return !front || front->GetNode()->IsInside(Target()) ||
           front->GetNode()->IsInside(holder.Get());
}
