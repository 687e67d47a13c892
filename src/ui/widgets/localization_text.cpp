/*
 * Writes the text of a key into the Text found from its node, on enabling and again whenever the
 * language changes while it is enabled. The same lookup is handed to the layout engine during
 * static initialization.
 */
#include "ui/widgets/localization_text.h"

#include "engine/text/text.h"

REGISTER_COMPONENT(LocalizationText);

namespace {

// The engine knows no game, so this is where its layouts learn what "@key" means.
[[maybe_unused]] const bool kTranslatesLayouts = [] {
    Layout::SetTranslator([](const std::string& key) { return Localization::Get(key); });
    return true;
}();

}  // namespace

void LocalizationText::Configure(LayoutAttributes& attributes) {
    attributes.Read("key", KeyString);
}

void LocalizationText::OnEnable() {
    if (IsOpenLocalize) LocalizationManager::OnLocalize(this, [this] { Refresh(); });
    // The language may have changed while the component was disabled and not listening.
    Refresh();
}

void LocalizationText::OnDisable() {
    LocalizationManager::OffLocalize(this);
}

void LocalizationText::Refresh() {
    if (FollowsKey()) SetText(Localization::Get(KeyString));
}

void LocalizationText::SetKey(std::string key) {
    KeyString = std::move(key);
    // Written even when IsOpenLocalize is off, unlike in Refresh.
    SetText(Localization::Get(KeyString));
}

std::string LocalizationText::GetText() {
    // While a key is followed, its text replaces whatever SetText wrote before.
    Refresh();
    const Text* text = GetNode()->GetInChildren<Text>();
    return text ? text->GetText() : std::string();
}

void LocalizationText::SetText(std::string value) {
    if (Text* text = GetNode()->GetInChildren<Text>()) text->SetText(std::move(value));
}
