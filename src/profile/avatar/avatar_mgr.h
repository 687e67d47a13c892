#pragma once

#include "profile/avatar/avatar_data.h"
#include "profile/avatar/avatar_vo.h"
#include "shell/model_base.h"

/// The player's portraits and their frames; which of them are worn is the `User`'s to say.
/// Adding what is owned already keeps its mark, and an unknown id finds the first of its list.
class AvatarMgr : public ModelBase {
public:
    void Init();

    /// Owned or not, by quality and then by card.
    const std::vector<AvatarData>& AvatarDatas() const { return avatars.All(); }
    /// The avatar that shows a card; the card's own id when no row names it.
    static std::string GetCardAvatarId(const std::string& cardId);
    /// Takes an avatar's id or its card's.
    void AddAvatar(const std::string& id, bool isNew);
    bool IsOwnAvatar(const std::string& id) const { return avatars.IsOwn(id); }
    bool IsNewAvatar(const std::string& id) const { return avatars.IsNew(id); }
    bool HasNewAvatar() const { return avatars.HasNew(); }
    void RemoveAvatarNewTag(const std::string& id) { avatars.RemoveNewTag(id); }
    const AvatarData* GetAvatarDataById(const std::string& id) const {
        return avatars.FindOrFirst(id);
    }
    const AvatarData* GetCurChooseAvatarData() const;
    const Sprite* GetPlayerAvatarIcon() const;

    /// Owned or not, in the table's order.
    const std::vector<AvatarFrameData>& AvatarFrameDatas() const { return frames.All(); }
    void AddAvatarFrame(const std::string& id, bool isNew) { frames.Add(id, isNew); }
    bool IsOwnAvatarFrame(const std::string& id) const { return frames.IsOwn(id); }
    bool IsNewAvatarFrame(const std::string& id) const { return frames.IsNew(id); }
    bool HasNewAvatarFrame() const { return frames.HasNew(); }
    void RemoveAvatarFrameNewTag(const std::string& id) { frames.RemoveNewTag(id); }
    const AvatarFrameData* GetAvatarFrameDataById(const std::string& id) const {
        return frames.FindOrFirst(id);
    }
    const AvatarFrameData* GetCurChooseAvatarFrameData() const;
    const Sprite* GetPlayerAvatarFrame() const;

private:
    Wardrobe<AvatarData, AvatarVo> avatars;
    Wardrobe<AvatarFrameData, AvatarVo> frames;
};
