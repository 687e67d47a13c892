#pragma once

#include "shell/model_base.h"

/// The player's portraits and their frames.
class AvatarMgr : public ModelBase {
public:
    void Init();

    /// The avatar that shows a card; the card's own id when no row names it.
    static std::string GetCardAvatarId(const std::string& cardId);
    /// Takes an avatar's id or its card's. What is owned already keeps its mark.
    void AddAvatar(const std::string& id, bool isNew);
    void AddAvatarFrame(const std::string& id, bool isNew);
};
