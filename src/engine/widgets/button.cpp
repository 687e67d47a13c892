/*
 * Turns pointer events into signals: a press starts a clock that `Update` runs and that lifting,
 * leaving or disabling stops, and `wasHeld` carries the outcome of the press to the click after
 * it.
 */
#include "engine/widgets/button.h"

#include "engine/draw/graphic.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(Button);

namespace {
constexpr float kHoldSeconds = 0.5f;
}

void Control::SetLabel(std::string text) {
    if (Text* label = GetNode()->GetInChildren<Text>()) label->SetText(std::move(text));
}

void Control::Configure(LayoutAttributes& attributes) {
    attributes.Read("interactable", interactable);
    GetNode()->GetOrAdd<HitArea>()->SetMinHitSize(attributes.Get("hitSize", kMinHitSize));
}

void Control::OnCreate() {
    // A hit area that is already there keeps the size it has.
    if (!GetNode()->Get<HitArea>()) GetNode()->Add<HitArea>()->SetMinHitSize(kMinHitSize);
}

void Button::Configure(LayoutAttributes& attributes) {
    Control::Configure(attributes);
    attributes.Read("value", value);
    Wire(onClick, attributes, "click");
    Wire(onDown, attributes, "down");
    Wire(onUp, attributes, "up");
    Wire(onExit, attributes, "exit");
    Wire(onHold, attributes, "hold");
}

void Button::Update() {
    if (!heldSeconds || (*heldSeconds += Time::UnscaledDelta()) < kHoldSeconds) return;
    // The clock stops before the signal, so one press gives one hold. Without a listener for it,
    // `wasHeld` stays false and a long press can still end in a click.
    heldSeconds.reset();
    wasHeld = onHold.HasListeners();
    onHold.Emit();
}

void Button::OnDisable() {
    heldSeconds.reset();
}

void Button::OnPointerDown(const Touch&) {
    wasHeld = false;
    if (!IsInteractable()) return;
    heldSeconds = 0;
    onDown.Emit();
}

void Button::OnPointerUp(const Touch&) {
    heldSeconds.reset();
    if (IsInteractable()) onUp.Emit();
}

void Button::OnPointerClick(const Touch&) {
    if (IsInteractable() && !wasHeld) onClick.Emit();
}

void Button::OnPointerExit(const Touch&) {
    heldSeconds.reset();
    if (IsInteractable()) onExit.Emit();
}
