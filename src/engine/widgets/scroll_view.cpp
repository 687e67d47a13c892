/*
 * Slides a content node under a fixed window. Drags, wheel notches, glides and coasting all end in
 * SetOffset, which moves the content by the change in offset and tells the listeners. Once a frame
 * LateUpdate advances a glide or, with neither glide nor finger, coasts and springs back, then
 * places the thumb. Offsets grow downwards while node coordinates grow upwards, so y changes sign
 * wherever the two meet. Limits come from the current sizes, so Settle has to run before they are
 * read for a jump.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/draw/graphic.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(ScrollView);

namespace {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// Coasting loses all but 1/e of its speed in this time, and so travels speed times this far.
constexpr float kCoastSeconds = 0.4f;
// An overshoot shrinks to 1/e in this time; speed beyond an end dies twice as fast.
constexpr float kSpringSeconds = 0.07f;
// Exponential decay never reaches zero by itself, so slower speeds than this are cut to zero.
constexpr float kRestSpeed = 8;
/// Beyond its end, the content follows the finger only this much.
constexpr float kStretchShare = 0.4f;
constexpr float kWheelStep = 160;
constexpr float kWheelSeconds = 0.15f;
constexpr float kSnapSeconds = 0.3f;
constexpr float kThumbWidth = 8;
constexpr float kShortestThumb = 48;
constexpr float kThumbEndGap = 10;

}  // namespace

void ScrollView::Configure(LayoutAttributes& attributes) {
    auto direction = ScrollDirection::Vertical;
    attributes.ReadChoice("direction", direction, {"vertical", "horizontal", "both"});
    horizontal = direction != ScrollDirection::Vertical;
    vertical = direction != ScrollDirection::Horizontal;
    if (const auto action = attributes.ReadHandler("scroll")) {
        onValueChanged.Set(GetNode(), [this, action] { action({GetNode()}); });
    }
    Node& node = *GetNode();
    if (!node.Clips()) node.SetClips(true);
    node.GetOrAdd<HitArea>();
    // Other methods use child 0 without a check, so an empty view is given one here.
    if (!Content()) node.AddChild("content");
    for (Node* child : node.Children()) {
        if (child->Name() == "thumb") thumb = child;
    }
}

// Content 1000 high in a view 600 high gives 400. Shorter content, or an axis that does not
// scroll, gives 0, which makes Clamped pin that axis.
Vec2 ScrollView::MaxOffset() const {
    const Vec2 excess = Content()->Size() * Content()->Scale() - GetNode()->Size();
    return {horizontal ? std::max(excess.x, 0.0f) : 0, vertical ? std::max(excess.y, 0.0f) : 0};
}

Vec2 ScrollView::Clamped(Vec2 point) const {
    const Vec2 limit = MaxOffset();
    return {std::clamp(point.x, 0.0f, limit.x), std::clamp(point.y, 0.0f, limit.y)};
}

void ScrollView::Settle() {
    Layout::Rebuild(*GetNode());
}

void ScrollView::ScrollTo(Vec2 target, float seconds) {
    Settle();
    // Leftover speed would carry the view off its target, and an older glide would override a
    // jump.
    StopMovement();
    if (seconds > 0)
        glide = Glide{offset, Clamped(target), seconds};
    else
        SetOffset(Clamped(target));
}

void ScrollView::ScrollToEnd(float seconds) {
    // MaxOffset is read before ScrollTo runs its own Settle, so the sizes must be current already.
    Settle();
    ScrollTo(MaxOffset(), seconds);
}

void ScrollView::CenterOn(const Node& item, float seconds) {
    Settle();
    Vec2 center = item.LocalRect().Center();
    // Carries the item's middle up through each parent's space until it is in the view's own.
    for (const Node* node = &item; node && node != GetNode(); node = node->Parent()) {
        center = node->LocalToParent().Apply(center);
    }
    const Vec2 away = center - GetNode()->LocalRect().Center();
    ScrollTo(offset + Vec2{away.x, -away.y}, seconds);
}

void ScrollView::StopMovement() {
    velocity = {};
    glide.reset();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 limit = MaxOffset();
    // An offset of 100 out of 400 downwards reads 0.75. An axis with nothing to scroll reads as
    // left or top.
    return {limit.x > 0 ? offset.x / limit.x : 0, limit.y > 0 ? 1 - offset.y / limit.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position, float seconds) {
    Settle();
    ScrollTo(MaxOffset() * Vec2{position.x, 1 - position.y}, seconds);
}

// Moves the content by the difference, so the position that its layout gave it stays the base. An
// unchanged offset announces nothing.
void ScrollView::SetOffset(Vec2 value) {
    const Vec2 step = value - std::exchange(offset, value);
    if (step == Vec2{}) return;
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + Vec2{-step.x, step.y});
    OnScrolled();
    onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::LateUpdate() {
    if (glide) {
        glide->elapsed += Time::UnscaledDelta();
        const float left = 1 - Clamp01(glide->elapsed / glide->seconds);
        // Squaring slows the glide towards its end: at half time a quarter of the way is left.
        const Vec2 reached = Lerp(glide->to, glide->from, left * left);
        // Cleared before SetOffset, so that a glide started by a listener is not wiped.
        if (left == 0) glide.reset();
        SetOffset(reached);
    } else if (!grip) {
        Coast(Time::UnscaledDelta());
    }
    PlaceThumb();
}

// Runs at rest too, so a view left beyond its end by shrinking content eases back. The
// exponentials make the decay independent of frame rate; an overshoot of 100 is about 37 after
// 0.07 seconds.
void ScrollView::Coast(float seconds) {
    Vec2 next = offset + velocity * seconds;
    const Vec2 inside = Clamped(next);
    for (const int axis : {0, 1}) {
        const float beyond = next[axis] - inside[axis];
        velocity[axis] *= std::exp(-seconds / (beyond == 0 ? kCoastSeconds : kSpringSeconds / 2));
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        const float stillBeyond = beyond * std::exp(-seconds / kSpringSeconds);
        next[axis] = inside[axis] + (std::abs(stillBeyond) < 0.5f ? 0 : stillBeyond);
    }
    SetOffset(next);
}

void ScrollView::PlaceThumb() {
    if (!thumb) return;
    const int axis = MainAxis();
    const float limit = MaxOffset()[axis];
    thumb->SetActive(limit >= 1);
    if (limit < 1) return;
    const Rect view = GetNode()->LocalRect();
    const float track = view.Size()[axis] - 2 * kThumbEndGap;
    // The thumb takes the share of the track that the view has of the content: a track of 580 with
    // a limit of 580 gives 290.
    const float length = std::max(kShortestThumb, track * track / (track + limit));
    const float start = kThumbEndGap + (track - length) * Clamp01(offset[axis] / limit);
    thumb->SetRectInParent(
        axis == 0 ? Rect::FromSize({view.min.x + start, view.min.y + 2}, {length, kThumbWidth})
                  : Rect::FromSize({view.max.x - kThumbWidth - 2, view.max.y - start - length},
                                   {kThumbWidth, length}));
}

void ScrollView::OnDisable() {
    // A grip left set would keep LateUpdate from coasting or springing back once the view is
    // enabled again.
    grip.reset();
    velocity = {};
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

Vec2 ScrollView::FingerOffset(const Touch& touch) const {
    const Vec2 local = GetNode()->ScreenToLocal(touch.position);
    return {horizontal ? -local.x : 0, vertical ? local.y : 0};
}

void ScrollView::OnBeginDrag(const Touch& touch) {
    StopMovement();
    // The grip stays fixed through the drag: offset 100 with the finger at -200 gives 300, so a
    // finger at -170 gives offset 130.
    grip = offset - FingerOffset(touch);
}

void ScrollView::OnDrag(const Touch& touch) {
    if (!grip) return;
    const Vec2 pulled = *grip + FingerOffset(touch);
    // Inside the ends both points are equal; 50 beyond an end shows as 20.
    const Vec2 next = Lerp(Clamped(pulled), pulled, kStretchShare);
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        // Averaging with the former speed evens out jerky finger samples.
        velocity = Lerp(velocity, (next - offset) / seconds, 0.5f);
    }
    SetOffset(next);
}

void ScrollView::OnEndDrag(const Touch&) {
    grip.reset();
    // Speed times coast time is the distance still to go: 1000 a second adds 400. Without a snap
    // point the speed is kept and LateUpdate coasts on.
    if (const auto rest = SnapPoint(offset + velocity * kCoastSeconds))
        ScrollTo(*rest, kSnapSeconds);
}

bool ScrollView::OnWheel(float notches) {
    if (MaxOffset()[MainAxis()] <= 0) return false;
    // Counts from the running glide's goal, so that two quick notches add up to 320.
    Vec2 target = glide ? glide->to : offset;
    target[MainAxis()] -= notches * kWheelStep;
    ScrollTo(SnapPoint(target).value_or(target), kWheelSeconds);
    return true;
}
