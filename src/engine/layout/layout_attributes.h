#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/handler.h"
#include "engine/math/color.h"

struct LayoutAttribute;
struct LayoutElement;
struct Sprite;

/// The attributes of one layout element, as its components read them. A value that does not parse
/// and an attribute that nobody reads are errors with file and line.
class LayoutAttributes {
public:
    using Action = std::function<void(const ControlEvent&)>;

    LayoutAttributes(const LayoutElement& element, Node& node);

    bool Has(std::string_view name) const;

    // Each leaves `value` alone, and answers false, when the attribute is not there.

    bool Read(std::string_view name, std::string& value);
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    /// "x y", or one number for both.
    bool Read(std::string_view name, Vec2& value);
    /// "all", "sides ends" or "left top right bottom".
    bool Read(std::string_view name, Insets& value);
    /// A colour of the theme, or "#rrggbb" with optional alpha.
    bool Read(std::string_view name, Color& value);
    /// A picture's path; a bare name is one of the kit's frames or icons.
    bool Read(std::string_view name, const Sprite*& value);
    /// A text for the player: "@key" is translated.
    bool ReadText(std::string_view name, std::string& value);
    /// One of `words`, which stand in the order of the enumeration.
    template <class Enum>
    bool ReadChoice(std::string_view name, Enum& value, std::initializer_list<const char*> words) {
        const int index = IndexAmong(name, words);
        if (index >= 0) value = static_cast<Enum>(index);
        return index >= 0;
    }

    template <class T>
    T Get(std::string_view name, T fallback) {
        Read(name, fallback);
        return fallback;
    }

    /// The `HANDLER` that the attribute names, on this node or above it; empty if none is named.
    Action ReadHandler(std::string_view name);

    /// Logs an error at the attribute, or at the element if it has none of that name.
    void Report(std::string_view name, std::string_view message) const;
    void ReportUnread() const;

private:
    /// As many numbers as one attribute may hold.
    struct FewNumbers {
        static constexpr size_t kMost = 4;
        std::array<float, kMost> values{};
        size_t count = 0;
    };

    /// A name's length and end letters, which tell most names apart without comparing them.
    static uint32_t KeyOf(std::string_view name) {
        if (name.empty()) return 0;
        return uint32_t(name.size()) | uint32_t(uint8_t(name.front())) << 16 |
               uint32_t(uint8_t(name.back())) << 24;
    }
    /// Names up to this long are told apart by their keys alone.
    static constexpr size_t kKeyLetters = 2;

    /// The attribute of that name, or null.
    const LayoutAttribute* Look(std::string_view name) const;
    const LayoutAttribute* Take(std::string_view name);
    /// The attribute's numbers, provided that there are as many as one of `counts`; else none.
    FewNumbers Numbers(std::string_view name, std::initializer_list<size_t> counts);
    int IndexAmong(std::string_view name, std::initializer_list<const char*> words);

    /// One for each attribute of the element, in its order.
    struct Entry {
        uint32_t key = 0;
        bool wasRead = false;
    };

    static constexpr size_t kSlots = 64;
    /// More would fill the table too far; such an element is looked through instead.
    static constexpr size_t kMostIndexed = 48;
    static size_t SlotOf(uint32_t key);

    const LayoutElement& element;
    Node& node;
    std::vector<Entry> entries;
    // Components ask for some fifty names an element, most of which it does not have, so the
    // attributes are put in a small hash table once: each slot holds one's index plus one, or 0.
    std::array<uint8_t, kSlots> slots{};
    bool isIndexed = false;
};
