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
    if (attribute.name != "class") Remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void LayoutElement::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const LayoutAttribute& other) { return other.name == name; });
}

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}
