#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An enumeration that is also text lists its names once. Values are plain decimal numbers:
//
//     NAMED_ENUM(Quality, None, C, B, A, S, SS);
//     NAMED_ENUM(RewardState, Lock = 1, Unlock, CanCollect = 4, Collected);
//
// Use it at namespace scope.
#define NAMED_ENUM(Type, ...)                                \
    enum class Type { __VA_ARGS__ };                         \
    [[maybe_unused]] inline const EnumNames& NamesOf(Type) { \
        static const EnumNames names(#__VA_ARGS__);          \
        return names;                                        \
    }                                                        \
    static_assert(true)

/// The names and values of one enumeration, read from the text of its declaration.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    /// A value without a name reads as its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : NamesOf(E{}).entries) values.push_back(static_cast<E>(entry.value));
    return values;
}
