#pragma once

#include "base/fields.h"
#include "cards/card_vo.h"

/// A player's four chosen looks. They travel as one number, two decimal digits each.
struct PlayerAvatarPack {
    RECORD(PlayerAvatarPack);
    int FIELD(avatarId, 1);
    int FIELD(avatarFrameId, 1);
    int FIELD(dieId, 1);
    int FIELD(battleScreenId, 1);

    int GetPacked() const {
        return avatarId + avatarFrameId * 100 + dieId * 10'000 + battleScreenId * 1'000'000;
    }

    /// A look that the number leaves out is the free one.
    void Parse(int packed) {
        avatarId = packed % 100;
        avatarFrameId = std::max(1, packed / 100 % 100);
        dieId = std::max(1, packed / 10'000 % 100);
        battleScreenId = std::max(1, packed / 1'000'000 % 100);
    }
};

/// Which of a player's teams a profile shows: the arena defence or the stage team.
enum class PlayerTeamType { PvP = 0, Normal = 1 };

/// A player as others see and fight them.
struct PlayerProfileVo {
    static constexpr int64_t kOnlineNow = std::numeric_limits<int64_t>::max();

    RECORD(PlayerProfileVo);
    std::string FIELD(name);
    std::string FIELD(bangName);
    int FIELD(stage);
    int64_t FIELD(onlineTime);  ///< When last seen, or `kOnlineNow`.
    int64_t FIELD(playerId);    ///< Negative for a robot.
    double FIELD(power);
    std::vector<std::shared_ptr<CardVo>> FIELD(cards);  ///< Per slot, null for an empty one.
    int FIELD(areanScore);
    PlayerAvatarPack FIELD(playerAvatarPack);
    PlayerTeamType FIELD(teamType, PlayerTeamType::Normal);

    bool IsOnline() const { return onlineTime == kOnlineNow; }
    bool IsSelf() const;
    bool IsBot() const { return playerId < 0; }
};
