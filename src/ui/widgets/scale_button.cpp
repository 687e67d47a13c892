/*
 * Gives buttons a change of scale when pressed, a click sound and a grey look, and adds a kind
 * that repeats while held. Pointer-down marks the press and starts the tween; pointer-up,
 * disabling or switching off ends it at the scale stored in OnCreate. Two separate flags ask for
 * grey, and ApplyGray merges them and passes the result to images and texts.
 */
#include "ui/widgets/scale_button.h"

#include "engine/animation/tween.h"
#include "engine/draw/image.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kClickReach = 100;
constexpr float kRepeatDelay = 0.2f;

/// Makes the button on its node grey all its pictures, not just its own.
class ScaleButtonGrayHelper : public Component {
public:
    void Configure(LayoutAttributes& attributes) override {
        const bool isGrayWithChildren = attributes.Get("isGrayWithChildren", true);
        // The button has to be on the node by the time this is configured, or the setting is
        // dropped.
        if (auto* button = GetNode()->Get<ScaleButton>())
            button->IsGrayWithChildren = isGrayWithChildren;
    }
};

/// Gives a toggle or a drop-down the dip and the click of a button.
class PressFeedback : public Component, public PointerHandler {
public:
    void OnDisable() override { GetNode()->SetScale(1); }
    void OnPointerDown(const Touch&) override { ScaleTo(1.05f); }
    void OnPointerUp(const Touch&) override { ScaleTo(1); }
    void OnPointerClick(const Touch&) override { AudioMgr::PlaySound(SoundDefine::ButtonClicked); }

private:
    void ScaleTo(float target) { Tweens::Scale(GetNode(), target, kPressSeconds).SetUnscaled(); }
};

}  // namespace

REGISTER_COMPONENT(ScaleButton);
REGISTER_COMPONENT(ScaleButtonGrayHelper);
REGISTER_COMPONENT(PressButton);
REGISTER_COMPONENT(PressFeedback);
REGISTER_COMPONENT(TextGaryHelper);

void ScaleButton::Configure(LayoutAttributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("scaleFactor", scaleFactor);
}

void ScaleButton::OnCreate() {
    Button::OnCreate();
    // The resting scale is taken once, so a scale given to the node later is lost at the next
    // press.
    scale = GetNode()->Scale();
}

void ScaleButton::OnDisable() {
    Button::OnDisable();
    Release();
}

void ScaleButton::Release() {
    // Without a press in progress, the node's tweens and scale are left alone, as something else
    // may be driving them.
    if (!std::exchange(isPressed, false)) return;
    Tweens::Kill(GetNode());
    GetNode()->SetScale(scale);
}

void ScaleButton::ScaleTo(Vec2 target, float seconds) {
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), target, seconds).SetUnscaled();
}

void ScaleButton::Pulse(float seconds) {
    // The former pulse ended at the target scale; starting there again would show no movement.
    GetNode()->SetScale(scale);
    ScaleTo(scale * scaleFactor, seconds);
}

void ScaleButton::OnPointerDown(const Touch& touch) {
    Button::OnPointerDown(touch);
    // Remembered so that pointer-up undoes only a press that did scale the button.
    isPressed = IsInteractable() && IsActiveAndEnabled();
    if (isPressed) ScaleTo(scale * scaleFactor, kPressSeconds);
}

void ScaleButton::OnPointerUp(const Touch& touch) {
    Button::OnPointerUp(touch);
    if (std::exchange(isPressed, false)) ScaleTo(scale, kPressSeconds);
}

void ScaleButton::OnPointerClick(const Touch& touch) {
    // A finger that has slid 100 or more from where it went down makes no click.
    if (Distance(touch.position, touch.pressPosition) < kClickReach) Click(touch);
}

// Kept apart from the reach test, so that PressButton can click without it.
void ScaleButton::Click(const Touch& touch) {
    Button::OnPointerClick(touch);
    AudioMgr::PlaySound(SoundDefine::ButtonClicked);
}

void ScaleButton::SetInteractableWithGray(bool interactable) {
    // A button already in the wanted state keeps its grey as it is, even if SetGray has set it
    // otherwise.
    if (interactable == IsInteractable()) return;
    SetInteractable(interactable);
    SetGray(!interactable);
    if (!interactable) Release();
}

void ScaleButton::SetGray(bool isGray) {
    isGrayWanted = isGray;
    // Forgetting what was last shown forces ApplyGray to run through, which also reaches pictures
    // added since.
    shownGray.reset();
    ApplyGray();
}

void ScaleButton::SetShortOf(bool isShort) {
    isShortOf = isShort;
    ApplyGray();
}

void ScaleButton::ApplyGray() {
    // Either flag is enough: SetGray(false) on a button whose price is out of reach leaves it
    // grey.
    const bool isGray = isGrayWanted || isShortOf;
    if (shownGray == isGray) return;
    shownGray = isGray;
    for (Image* image : GetNode()->GetAllInChildren<Image>()) {
        if (IsGrayWithChildren || image->GetNode() == GetNode()) image->SetGrey(isGray);
    }
    for (auto* text : GetNode()->GetAllInChildren<TextGaryHelper>()) text->SetGrayState(isGray);
}

void PressButton::Configure(LayoutAttributes& attributes) {
    ScaleButton::Configure(attributes);
    attributes.Read("interval", maxValue);
    Wire(onPress, attributes, "press");
}

void PressButton::OnPointerDown(const Touch& touch) {
    ScaleButton::OnPointerDown(touch);
    isDown = IsInteractable();
    isPress = false;
    totalTime = 0;
    delay = kRepeatDelay;
}

void PressButton::Update() {
    ScaleButton::Update();
    // The delay is used up once per press and then stays below zero. With an interval of 0.1, the
    // first repeat comes about 0.3 seconds after the press and the next ones about 0.1 apart.
    if (!isDown || (delay -= Time::Delta()) > 0) return;
    totalTime += Time::Delta();
    if (totalTime < maxValue) return;
    isPress = true;
    totalTime = 0;
    onPress.Emit();
    // The repeat may have spent the last coin, and switched the button off.
    if (isDown) Pulse(maxValue);
}

void PressButton::OnPointerUp(const Touch& touch) {
    ScaleButton::OnPointerUp(touch);
    isDown = false;
}

void PressButton::OnPointerExit(const Touch& touch) {
    ScaleButton::OnPointerExit(touch);
    isDown = isPress = false;
}

void PressButton::OnPointerClick(const Touch& touch) {
    Click(touch);
    isPress = false;
}

// Ends the repeating along with the press, so a handler of onPress that switches the button off
// stops it before the next pulse.
void PressButton::Release() {
    ScaleButton::Release();
    isDown = false;
}

void TextGaryHelper::SetGrayState(bool isGray) {
    Text* text = GetNode()->Get<Text>();
    if (!text) return;
    TextStyle style = text->Style();
    // The normal look is captured at the first call, before any grey is laid on, and then kept; a
    // colour set on the text later is replaced by it when the grey lifts.
    if (!normal) normal = Look{text->GetColor(), style.outline};
    style.outline = isGray ? 0 : normal->outline;
    text->SetStyle(style);
    text->SetColor(isGray ? grayColor : normal->color);
}
