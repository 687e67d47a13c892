#include "engine/animation/script_line.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace {

std::optional<float> ScriptNumber(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<ScriptLine> ScriptLine::Split(const std::string& file, const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream rows(text);
    int number = 0;
    for (std::string row; std::getline(rows, row);) {
        ScriptLine line;
        line.place = fmt::format("{}:{}", file, ++number);
        std::istringstream words(row);
        for (std::string word; words >> word && word != "#";) line.words.push_back(word);
        if (line.HasMore()) lines.push_back(std::move(line));
    }
    return lines;
}

bool ScriptLine::NumberFollows() const {
    return HasMore() && ScriptNumber(words[next]);
}

bool ScriptLine::Take(std::string_view word) {
    if (!HasMore() || words[next] != word) return false;
    ++next;
    return true;
}

std::string ScriptLine::Word() {
    if (!HasMore()) Fail(fmt::format("something is missing after '{}'", words.back()));
    return words[next++];
}

std::vector<std::string> ScriptLine::List() {
    std::vector<std::string> items;
    std::istringstream list(Word());
    for (std::string item; std::getline(list, item, ',');) items.push_back(item);
    return items;
}

float ScriptLine::PositiveNumber() {
    const float value = Number();
    if (value <= 0) Fail(fmt::format("{} is not above 0", value));
    return value;
}

Vec2 ScriptLine::OneOrTwoNumbers() {
    const float first = Number();
    return {first, NumberFollows() ? Number() : first};
}

Color ScriptLine::Colour() {
    const std::string word = Word();
    const auto color = Color::Parse(word);
    if (!color) Fail(fmt::format("'{}' is not a colour", word));
    return *color;
}

void ScriptLine::ExpectEnd() const {
    if (HasMore()) Fail(fmt::format("unexpected '{}'", words[next]));
}

float ScriptLine::ToNumber(const std::string& word) const {
    const auto value = ScriptNumber(word);
    if (!value) Fail(fmt::format("'{}' is not a number", word));
    return *value;
}

void ScriptLine::Fail(const std::string& message) const {
    throw ScriptError(fmt::format("{}: {}", place, message));
}
