#pragma once

#include "config/config_table.h"

/// A portrait for the player.
struct AvatarCfg {
    RECORD(AvatarCfg);
    std::string FIELD(id);
    std::string FIELD(cardId);
    int FIELD(getWay);  // 0: owned from the start
    int FIELD(quality);
    std::string FIELD(name);
    int FIELD(diamond);
};
using AvatarCfgMgr = ConfigTable<&AvatarCfg::id>;

/// A frame around the player's portrait.
struct AvatarFrameCfg {
    RECORD(AvatarFrameCfg);
    std::string FIELD(id);
    int FIELD(getWay);  // 0: owned from the start
    int FIELD(quality);
    int FIELD(diamond);
    std::string FIELD(name);
    std::string FIELD(desc);
    bool FIELD(isSkeleton);
};
using AvatarFrameCfgMgr = ConfigTable<&AvatarFrameCfg::id>;

/// A backdrop for battles.
struct ArtBattleScreenCfg {
    RECORD(ArtBattleScreenCfg);
    std::string FIELD(id);
    int FIELD(getWay);  // 0: owned from the start
    std::string FIELD(name);
    std::string FIELD(desc);
    int FIELD(quality);
    int FIELD(diamond);
};
using ArtBattleScreenCfgMgr = ConfigTable<&ArtBattleScreenCfg::id>;

/// How a beaten fighter leaves the field.
struct ArtDieEffectCfg {
    RECORD(ArtDieEffectCfg);
    std::string FIELD(id);
    int FIELD(getWay);  // 0: owned from the start
    std::string FIELD(name);
    std::string FIELD(res);
    std::string FIELD(desc);
    int FIELD(quality);
    int FIELD(diamond);
};
using ArtDieEffectCfgMgr = ConfigTable<&ArtDieEffectCfg::id>;
