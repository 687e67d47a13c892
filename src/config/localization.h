#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"

class Owner;

/// A value for one placeholder of a text: a text, a number, or anything with `ToString()`.
struct TextArgument {
    template <class T>
    TextArgument(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            text = fmt::to_string(static_cast<int>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            text = GeneralText(value);
        } else if constexpr (requires { value.ToString(); }) {
            text = value.ToString();
        } else {
            text = fmt::to_string(value);
        }
    }

    std::string text;
};

/// The game's texts in the current language ("en", "cn" or "hk"), looked up by key.
/// A key without a text stands for itself.
class Localization {
public:
    /// The bytes of a named text asset: the language list "Localization", or a language's table.
    using LoadFunction = std::function<std::optional<std::string>(const std::string& name)>;
    static LoadFunction loadFunction;

    /// Where the choice of language is kept between runs. Saving an empty code forgets it.
    struct Memory {
        std::function<std::optional<std::string>()> load;
        std::function<void(const std::string& code)> save;
    };
    static Memory memory;

    static std::string Get(std::string_view key);
    static bool Exists(std::string_view key);

    /// The key's text with "{0}", "{1}"... filled in; "{0:D2}" pads a number with zeros.
    template <class... Values>
    static std::string Format(std::string_view key, const Values&... values) {
        return Fill(Get(key), std::vector<TextArgument>{TextArgument(values)...});
    }
    /// Fills the placeholders of any pattern. One that has no argument stays as it is written.
    static std::string Fill(std::string_view pattern, std::span<const TextArgument> arguments);

    /// Loads the language, remembers the choice and tells every listener.
    static void SwitchLanguage(const std::string& code);
    static const std::string& language();
    static const std::vector<std::string>& knownLanguages();
};

/// Tells the widgets that show a fixed key when the language has changed.
class LocalizationManager {
public:
    /// One callback to an owner; it ends with `OffLocalize` or with its owner.
    static void OnLocalize(Owner* owner, std::function<void()> callback);
    static void OffLocalize(const Owner* owner);
    static void Notify();
};
