/*
 * Lets the player pick a language and restarts the game once a different one is confirmed. Labels
 * and codes come from the same ordered map, so the index of a toggle is also the index into
 * languages: "hk" is 2 in both.
 */
#include "profile/ui/change_language_dialog.h"

#include "shell/game.h"
#include "shell/seting.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ChangeLanguageDialog);

namespace {

/// Time for the save to reach the server.
constexpr float kSecondsBeforeRestart = 1;

}  // namespace

void ChangeLanguageDialog::OnCreate() {
    Layout::Fill<Text>(*toggleGroup->GetNode(), dictName.Values(),
                       [](Text& label, const std::string& name) { label.SetText(name); });
}

void ChangeLanguageDialog::Refresh() {
    toggleGroup->Select(std::ranges::find(languages, Seting::Language) - languages.begin());
}

void ChangeLanguageDialog::OnConfirmClikced() {
    const std::string& language = languages.at(toggleGroup->Selected());
    if (language == Seting::Language) return Close();
    // The lambda holds its own copy of the string, as the prompt may be answered long after this
    // method has returned.
    PromptDialog::ShowTip(Localization::Get("Switch_language"),
                          [this, language] { SwitchTo(language); });
}

void ChangeLanguageDialog::SwitchTo(const std::string& language) {
    // Must come before Seting::Save, or the old language would be saved and the restart would
    // change nothing.
    Seting::Language = language;
    Close();
    Seting::Save();
    Game::user->Save();
    TipMgr::ShowLoading();
    Tools::DelayTime(this, kSecondsBeforeRestart, [] {
        TipMgr::HideLoading();
        Tools::ResartApp();
    });
}
