/*
 * Holds a line of text and a caret in it. Typing, caret keys, taps and `SetText` go through
 * `Edit`, which keeps text, label, placeholder and caret in step and announces a change. `Update`
 * draws the caret from its byte offset while this field has the focus. Enter and Escape merely
 * give up the focus, and the end of the edit is announced when that is lost.
 */
#include "engine/widgets/input_field.h"

#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr float kBlinkPeriod = 1;

}  // namespace

InputField::InputField() = default;

void InputField::Configure(LayoutAttributes& attributes) {
    GetNode()->GetOrAdd<HitArea>()->SetMinHitSize(Control::kMinHitSize);
    attributes.Read("readOnly", readOnly);
    attributes.Read("digits", digitsOnly);
    attributes.Read("limit", characterLimit);
    for (auto [signal, name] : {std::pair{&onValueChanged, "change"}, {&onEndEdit, "endEdit"}}) {
        const auto action = attributes.ReadHandler(name);
        if (!action) continue;
        signal->Set(GetNode(), [this, action] { action({GetNode(), 0, false, text}); });
    }
}

void InputField::SetText(std::string value) {
    const size_t end = value.size();
    Edit(std::move(value), end);
}

void InputField::SetPlaceholder(std::string value) {
    placeholder->SetText(std::move(value));
}

void InputField::Edit(std::string value, size_t newCaret) {
    caret = newCaret;
    // A moved caret starts its blink anew, so it is visible at once. An unchanged text goes no
    // further, which lets callers move the caret without a signal.
    blinkSeconds = 0;
    if (value == text) return;
    text = std::move(value);
    label->SetText(text);
    placeholder->SetActive(text.empty());
    onValueChanged.Emit(text);
}

void InputField::Update() {
    const bool hasFocus = Input::Focus() == this;
    caretMark->SetActive(hasFocus);
    if (!hasFocus) return;
    blinkSeconds = std::fmod(blinkSeconds + Time::UnscaledDelta(), kBlinkPeriod);
    caretMark->SetAlpha(blinkSeconds < kBlinkPeriod / 2 ? 1 : 0);
    caretMark->SetLocalPosition({label->CaretPosition(caret).x, 0});
}

void InputField::OnDisable() {
    // Another field may have the focus by now, and must keep it.
    if (Input::Focus() == this) Input::SetFocus(nullptr);
}

void InputField::OnPointerClick(const Touch&) {
    if (readOnly) return;
    Edit(text, text.size());
    Input::SetFocus(this);
}

void InputField::OnTextTyped(std::string_view typed) {
    auto length = std::ranges::count_if(text, StartsUtf8Character);
    std::string accepted;
    for (const char byte : typed) {
        // With a signed `char`, the bytes of a character beyond ASCII would be negative and pass
        // for controls.
        const bool isControl = static_cast<unsigned char>(byte) < ' ';
        if (isControl || (digitsOnly && (byte < '0' || byte > '9'))) continue;
        // The limit is tested at a character's first byte, so none is let in by halves: with a
        // limit of 5 and 4 there, "好吗" adds the 3 bytes of "好" and stops.
        if (StartsUtf8Character(byte) && characterLimit > 0 && ++length > characterLimit) break;
        accepted += byte;
    }
    Edit(std::string(text).insert(caret, accepted), caret + accepted.size());
}

void InputField::OnEditKey(EditKey key) {
    // In "a好" with the caret at 4, `Before` gives 1, so Backspace takes out all 3 bytes. At the
    // ends of the text the offsets stay in range, and a key with nothing to remove changes
    // nothing.
    const size_t before = Before(caret);
    const size_t after = After(caret);
    switch (key) {
        case EditKey::Backspace: return Edit(text.substr(0, before) + text.substr(caret), before);
        case EditKey::Delete: return Edit(text.substr(0, caret) + text.substr(after), caret);
        case EditKey::Left: return Edit(text, before);
        case EditKey::Right: return Edit(text, after);
        case EditKey::Home: return Edit(text, 0);
        case EditKey::End: return Edit(text, text.size());
        case EditKey::Enter:
        case EditKey::Escape: return Input::SetFocus(nullptr);
    }
}

void InputField::OnFocusLost() {
    onEndEdit.Emit(text);
}

size_t InputField::Before(size_t offset) const {
    while (offset > 0 && !StartsUtf8Character(text[--offset])) {
    }
    return offset;
}

size_t InputField::After(size_t offset) const {
    while (offset < text.size() && !StartsUtf8Character(text[++offset])) {
    }
    return offset;
}
