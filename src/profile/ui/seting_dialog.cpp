/*
 * Shows the current settings and identifiers, and applies each change as soon as its control is
 * used. Refresh copies state into the controls, and the handlers carry changes the other way. Full
 * screen alone is also compared in Update, since the window can change without the toggle.
 */
#include "profile/ui/seting_dialog.h"

#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "profile/ui/change_language_dialog.h"
#include "shell/app_info.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/seting.h"
#include "shell/sound_define.h"
#include "shell/stored_keys.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/links.h"
#include "ui/ui.h"

REGISTER_COMPONENT(SetingDialog);

void SetingDialog::Refresh() {
    // The stored number wins; the built-in one is only the default when none is stored. With app
    // version 1.4.0 and configuration 12 the text ends in "1.4.0c12".
    const int cfgVersion =
        Platform::SecureStore().GetInt(StoredKeys::UsingCfgVersion, ConstDefine::CfgVersion);
    textVersion->SetText(fmt::format("{}{}c{}", Localization::Get("SetgingDiglog_version"),
                                     AppInfo::kVersion, cfgVersion));
    idText->SetText(fmt::format("ID:{}", Game::user->Uid()));
    textToken->SetText("Token:" + Tools::GetToken(Game::user->Uid()));
    // Set without notifying, because the handlers would take it for a click: showing the panel
    // would start or pause the music.
    musicGo->SetIsOnWithoutNotify(Seting::IsOpenMusic);
    soundGo->SetIsOnWithoutNotify(Seting::IsOpenSound);
    fullScreenGo->SetIsOnWithoutNotify(Window::IsFullScreen());
    textLanguage->SetText(ChangeLanguageDialog::dictName.Get(Seting::Language));
}

void SetingDialog::Update() {
    // F11 pressed while the panel is open, or a full screen that the desktop did not grant.
    if (fullScreenGo->IsOn() != Window::IsFullScreen()) {
        fullScreenGo->SetIsOnWithoutNotify(Window::IsFullScreen());
    }
}

void SetingDialog::OnMusicClicked(bool isOn) {
    Seting::IsOpenMusic = isOn;
    if (isOn) {
        AudioMgr::PlayBackgroundMusic(SoundDefine::WorldMusic);
    } else {
        AudioMgr::PauseBackgroundMusic();
    }
}

void SetingDialog::OnSoundClicked(bool isOn) {
    // Only the flag changes here, whereas the music handler also has a running track to start or
    // pause.
    Seting::IsOpenSound = isOn;
}

void SetingDialog::OnFullScreenClicked(bool isOn) {
    Window::SetFullScreen(isOn);
}

void SetingDialog::OnLanguageClicked() {
    UIPage::ShowPage<ChangeLanguageDialog>();
}

void SetingDialog::OnIdClicked() {
    // Copies the bare number without the "ID:" shown on the label, which is the form that
    // DeleteAccountDialog compares with.
    Platform::GetDevice().SetClipboard(std::to_string(Game::user->Uid()));
    TipMgr::Show("ID Copied");
}

void SetingDialog::OnTokenClicked() {
    Platform::GetDevice().SetClipboard(Tools::GetToken(Game::user->Uid()));
    TipMgr::Show("Token Copied");
}

void SetingDialog::OnTermsClicked() {
    Links::ShowTerms();
}

void SetingDialog::OnPrivacyClicked() {
    Links::ShowPrivacy();
}
