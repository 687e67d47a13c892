#pragma once

#include "ui/ui_page.h"

/// The settings panel. Despite its name it is no page, but one half of `PlayerInfoDialog`.
class SetingDialog : public Component {
public:
    void Refresh();
    void Update() override;

private:
    HANDLER(OnMusicClicked, bool);
    HANDLER(OnSoundClicked, bool);
    HANDLER(OnFullScreenClicked, bool);
    HANDLER(OnLanguageClicked);
    HANDLER(OnIdClicked);
    HANDLER(OnTokenClicked);
    HANDLER(OnTermsClicked);
    HANDLER(OnPrivacyClicked);

    Bound<Toggle> musicGo{this, "musicGo"};
    Bound<Toggle> soundGo{this, "soundGo"};
    /// A desktop has nothing to vibrate, but a window to fill.
    Bound<Toggle> fullScreenGo{this, "fullScreenGo"};
    Bound<Text> textLanguage{this, "textLanguage"};
    Bound<Text> idText{this, "idText"};
    Bound<Text> textToken{this, "textToken"};
    Bound<Text> textVersion{this, "textVersion"};
};
