#pragma once

#include "profile/avatar/avatar_data.h"
#include "profile/avatar/avatar_vo.h"
#include "shell/model_base.h"
#include "shell/serialization_dict.h"

/// The player's portraits and their frames; which of them are worn is the `User`'s to say.
/// Adding what is owned already keeps its mark, and an unknown id finds the first of its list.
class AvatarMgr : public ModelBase {
public:
    void Init();

    /// Owned or not, by quality and then by card.
    const std::vector<AvatarData>& AvatarDatas() const { return avatarDatas; }
    /// The avatar that shows a card; the card's own id when no row names it.
    static std::string GetCardAvatarId(const std::string& cardId);
    /// Takes an avatar's id or its card's.
    void AddAvatar(const std::string& id, bool isNew);
    bool IsOwnAvatar(const std::string& id) const { return dataAvatarVos->ContainsKey(id); }
    bool IsNewAvatar(const std::string& id) const { return Cosmetics::IsNew(*dataAvatarVos, id); }
    bool HasNewAvatar() const { return Cosmetics::HasNew(*dataAvatarVos); }
    void RemoveAvatarNewTag(const std::string& id) { Cosmetics::RemoveNewTag(*dataAvatarVos, id); }
    const AvatarData* GetAvatarDataById(const std::string& id) const {
        return Cosmetics::FindOrFirst(avatarDatas, id);
    }
    const AvatarData* GetCurChooseAvatarData() const;
    const Sprite* GetPlayerAvatarIcon() const;

    /// Owned or not, in the table's order.
    const std::vector<AvatarFrameData>& AvatarFrameDatas() const { return avatarFrameDatas; }
    void AddAvatarFrame(const std::string& id, bool isNew) {
        dataAvatarFrameVos->Add(id, {id, isNew});
    }
    bool IsOwnAvatarFrame(const std::string& id) const {
        return dataAvatarFrameVos->ContainsKey(id);
    }
    bool IsNewAvatarFrame(const std::string& id) const {
        return Cosmetics::IsNew(*dataAvatarFrameVos, id);
    }
    bool HasNewAvatarFrame() const { return Cosmetics::HasNew(*dataAvatarFrameVos); }
    void RemoveAvatarFrameNewTag(const std::string& id) {
        Cosmetics::RemoveNewTag(*dataAvatarFrameVos, id);
    }
    const AvatarFrameData* GetAvatarFrameDataById(const std::string& id) const {
        return Cosmetics::FindOrFirst(avatarFrameDatas, id);
    }
    const AvatarFrameData* GetCurChooseAvatarFrameData() const;
    const Sprite* GetPlayerAvatarFrame() const;

private:
    std::vector<AvatarData> avatarDatas;
    std::vector<AvatarFrameData> avatarFrameDatas;
    SerializationDict<std::string, AvatarVo>* dataAvatarVos = nullptr;
    SerializationDict<std::string, AvatarVo>* dataAvatarFrameVos = nullptr;
};
