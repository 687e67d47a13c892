#pragma once

#include "modes/arena/player_profile_vo.h"
#include "modes/arena/pvp_vo.h"
#include "shell/closed_feature.h"

/// The arena, where the player fights the recorded defence teams of others.
class PvPMgr : public ClosedFeature {
public:
    struct Event {
        static constexpr EventKey RedPointChanged = "RedPointChanged";
    };

    void Init(PvPVo& vo, std::vector<std::shared_ptr<PvPTokenRewardVo>>&) { data = &vo; }

    std::vector<int>& DefendeTeam() { return data->defendeTeam; }
    bool IsCardInDefendTeam(int id) const;
    bool IsShowRed() const { return false; }

    /// The player as an opponent would meet them, with the stage team.
    PlayerProfileVo GetMyProfileVo() const;
    static std::string GetPvPRankLevelNameByScore(int score);
    /// What a season pays a player who ends it on this score.
    static std::vector<RewardData> GetSessionRewardByScore(int score);

private:
    PvPVo* data = nullptr;
};
