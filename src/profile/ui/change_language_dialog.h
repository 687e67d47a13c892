#pragma once

#include "base/ordered_map.h"
#include "ui/ui_page.h"

/// Picks the language. Texts are read only at start-up, so a change saves and ends the game.
class ChangeLanguageDialog : public UIPage {
public:
    /// Each language under its own name, so that its speakers find it whatever is set.
    static inline const OrderedMap<std::string, std::string> dictName{
        {"en", "English"}, {"cn", "简体中文"}, {"hk", "繁體中文"}};

    void OnCreate() override;
    void Refresh() override;

private:
    HANDLER(OnConfirmClikced);
    void SwitchTo(const std::string& language);

    Bound<ToggleGroup> toggleGroup{this, "itemRoot"};
    const std::vector<std::string> languages = dictName.Keys();
};
