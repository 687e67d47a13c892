/*
 * Reveals a text by raising its count of visible characters from `Update`, one step at most per
 * frame. `SetWords` starts it anew, and both the normal and the hurried end leave through
 * `Update`.
 */
#include "ui/effects/type_writer_effect.h"

#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(TypeWriterEffect);

void TypeWriterEffect::Configure(LayoutAttributes& attributes) {
    attributes.Read("charsPerSecond", charsPerSecond);
}

Text& TypeWriterEffect::TextContent() const {
    Text* text = GetNode()->GetInChildren<Text>();
    return text ? *text : *GetNode()->Add<Text>();
}

void TypeWriterEffect::SetWords(std::string strWord, std::function<void()> onFinishCallBack) {
    Text& text = TextContent();
    text.SetText(std::move(strWord));
    text.SetVisibleCharacters(0);
    // Counts the bytes that begin a character, so one of three bytes counts once.
    length = static_cast<int>(std::ranges::count_if(text.PlainText(), StartsUtf8Character));
    onFinish = std::move(onFinishCallBack);
    currentPos = 0;
    timer = 0;
    isWritering = true;
}

void TypeWriterEffect::ImmediateFinish() {
    timer = charsPerSecond;
    // With a length of 5 this gives 4; the next `Update` makes it 5 and ends.
    currentPos = length - 1;
}

void TypeWriterEffect::Update() {
    if (!isWritering || (timer += Time::Delta()) < charsPerSecond) return;
    timer = 0;
    isWritering = ++currentPos < length;
    TextContent().SetVisibleCharacters(isWritering ? currentPos : -1);
    if (isWritering) return;
    // Emptied before the call, so the callback may set new words with a callback of their own.
    if (const auto finished = std::exchange(onFinish, {})) finished();
}
