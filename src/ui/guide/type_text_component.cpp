/*
 * Splits a text into bare characters and their pauses, then reveals it one character at a time in
 * a routine. SetText gives the label the whole bare text, and from then on only the visible count
 * changes. Running to the end and skipping both finish in SkipTypeText, which calls the completion
 * callback.
 */
#include "ui/guide/type_text_component.h"

#include "base/numbers.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(TypeTextComponent);

namespace {

constexpr std::string_view kSpeedTag = "[speed=";
constexpr float kUnreadableSpeed = 0.05f;

struct PacedText {
    std::string text;
    /// The speed from each of these bytes on.
    std::map<size_t, float> speeds;
};

PacedText TakeSpeedTags(std::string_view rest) {
    PacedText paced;
    for (size_t tag; (tag = rest.find(kSpeedTag)) != rest.npos;) {
        paced.text += rest.substr(0, tag);
        rest.remove_prefix(tag + kSpeedTag.size());
        const std::string_view number = rest.substr(0, rest.find(']'));
        // The key is the length of the bare text so far: "ab[speed=0.2]c" gives 0.2 from byte 2
        // on.
        paced.speeds[paced.text.size()] = ParseFloat(number).value_or(kUnreadableSpeed);
        // Without a closing bracket the number is all that remains, and the minimum keeps the cut
        // within it.
        rest.remove_prefix(std::min(number.size() + 1, rest.size()));
    }
    paced.text += rest;
    return paced;
}

}  // namespace

std::string TypeTextComponent::ReplaceSpeed(std::string_view text) {
    return TakeSpeedTags(text).text;
}

Text& TypeTextComponent::Label() const {
    return *GetNode()->GetOrAdd<Text>();
}

void TypeTextComponent::SetText(std::string_view text, float speed) {
    if (speed > 0) defaultSpeed = speed;
    PacedText paced = TakeSpeedTags(text);
    // A tag at the very start keeps its speed, as emplace does not overwrite. The entry at 0 also
    // means that upper_bound is past the first entry, so std::prev is valid.
    paced.speeds.emplace(0, defaultSpeed);
    std::vector<float> pauses;
    for (const StyledCharacter& character : ParseRichText(paced.text, 1, true)) {
        pauses.push_back(std::prev(paced.speeds.upper_bound(character.byteOffset))->second);
    }

    ClearContent();
    Label().SetText(paced.text);
    length = int(pauses.size());
    if (GetNode()->IsActiveInHierarchy()) typing = Routines::Start(this, Type(std::move(pauses)));
}

Routine TypeTextComponent::Type(std::vector<float> pauses) {
    for (const float pause : pauses) {
        ShowUpTo(typedCount + 1);
        co_await Wait::Seconds(pause);
    }
    SkipTypeText();
}

void TypeTextComponent::SkipTypeText() {
    typing.Stop();
    ShowUpTo(length);
    // The copy stays alive even if the callback sets another one.
    if (const auto onComplete = onCompleteCallback) onComplete();
}

void TypeTextComponent::ClearContent() {
    typing.Stop();
    ShowUpTo(0);
}

void TypeTextComponent::ShowUpTo(int count) {
    typedCount = count;
    Label().SetVisibleCharacters(count);
}
