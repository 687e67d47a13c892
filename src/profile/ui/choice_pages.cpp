// The four tabs of the appearance dialog, each with its cell.

#include "engine/animation/skeleton.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/avatar/ui/avatar_frame_item.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "profile/ui/choice_dialog.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

namespace {

Color Lighting(bool isDark) {
    // Scales red, green and blue alike and leaves alpha at 1, so an unowned look turns darker but
    // not transparent.
    const float light = isDark ? 0.68f : 1;
    return {light, light, light, 1};
}

// Shared by the grid cell and the large preview, so both play the same idle animation for an id.
// The lookup is dereferenced at once and must therefore find an entry.
void PlayDieEffect(Skeleton& figure, const std::string& id) {
    figure.Play(Game::artSetingMgr->GetDieEffectDataById(id)->GetIdleName());
}

}  // namespace

// The overrides here are private, yet ChoiceItem reaches them through its virtual functions:
// ShowPicture when a cell receives a look, SetDark on every renewal of the marks.
class ChangeAvatarItem : public ChoiceItem {
    void ShowPicture(const std::string& id) override {
        const AvatarData& avatar = *Game::avatarMgr->GetAvatarDataById(id);
        imgIcon->SetSprite(avatar.GetIcon());
        quanlityBg->SetValue(avatar.GetDataCfg().quality);
    }
    void SetDark(bool isDark) override {
        imgIcon->SetColor(Lighting(isDark));
        quanlityBg->Target()->SetGrey(isDark);
    }

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<ImagePropertyIntSync> quanlityBg{this, "quanlityBg"};
};

class ChangeAvatarDialog : public ChoiceDialog {
    void Refresh() override {
        // This also draws the first preview, by way of ShowLooks, ShowDetails and ShowPreview.
        // With no current avatar, ShowCollection lists nothing and the preview is left as it was.
        ShowCollection(Game::avatarMgr->AvatarDatas(), Game::avatarMgr->GetCurChooseAvatarData());
        // The preview joins two looks, and this page changes only the avatar; the frame is the one
        // the player wears now, set once per refresh.
        playerAvatarItem->SetAvatarFrame(Game::user->AvatarFrame());
    }
    void ShowPreview(const std::string& id) override { playerAvatarItem->SetAvatar(id); }

    Bound<PlayerAvatarItem> playerAvatarItem{this, "playerAvatarItem"};
};

class ChangeAvatarFrameItem : public ChoiceItem {
    void ShowPicture(const std::string& id) override {
        // Switched off before the frame is set, so that the frames in the grid stay still.
        avatarFrameItem->SetIsCanPlaySkeleton(false);
        avatarFrameItem->SetAvatarFrame(id);
    }
    void SetDark(bool isDark) override { avatarFrameItem->SetIsDark(isDark); }

    Bound<AvatarFrameItem> avatarFrameItem{this, "avatarFrameItem"};
};

class ChangeAvatarFrameDialog : public ChoiceDialog {
    void Refresh() override {
        ShowCollection(Game::avatarMgr->AvatarFrameDatas(),
                       Game::avatarMgr->GetCurChooseAvatarFrameData());
        // The reverse of the avatar page: here the avatar is fixed and the selection changes the
        // frame around it.
        playerAvatarItem->SetAvatar(Game::user->Avatar());
    }
    void ShowPreview(const std::string& id) override { playerAvatarItem->SetAvatarFrame(id); }

    Bound<PlayerAvatarItem> playerAvatarItem{this, "playerAvatarItem"};
};

class ChangeDieEffectItem : public ChoiceItem {
    void ShowPicture(const std::string& id) override { PlayDieEffect(*skeletonGraphic, id); }
    void SetDark(bool isDark) override {
        // Figure and ground are separate pictures, so both need the tint, or an unowned effect
        // would stand dark on a bright floor.
        skeletonGraphic->SetColor(Lighting(isDark));
        ground->SetColor(Lighting(isDark));
    }

    // The bound name differs from the field name: the cell binds "cellEffect", while the dialog
    // below binds its preview as "skeletonGraphic".
    Bound<Skeleton> skeletonGraphic{this, "cellEffect"};
    Bound<Image> ground{this, "cellGround"};
};

class ChangeDieEffectDialog : public ChoiceDialog {
    void Refresh() override {
        ShowCollection(Game::artSetingMgr->DieEffectDatas(),
                       Game::artSetingMgr->GetCurChooseArtDieData());
    }
    void ShowPreview(const std::string& id) override { PlayDieEffect(*skeletonGraphic, id); }

    Bound<Skeleton> skeletonGraphic{this, "skeletonGraphic"};
};

class ChangeBattleScreenItem : public ChoiceItem {
    void ShowPicture(const std::string& id) override {
        const ArtBattleScreenData& screen = *Game::artSetingMgr->GetBattleScreenDataById(id);
        imgIcon->SetSprite(screen.GetIcon());
        textName->SetText(screen.GetName());
    }
    void SetDark(bool isDark) override { imgIcon->SetColor(Lighting(isDark)); }

    Bound<Image> imgIcon{this, "imgIcon"};
    // Bound as "cellName", whereas the dialog's own field of this name, inherited from
    // ChoiceDialog, is bound as "textName".
    Bound<Text> textName{this, "cellName"};
};

class ChangeBattleScreenDialog : public ChoiceDialog {
    void Refresh() override {
        ShowCollection(Game::artSetingMgr->BattleScreenBgDatas(),
                       Game::artSetingMgr->GetCurChooseBattleScreenData());
    }
    void ShowPreview(const std::string& id) override {
        // The lookup is dereferenced unchecked, so the id has to be one that the manager can
        // resolve, as those from its own collection are.
        iconItem->SetOverrideSprite(Game::artSetingMgr->GetBattleScreenDataById(id)->GetIcon());
    }

    Bound<Image> iconItem{this, "iconItem"};
};

REGISTER_COMPONENT(ChangeAvatarItem);
// The four dialog names also stand as strings in ShowChoicePage, so a class and its string have to
// be renamed together.
REGISTER_COMPONENT(ChangeAvatarDialog);
REGISTER_COMPONENT(ChangeAvatarFrameItem);
REGISTER_COMPONENT(ChangeAvatarFrameDialog);
REGISTER_COMPONENT(ChangeDieEffectItem);
REGISTER_COMPONENT(ChangeDieEffectDialog);
REGISTER_COMPONENT(ChangeBattleScreenItem);
REGISTER_COMPONENT(ChangeBattleScreenDialog);
