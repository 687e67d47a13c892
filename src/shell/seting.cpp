/*
 * Reads and writes the device's settings in the plain store, and picks a language from the locale
 * when none is stored. `Load` and `Save` walk the same table of switches, so a switch added there
 * is both read and written.
 */
#include "shell/seting.h"

#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace {

const std::array<std::pair<const char*, bool*>, 3> kSwitches{{
    {"IsOpenSound", &Seting::IsOpenSound},
    {"IsOpenMusic", &Seting::IsOpenMusic},
    {"IsOpenVibrate", &Seting::IsOpenVibrate},
}};

/// Off until the player asks for it: a window opened over the whole desktop unasked is rude.
constexpr const char* kFullScreenKey = "IsFullScreen";

}  // namespace

std::string Seting::LanguageOf(const std::string& locale) {
    if (!locale.starts_with("zh")) return "en";
    // Any of these marks decides for traditional: "zh_TW" gives "hk", as does "zh-Hant-CN", while
    // "zh_CN" falls through to "cn".
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != std::string::npos) return "hk";
    }
    return "cn";
}

bool Seting::IsLanguage(const std::string& code) {
    return code == "en" || code == "cn" || code == "hk";
}

void Seting::Load() {
    // A switch that was never stored counts as on.
    for (const auto& [key, isOn] : kSwitches) *isOn = Platform::PlainStore().GetInt(key, 1) == 1;
    Window::SetFullScreen(Platform::PlainStore().GetInt(kFullScreenKey, 0) == 1);
    Language =
        Platform::PlainStore().GetString(kLanguageKey, LanguageOf(Platform::GetDevice().Locale()));
    // Catches a stored code that the game does not know.
    if (!IsLanguage(Language)) Language = "en";
}

void Seting::Save() {
    for (const auto& [key, isOn] : kSwitches) Platform::PlainStore().SetInt(key, *isOn ? 1 : 0);
    Platform::PlainStore().SetInt(kFullScreenKey, Window::IsFullScreen() ? 1 : 0);
    Platform::PlainStore().SetString(kLanguageKey, Language);
}
