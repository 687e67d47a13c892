/*
 * Cuts one line of a script into words, numbers, durations and points by shortening a view of the
 * text that has not been read yet. The number readers are built on Next, and a malformed part ends
 * in a Failure. The view does not own its text, so the line must outlive the reader.
 */
#include "drive/script/words.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "drive/failure.h"
#include "engine/scene/scene.h"

Words::Words(std::string_view line) : rest(Trim(line)) {
    if (rest.starts_with('#')) rest = {};
}

std::string Words::Next() {
    if (AtEnd()) throw Failure("the line ends too soon");
    std::string word;
    bool quoted = false;
    // A quote may open in the middle of a word: text:"Level up" comes out as text:Level up, since
    // a blank ends the word only outside quotes.
    for (; !rest.empty() && (quoted || rest.front() != ' '); rest.remove_prefix(1)) {
        if (rest.front() == '"') {
            quoted = !quoted;
        } else {
            word += rest.front();
        }
    }
    if (quoted) throw Failure("a quote is left open");
    rest = Trim(rest);
    return word;
}

bool Words::Accept(std::string_view word) {
    if (rest.substr(0, rest.find(' ')) != word) return false;
    Next();
    return true;
}

bool Words::NextIsNumber() const {
    return ParseDouble(rest.substr(0, rest.find(' '))).has_value();
}

double Words::Number() {
    const std::string word = Next();
    if (const auto number = ParseDouble(word)) return *number;
    throw Failure("\"{}\" is not a number", word);
}

double Words::Duration() {
    constexpr std::pair<char, int> kUnits[] = {
        {'s', 1}, {'m', Clock::kMinute}, {'h', Clock::kHour}, {'d', Clock::kDay}};
    const std::string word = Next();
    for (const auto& [unit, seconds] : kUnits) {
        // "5m" is read as 5 and multiplied by the seconds of a minute. A word without a known unit
        // falls through and counts as plain seconds.
        if (word.ends_with(unit)) return Words(word.substr(0, word.size() - 1)).Number() * seconds;
    }
    return Words(word).Number();
}

Vec2 Words::Point() {
    const auto x = float(Number());
    return {x, Scene::ScreenSize().y - float(Number())};
}

std::string Words::RawRest() {
    if (AtEnd()) throw Failure("the line ends too soon");
    return std::string(std::exchange(rest, {}));
}

std::string Words::Rest() {
    const std::string text = RawRest();
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw Failure("\"{}\" is too much", rest);
}
