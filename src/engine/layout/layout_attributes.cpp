/*
 * Looks up the attributes of one layout element by name, turns their text into the caller's types
 * and logs what does not fit. The constructor gives each attribute an entry at the same index, so
 * the element must outlive this object and its attribute list must not change meanwhile. The
 * reading methods go through `Take`, which finds the attribute with `Look` and marks its entry as
 * read; `Has` looks without marking. `ReportUnread` logs whatever is still unmarked, so it has to
 * come after every component has read its share.
 */
#include "engine/layout/layout_attributes.h"

#include <charconv>

#include "engine/layout/layout.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/layout_source.h"

namespace {

/// The nearest component at or above `from` that has the handler, within one scope or in any.
Component* FindHolder(const Node& from, std::string_view handler, std::optional<int> scope) {
    // The walk goes upward from the node itself, and within one node from the last class to the
    // first, so a later class wins over an earlier one with the same handler.
    for (const Node* node = &from; node; node = node->Parent()) {
        const auto* source = node->Get<LayoutSource>();
        if (!source) continue;
        for (const auto& [component, itsScope] : source->classes | std::views::reverse) {
            const bool inScope = !scope || itsScope == scope;
            if (component && inScope && Handler::Find(*component, handler)) return component.Get();
        }
    }
    return nullptr;
}

}  // namespace

LayoutAttributes::LayoutAttributes(const LayoutElement& element, Node& node)
    : element(element), node(node), isIndexed(element.attributes.size() <= kMostIndexed) {
    // With at most 48 entries, 16 or more of the 64 slots stay 0. The probing loops here and in
    // `Look` need such a slot to stop at, and an index plus one fits in a byte.
    entries.reserve(element.attributes.size());
    for (const LayoutAttribute& attribute : element.attributes) {
        entries.push_back({KeyOf(attribute.name)});
        if (!isIndexed) continue;
        // A later one of the same name lands further along, so the first is found first.
        size_t slot = SlotOf(entries.back().key);
        while (slots[slot] != 0) slot = (slot + 1) % kSlots;
        slots[slot] = static_cast<uint8_t>(entries.size());
    }
}

// The top six bits of the spread key pick one of the 64 slots.
size_t LayoutAttributes::SlotOf(uint32_t key) {
    constexpr uint64_t kSpread = 0x9e3779b97f4a7c15;
    // The product wraps at 64 bits and the shift leaves 0 to 63, so the shift must change along
    // with `kSlots`.
    return (key * kSpread) >> 58;
}

const LayoutAttribute* LayoutAttributes::Look(std::string_view name) const {
    const uint32_t key = KeyOf(name);
    // Equal keys prove equal names only up to two letters. Longer ones can collide: "minW" and
    // "maxW" share their length, first and last letter, so the full names are compared as well.
    const auto isIt = [&](size_t index) {
        return entries[index].key == key &&
               (name.size() <= kKeyLetters || element.attributes[index].name == name);
    };
    if (!isIndexed) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (isIt(i)) return &element.attributes[i];
        }
        return nullptr;
    }
    // Starts where the constructor started for this key and steps on in the same way. Entries are
    // never taken out, so a slot of 0 proves that the name is not there.
    for (size_t slot = SlotOf(key); slots[slot] != 0; slot = (slot + 1) % kSlots) {
        if (isIt(slots[slot] - 1)) return &element.attributes[slots[slot] - 1];
    }
    return nullptr;
}

const LayoutAttribute* LayoutAttributes::Take(std::string_view name) {
    const LayoutAttribute* attribute = Look(name);
    // `Look` returns a pointer into the element's own vector, so the distance from its start is
    // the index of the entry too.
    if (attribute) entries[attribute - element.attributes.data()].wasRead = true;
    return attribute;
}

bool LayoutAttributes::Has(std::string_view name) const {
    return Look(name) != nullptr;
}

void LayoutAttributes::Report(std::string_view name, std::string_view message) const {
    if (const LayoutAttribute* attribute = element.Find(name)) {
        attribute->place.Report(fmt::format("{}=\"{}\": {}", name, attribute->value, message));
    } else {
        element.place.Report(fmt::format("<{}>: {}", element.tag, message));
    }
}

void LayoutAttributes::ReportUnread() const {
    for (size_t i = 0; i < entries.size(); ++i) {
        const LayoutAttribute& attribute = element.attributes[i];
        // Attributes from a style are exempt because a style may set more than a given element
        // uses. "class" and "tag" are exempt by name, since expansion adds "tag" to each element
        // it puts out.
        if (entries[i].wasRead || attribute.isFromStyle) continue;
        if (attribute.name == "class" || attribute.name == "tag") continue;
        Report(attribute.name, "unknown attribute");
    }
}

// A count of 0 stands for a missing attribute as well as a bad one, but the bad one has been
// logged by then. With counts 1, 2 and 4, "8 4" gives two numbers, while "8 4 2" is refused.
LayoutAttributes::FewNumbers LayoutAttributes::Numbers(std::string_view name,
                                                       std::initializer_list<size_t> counts) {
    const LayoutAttribute* attribute = Take(name);
    if (!attribute) return {};
    FewNumbers numbers;
    bool isValid = true;
    const std::string_view text = attribute->value;
    size_t from = 0;
    for (std::string_view word = NextWord(text, from); !word.empty(); word = NextWord(text, from)) {
        if (numbers.count == FewNumbers::kMost) {
            isValid = false;
            break;
        }
        float& number = numbers.values[numbers.count++];
        const char* end = word.data() + word.size();
        // The number has to use up the whole word: "12px" stops at the "p" and makes the attribute
        // invalid.
        isValid &= std::from_chars(word.data(), end, number).ptr == end;
    }
    if (isValid && std::ranges::count(counts, numbers.count) > 0) return numbers;
    Report(name, fmt::format("expected {} number(s)", fmt::join(counts, " or ")));
    return {};
}

// Gives -1 both for a missing attribute and for an unknown word; only the latter is logged. The
// index is cast to the enumeration by `ReadChoice`, so the order of `words` carries the meaning.
int LayoutAttributes::IndexAmong(std::string_view name, std::initializer_list<const char*> words) {
    const LayoutAttribute* attribute = Take(name);
    if (!attribute) return -1;
    const auto found = std::find(words.begin(), words.end(), attribute->value);
    if (found != words.end()) return static_cast<int>(found - words.begin());
    Report(name, fmt::format("expected one of {}", fmt::join(words, ", ")));
    return -1;
}

bool LayoutAttributes::Read(std::string_view name, std::string& value) {
    const LayoutAttribute* attribute = Take(name);
    if (attribute) value = attribute->value;
    return attribute != nullptr;
}

bool LayoutAttributes::Read(std::string_view name, bool& value) {
    // The words stand in this order because index 0 becomes false and index 1 true.
    return ReadChoice(name, value, {"false", "true"});
}

bool LayoutAttributes::Read(std::string_view name, int& value) {
    const FewNumbers numbers = Numbers(name, {1});
    // The fraction is cut off, so "2.9" gives 2.
    if (numbers.count > 0) value = static_cast<int>(numbers.values[0]);
    return numbers.count > 0;
}

bool LayoutAttributes::Read(std::string_view name, float& value) {
    const FewNumbers numbers = Numbers(name, {1});
    if (numbers.count > 0) value = numbers.values[0];
    return numbers.count > 0;
}

bool LayoutAttributes::Read(std::string_view name, Vec2& value) {
    const FewNumbers numbers = Numbers(name, {1, 2});
    // With one number the last is also the first, so "5" gives 5 for both.
    if (numbers.count > 0) value = {numbers.values[0], numbers.values[numbers.count - 1]};
    return numbers.count > 0;
}

bool LayoutAttributes::Read(std::string_view name, Insets& value) {
    const FewNumbers numbers = Numbers(name, {1, 2, 4});
    if (numbers.count == 0) return false;
    // The index wraps around the numbers given: "8 4" yields 8, 4, 8, 4, which is 8 for left and
    // right and 4 for top and bottom. A count of 0 must have returned before this, as it would
    // divide by zero.
    const auto side = [&](size_t index) { return numbers.values[index % numbers.count]; };
    value = {side(0), side(1), side(2), side(3)};
    return true;
}

bool LayoutAttributes::Read(std::string_view name, Color& value) {
    const LayoutAttribute* attribute = Take(name);
    if (!attribute) return false;
    // A theme colour takes precedence over reading the value as a colour itself. What the theme
    // gives is parsed directly, not looked up as a name again. If parsing fails, the caller's
    // colour stays.
    const std::string* themed = LayoutLibrary::Instance().FindColor(attribute->value);
    const std::optional<Color> color = Color::Parse(themed ? *themed : attribute->value);
    if (!color) Report(name, "no such colour");
    value = color.value_or(value);
    return color.has_value();
}

bool LayoutAttributes::Read(std::string_view name, const Sprite*& value) {
    const LayoutAttribute* attribute = Take(name);
    if (!attribute) return false;
    const bool isNone = attribute->value.empty() || attribute->value == "none";
    // Here true means that the attribute is there, not that a picture was found. An empty value or
    // "none" clears the picture without an error, and an unknown name clears it with one.
    value = isNone ? nullptr : Theme::FindSprite(attribute->value);
    if (!value && !isNone) Report(name, "no such picture");
    return true;
}

bool LayoutAttributes::ReadText(std::string_view name, std::string& value) {
    if (!Read(name, value)) return false;
    value = Layout::Translate(value);
    return true;
}

LayoutAttributes::Action LayoutAttributes::ReadHandler(std::string_view name) {
    const LayoutAttribute* attribute = Take(name);
    if (!attribute || attribute->value.empty()) return {};
    // The scope in which the value was written goes first, even if a nearer node has a handler of
    // that name from another scope. Only when that finds nothing does the second search accept any
    // scope, which lets a name written in a template reach a class outside it.
    Component* holder = FindHolder(node, attribute->value, attribute->scope);
    if (!holder) holder = FindHolder(node, attribute->value, std::nullopt);
    if (!holder) {
        Report(name, "no class on or above this node declares that HANDLER");
        return {};
    }
    const Handler* handler = Handler::Find(*holder, attribute->value);
    // The action keeps a pointer to the handler, not a copy, so the handler must stay in place for
    // as long as the action can run.
    return WhileAlive(holder, [handler](const ControlEvent& event) { (*handler)(event); });
}
