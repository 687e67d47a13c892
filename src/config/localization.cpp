/*
 * Looks up texts by key in the current language, fills their placeholders and calls back listeners
 * when the language changes. The lookups share one file-wide record of the current language, which
 * SelectLanguage refills and FindText reads for both Get and Exists. If nothing has been selected
 * by the first lookup, FindText selects the remembered language or the default one. SwitchLanguage
 * selects first and notifies afterwards, so a listener that fetches its text again gets the new
 * one.
 */
#include "config/localization.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/owner.h"
#include "config/byte_reader.h"

namespace {

constexpr const char* kDefaultLanguage = "en";
constexpr const char* kLanguageList = "Localization";

// Without a value, `code` means that nothing has been selected yet. An empty code is a selection
// too: it has no texts, so every key stands for itself.
struct CurrentLanguage {
    std::optional<std::string> code;
    std::vector<std::string> known;
    std::unordered_map<std::string, std::string> texts;
} currentLanguage;

struct LocalizeListener {
    Handle<Owner> owner;
    std::function<void()> callback;
};
std::vector<LocalizeListener> localizeListeners;

std::vector<std::string> ReadLanguageList() {
    // A list that cannot be loaded counts as empty; SelectLanguage then adds the chosen code
    // itself.
    const std::string bytes = Localization::loadFunction(kLanguageList).value_or("");
    std::vector<std::string> codes;
    for (ByteReader reader(bytes); const auto line = reader.ReadLine();) codes.emplace_back(*line);
    return codes;
}

/// A language without a table still becomes current; its keys then stand for themselves.
void SelectLanguage(std::string code) {
    currentLanguage.texts.clear();
    if (!code.empty()) {
        auto& known = currentLanguage.known = ReadLanguageList();
        if (std::ranges::find(known, code) == known.end()) known.push_back(code);
        const std::string bytes = Localization::loadFunction(code).value_or("");
        currentLanguage.texts = ByteReader(bytes).ReadDictionary();
    }
    // Must come before the move below, which may leave `code` empty.
    if (Localization::memory.save) Localization::memory.save(code);
    currentLanguage.code = std::move(code);
}

// The pointer leads into `texts`, so it holds only until the next SelectLanguage clears them.
const std::string* FindText(std::string_view key) {
    if (!currentLanguage.code) {
        const auto& load = Localization::memory.load;
        SelectLanguage((load ? load() : std::nullopt).value_or(kDefaultLanguage));
    }
    const auto& texts = currentLanguage.texts;
    // With texts for both "Tap Mobile" and "Tap", the key "Tap" gives the first.
    auto found = texts.find(std::string(key) + " Mobile");
    if (found == texts.end()) found = texts.find(std::string(key));
    return found == texts.end() ? nullptr : &found->second;
}

/// The text for what stands between a placeholder's braces: "1" or "1:D2".
std::optional<std::string> FillPlaceholder(std::string_view placeholder,
                                           std::span<const TextArgument> arguments) {
    const std::string_view number = placeholder.substr(0, placeholder.find(':'));
    const auto index = ParseInt(number);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    std::string text = arguments[*index].text;
    const std::string_view style = placeholder.substr(number.size());
    if (style.starts_with(":D")) {
        // A minus is no digit, and the zeros go after it: "-5" under ":D3" lacks two digits and
        // becomes "-005".
        const size_t sign = text.starts_with('-') ? 1 : 0;
        const int missing = ParseInt(style.substr(2)).value_or(0) - int(text.size() - sign);
        if (missing > 0) text.insert(sign, missing, '0');
    }
    return text;
}

}  // namespace

Localization::LoadFunction Localization::loadFunction = [](const std::string& name) {
    return ReadFile(AssetsFolder() / "Localization" / (name + ".txt"));
};

Localization::Memory Localization::memory;

std::string Localization::Get(std::string_view key) {
    const std::string* text = FindText(key);
    return text ? *text : std::string(key);
}

bool Localization::Exists(std::string_view key) {
    return FindText(key) != nullptr;
}

std::string Localization::Fill(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        size_t length = 1;
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" instead of
        // being taken for a placeholder named "{0".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            length = 2;
        } else if (rest.starts_with('{') && rest.find('}') != rest.npos) {
            length = rest.find('}') + 1;
            const auto filled = FillPlaceholder(rest.substr(1, length - 2), arguments);
            if (!filled) Log::Warn("No argument for {} in \"{}\"", rest.substr(0, length), pattern);
            text += filled.value_or(std::string(rest.substr(0, length)));
        } else {
            text += rest.front();
        }
        rest.remove_prefix(length);
    }
    return text;
}

void Localization::SwitchLanguage(const std::string& code) {
    SelectLanguage(code);
    LocalizationManager::Notify();
}

const std::string& Localization::language() {
    if (!currentLanguage.code) SelectLanguage(kDefaultLanguage);
    return *currentLanguage.code;
}

// Loads nothing itself, so it is empty until a language with a non-empty code has been selected.
const std::vector<std::string>& Localization::knownLanguages() {
    return currentLanguage.known;
}

void LocalizationManager::OnLocalize(Owner* owner, std::function<void()> callback) {
    OffLocalize(owner);
    localizeListeners.push_back({owner, std::move(callback)});
}

// Also drops the entries whose owner is gone, so the list is tidied whenever a widget registers or
// leaves.
void LocalizationManager::OffLocalize(const Owner* owner) {
    std::erase_if(localizeListeners, [owner](const LocalizeListener& listener) {
        return !listener.owner || listener.owner == owner;
    });
}

void LocalizationManager::Notify() {
    // A refreshed widget may show or hide others, which changes the list.
    for (const LocalizeListener& listener : std::vector(localizeListeners)) {
        // An earlier callback may have ended this owner since the list was copied.
        if (listener.owner) listener.callback();
    }
}
