#pragma once

#include "engine/layout/layout.h"

class Text;

/// Reveals the text on or below its node one character at a time. The lines are set from the
/// start, so no word jumps to the next line as it grows.
class TypeWriterEffect : public Component {
public:
    void SetWords(std::string strWord, std::function<void()> onFinishCallBack = {});
    /// The next frame shows the whole text, and finishes.
    void ImmediateFinish();
    bool IsWritering() const { return isWritering; }

    void Configure(LayoutAttributes& attributes) override;
    void Update() override;

    /// Seconds per character, despite the name.
    float charsPerSecond = 0.2f;

private:
    Text& TextContent() const;

    std::function<void()> onFinish;
    int length = 0;
    int currentPos = 0;
    float timer = 0;
    bool isWritering = false;
};
