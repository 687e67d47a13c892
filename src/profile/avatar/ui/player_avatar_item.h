#pragma once

#include "engine/layout/layout.h"
#include "shell/model_base.h"

class AvatarFrameItem;
class Image;
class ImagePropertyIntSync;
struct PlayerAvatarPack;

/// Any player's portrait, on the colour of its quality and in its frame. It scales to its node.
class PlayerAvatarItem : public Component {
public:
    void SetAvatar(const std::string& id);
    void SetAvatarFrame(const std::string& id);
    /// Both at once, from a public profile.
    void Show(const PlayerAvatarPack& looks);

private:
    Bound<Image> imgIcon{this, "portraitIcon"};
    Bound<ImagePropertyIntSync> bgProp{this, "portraitQuality"};
    Bound<AvatarFrameItem> avatarFrameItem{this, "portraitFrame"};
};

/// The player's own portrait, which keeps itself up to date while it is shown.
class PlayerIconItem : public Component {
public:
    /// Shows another face, until the player's own changes or the widget is shown anew.
    void ChangeAvatar(const std::string& strAvatar) { playerAvatarItem->SetAvatar(strAvatar); }

    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

private:
    void EventAvatarChange();
    void EventAvatarFrameChange();

    Bound<PlayerAvatarItem> playerAvatarItem{this, "ownPortrait"};
    Subscriptions subscriptions;
};

/// A card's head on the colour of its quality, without a frame.
class PlayerAvatar : public Component {
public:
    /// An unknown card leaves the plain background.
    void SetAvatar(int id);
    void SetAvatar(const std::string& id);

private:
    Bound<Image> headIcon{this, "portraitIcon"};
    Bound<ImagePropertyIntSync> headBgProp{this, "portraitQuality"};
};
