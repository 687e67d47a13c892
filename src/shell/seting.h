#pragma once

#include <string>

/// The settings that belong to the device and not to the player: they never reach the server.
/// A change takes effect at once and is stored by the next `Save`.
class Seting {
public:
    /// In the plain store, where the localisation also writes.
    static constexpr const char* kLanguageKey = "Language";

    static inline bool IsOpenSound = true;
    static inline bool IsOpenMusic = true;
    static inline bool IsOpenVibrate = true;
    static inline std::string Language;  ///< "en", "cn" or "hk".

    /// The game's language for a locale such as "zh_TW": Chinese in its simplified or its
    /// traditional writing, else English.
    static std::string LanguageOf(const std::string& locale);
    static bool IsLanguage(const std::string& code);

    static void Load();
    static void Save();
};
