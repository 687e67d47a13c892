#include "modes/arena/pvp_mgr.h"

#include "config/arena_tables.h"
#include "config/localization.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// The highest rank that the score reaches; the lowest for a score below them all.
const PvPRankCfg* RankOf(int score) {
    const PvPRankCfg* reached = nullptr;
    for (const PvPRankCfg& rank : PvPRankCfgMgr::Instance().Dict()) {
        if (!reached || rank.score <= score) reached = &rank;
    }
    return reached;
}

}  // namespace

bool PvPMgr::IsCardInDefendTeam(int id) const {
    return data && std::ranges::count(data->defendeTeam, id) > 0;
}

PlayerProfileVo PvPMgr::GetMyProfileVo() const {
    PlayerProfileVo profile = Game::user->GetProfile(Game::user->BattleTeam());
    profile.areanScore = data->score;
    return profile;
}

std::string PvPMgr::GetPvPRankLevelNameByScore(int score) {
    const PvPRankCfg* rank = RankOf(score);
    return rank ? Localization::Get(rank->name) + " " + rank->title : "";
}

std::vector<RewardData> PvPMgr::GetSessionRewardByScore(int score) {
    const PvPRankCfg* rank = RankOf(score);
    if (!rank) return {};
    std::vector<RewardData> rewards;
    rewards.emplace_back(PropType::Diamond, rank->seasonRewardDiamons, 0);
    rewards.emplace_back(rank->seasonRewardKeyType, rank->seasonRewardKeyCount, 0);
    if (rank->seasonRewardAvator > 0) {
        rewards.emplace_back(PropType::AvatarFrame, 1, rank->seasonRewardAvator);
    }
    return rewards;
}
