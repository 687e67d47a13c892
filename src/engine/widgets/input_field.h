#pragma once

#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/widgets/signal.h"

class Text;

/// One line of text that the player types. A tap gives it the keyboard; Enter, or a tap anywhere
/// else, ends the edit.
class InputField : public KeyboardHandler, public PointerHandler {
public:
    InputField();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Shown while there is no text.
    void SetPlaceholder(std::string value);

    bool readOnly = false;
    bool digitsOnly = false;
    /// In characters; 0 is no limit. It binds the player, not `SetText`.
    int characterLimit = 0;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void Configure(LayoutAttributes& attributes) override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const Touch& touch) override;
    void OnTextTyped(std::string_view typed) override;
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override;

private:
    void Edit(std::string value, size_t newCaret);
    size_t Before(size_t offset) const;
    size_t After(size_t offset) const;

    Bound<Text> label{this, "fieldText"};
    Bound<Text> placeholder{this, "placeholder"};
    Bound<Node> caretMark{this, "caret"};
    std::string text;
    /// A byte offset, always between two characters.
    size_t caret = 0;
    float blinkSeconds = 0;
};
