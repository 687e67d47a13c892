/*
 * Cuts a text into lines of words and reads each line through a cursor that only moves forward.
 * Split copies no text: it gives each kept line a slice of one shared word list. Word and Take
 * consume words while NumberFollows only peeks, and a failed expectation ends in Fail, which
 * throws with file and line number.
 */
#include "engine/animation/script_line.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

// The whole word must be a finite number: '3px' stops before its end, 'inf' parses but is refused,
// and an empty word is an error.
std::optional<float> ScriptNumber(std::string_view word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The blanks between words, as the C locale has them.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// Cuts the part up to the first `separator` off `text`; all of it when there is none.
std::string_view CutUntil(std::string_view& text, char separator) {
    const size_t end = std::min(text.find(separator), text.size());
    const std::string_view piece = text.substr(0, end);
    // Steps over the separator but never past the end: 'a,b' gives 'a' and leaves 'b', while 'a,'
    // gives 'a' and leaves nothing, so no empty last item follows.
    text.remove_prefix(std::min(end + 1, text.size()));
    return piece;
}

}  // namespace

ScriptText ScriptLine::Split(std::string_view file, std::string_view text) {
    ScriptText split;
    // The words vector grows while the lines are found, so lines learn where their words lie after.
    std::vector<size_t> firstWords;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view row = CutUntil(text, '\n');
        const size_t first = split.words.size();
        for (size_t start; (start = row.find_first_not_of(kBlanks)) != row.npos;) {
            row.remove_prefix(start);
            const std::string_view word = row.substr(0, row.find_first_of(kBlanks));
            // Only a bare '#' ends the row; '#abc' stays a word.
            if (word == "#") break;
            split.words.push_back(word);
            row.remove_prefix(word.size());
        }
        // Skipped rows still count in `number`. A kept line has at least one word, which Word
        // relies on when it names the last one.
        if (split.words.size() == first) continue;
        ScriptLine& line = split.lines.emplace_back();
        line.file = file;
        line.number = number;
        firstWords.push_back(first);
    }
    // Closes the last line's range: lines of 3 and 2 words give 0, 3, 5, so the second takes 2
    // words from index 3.
    firstWords.push_back(split.words.size());
    for (size_t i = 0; i < split.lines.size(); ++i) {
        split.lines[i].words =
            std::span(split.words).subspan(firstWords[i], firstWords[i + 1] - firstWords[i]);
    }
    return split;
}

bool ScriptLine::NumberFollows() const {
    return HasMore() && ScriptNumber(words[next]);
}

bool ScriptLine::Take(std::string_view word) {
    if (!HasMore() || words[next] != word) return false;
    ++next;
    return true;
}

std::string_view ScriptLine::Word() {
    if (!HasMore()) Fail(fmt::format("something is missing after '{}'", words.back()));
    return words[next++];
}

std::vector<std::string_view> ScriptLine::List() {
    std::string_view list = Word();
    std::vector<std::string_view> items;
    while (!list.empty()) items.push_back(CutUntil(list, ','));
    return items;
}

float ScriptLine::PositiveNumber() {
    const float value = Number();
    if (value <= 0) Fail(fmt::format("{} is not above 0", value));
    return value;
}

// For 'scale 2 rot 5' the word after 2 is no number, so the result is {2, 2} and 'rot' is left
// unread.
Vec2 ScriptLine::OneOrTwoNumbers() {
    const float first = Number();
    return {first, NumberFollows() ? Number() : first};
}

Color ScriptLine::Colour() {
    const std::string_view word = Word();
    const auto color = Color::Parse(word);
    if (!color) Fail(fmt::format("'{}' is not a colour", word));
    return *color;
}

void ScriptLine::ExpectEnd() const {
    if (HasMore()) Fail(fmt::format("unexpected '{}'", words[next]));
}

float ScriptLine::ToNumber(std::string_view word) const {
    const auto value = ScriptNumber(word);
    if (!value) Fail(fmt::format("'{}' is not a number", word));
    return *value;
}

void ScriptLine::Fail(const std::string& message) const {
    throw ScriptError(fmt::format("{}:{}: {}", file, number, message));
}
