#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// A reason why the game cannot start on this machine, for the player. It names a text that the
/// game says in the player's language (`Launch::Explain`), and the values that fill it in, such as
/// a file or a folder. A reason without a text of its own is said as it is written.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& key, std::vector<std::string> values = {})
        : std::runtime_error(Describe(key, values)), key(key), values(std::move(values)) {}

    const std::string& Key() const { return key; }
    const std::vector<std::string>& Values() const { return values; }

private:
    /// For a log, which has no language: the text's name and its values.
    static std::string Describe(const std::string& key, const std::vector<std::string>& values) {
        std::string text = key;
        const char* separator = ": ";
        for (const std::string& value : values) {
            text += separator + value;
            separator = ", ";
        }
        return text;
    }

    std::string key;
    std::vector<std::string> values;
};
