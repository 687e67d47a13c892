/*
 * Keeps an element's attributes as an ordered list searched by name, and cuts attribute values
 * into words. `SplitWords` calls `NextWord` until it returns an empty word, carrying the position
 * along in `from`.
 */
#include "engine/layout/layout_element.h"

#include <algorithm>

#include "base/log.h"

void LayoutPlace::Report(std::string_view message) const {
    Log::Error("{}:{}: {}", file, line, message);
}

const LayoutAttribute* LayoutElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void LayoutElement::Set(LayoutAttribute attribute) {
    // Only `class` comes more than once, so the one of that name is moved to the end in its stead.
    if (attribute.name != "class") {
        const auto old = std::ranges::find(attributes, attribute.name, &LayoutAttribute::name);
        if (old != attributes.end()) {
            // Rotating shifts the later attributes forward without changing their order: setting a
            // in a, b, c gives b, c, a.
            std::rotate(old, old + 1, attributes.end());
            attributes.back() = std::move(attribute);
            return;
        }
    }
    attributes.push_back(std::move(attribute));
}

void LayoutElement::Remove(std::string_view name) {
    // Erases every match, so all the `class` attributes go at once.
    std::erase_if(attributes, [&](const LayoutAttribute& other) { return other.name == name; });
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t from = 0;
    for (std::string_view word = NextWord(text, from); !word.empty(); word = NextWord(text, from)) {
        words.emplace_back(word);
    }
    return words;
}

std::string_view NextWord(std::string_view text, size_t& from) {
    constexpr std::string_view kSeparators = " ,\t\n";
    // A run of separators is skipped as a whole, so an empty word can only mean the end. " 4, 8"
    // gives "4" with `from` at 2, then "8" with `from` at 5. The words point into `text`, which
    // must outlive them.
    const size_t start = text.find_first_not_of(kSeparators, from);
    if (start == text.npos) {
        from = text.size();
        return {};
    }
    const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    from = end;
    return text.substr(start, end - start);
}
