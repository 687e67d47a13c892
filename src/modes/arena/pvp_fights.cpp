#include <climits>

#include "base/record_json.h"
#include "battle/battle_data.h"
#include "config/arena_tables.h"
#include "islands/building/building_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_rank_vo.h"
#include "modes/arena/pvp_record_vo.h"
#include "net/client/server_api.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

constexpr double kRewardWithoutIncome = 1000;

std::shared_ptr<BattleData> ArenaBattle(const PlayerProfileVo& attacker,
                                        const PlayerProfileVo& defender) {
    const auto battle = std::make_shared<BattleData>();
    battle->battleType = BattleType::PvP;
    battle->battleFunctionType = BattleFunctionType::PvpBattle;
    battle->leftPlayer = attacker;
    battle->rightPlayer = defender;
    battle->rightCards = defender.cards;
    return battle;
}

/// Each profile also carries "IsSelf", which is part of the format although nobody reads it back.
std::string ReportText(const ReportVo& report) {
    Json json = ToJson(report);
    json.Find("attacker")->Set("IsSelf", report.attacker.IsSelf());
    json.Find("defender")->Set("IsSelf", report.defender.IsSelf());
    return json.Dump();
}

}  // namespace

bool PlayerProfileVo::IsSelf() const {
    return playerId == Game::user->Uid();
}

std::shared_ptr<BattleData> PvpRecordVo::ToBattleDate() const {
    const auto battle = ArenaBattle(reportVo.attacker, reportVo.defender);
    battle->randSeed = reportVo.randSeed;
    battle->leftCards = reportVo.attacker.cards;
    battle->pvpRecordVo = std::make_shared<PvpRecordVo>(*this);
    return battle;
}

bool PvPMgr::IsCardInDefendTeam(int id) const {
    return data && std::ranges::count(data->defendeTeam, id) > 0;
}

PlayerProfileVo PvPMgr::GetMyProfileVo() const {
    PlayerProfileVo profile = Game::user->GetProfile(Game::user->BattleTeam());
    profile.areanScore = data->score;
    return profile;
}

std::shared_ptr<BattleData> PvPMgr::GetBattleData(const PlayerProfileVo& vo) const {
    const auto battle = ArenaBattle(GetMyProfileVo(), vo);
    const BigDouble coins =
        Game::buildingMgr->PerSecondCoins() * ConstDefine::PvpCurrentCoinRewardTime;
    battle->rewards.emplace_back(PropType::Coin, coins == 0 ? kRewardWithoutIncome : coins);
    return battle;
}

void PvPMgr::UploadBattleRecord(const PlayerProfileVo& vo, bool isWin, int randSeed) {
    SubOneChallengeCount();
    int opponentScore = vo.areanScore;
    // Losing to a robot ends the placement there and then.
    if (vo.IsBot() && IsDetermine() && !isWin) {
        opponentScore = GetLostScore(vo.areanScore);
        data->determineCount = DetermineCount;
    }
    lastScore = Score();
    Game::serverAPI->UploadBattleRecord(
        this, IsDetermine(), vo.playerId, SessionId(), RevegeReportId, opponentScore, isWin,
        ReportText({randSeed, GetMyProfileVo(), vo}), [this](int score, int change) {
            lastScore = score;
            lastChallengeScoreChanged = change;
            IsPvpUploaded = true;
            // The new score moves the player on the leaderboard, and the arena's header shows
            // where; one row is the least that brings the player's own place along.
            Game::serverAPI->GetRankList(
                this, 1, 1, [this](std::vector<PvpRankVo>, int rank) { SetMyRank(rank); }, [] {});
        });
    if (isWin) {
        SetTokenScore(TokenScore() + 1);
        if (IsDetermine()) ++data->determineCount;
    }
    // A count that a record of an older version took from a broken server stops at its limit.
    if (data->todayFightCount >= 0 && data->todayFightCount < INT_MAX) ++data->todayFightCount;
    if (isWin && data->todayWinCount >= 0 && data->todayWinCount < INT_MAX) ++data->todayWinCount;
    // The server counts the fight as soon as it hears of it, so the spent challenge, the pass's
    // point and the placement win go to disk with the frame that sends it: a kill during the
    // playback gives no challenge back for a fight that has counted.
    Game::user->SaveByFrameEnd();
}

void PvPMgr::TakeServerCounts(const ArenaCounts& counted) {
    const int placed = std::clamp(counted.placementWins, 0, DetermineCount);
    // A record from before the day's fights were counted takes the server's counts as they stand.
    const bool isCounted = data->todayFightCount >= 0 && data->todayWinCount >= 0;
    // Each fight spends a challenge, so the server can have counted no more than those sent and
    // those still left to spend, and no more wins than fights: a count beyond is a broken
    // server's, and spending a challenge for each of billions would stall the arena for seconds.
    const int64_t left = int64_t{data->leftTokenChallengeCount} + data->leftChallengeCount +
                         data->leftBuyedChallengeCount;
    const int64_t mostFights = std::clamp<int64_t>(
        isCounted ? data->todayFightCount + left : MostFightsInADay(), 0, INT_MAX);
    const int fights = static_cast<int>(std::clamp<int64_t>(counted.fightsToday, 0, mostFights));
    const int wins = std::clamp(counted.winsToday, 0, fights);
    const int missedFights = isCounted ? fights - data->todayFightCount : 0;
    const int missedWins = isCounted ? wins - data->todayWinCount : 0;
    if (isCounted && placed <= data->determineCount && missedFights <= 0 && missedWins <= 0) return;
    data->determineCount = std::max(data->determineCount, placed);
    for (int fight = 0; fight < missedFights; ++fight) SubOneChallengeCount();
    if (missedWins > 0) SetTokenScore(TokenScore() + missedWins);
    data->todayFightCount = std::max(data->todayFightCount, fights);
    data->todayWinCount = std::max(data->todayWinCount, wins);
    Game::user->SaveByFrameEnd();
}

int64_t PvPMgr::MostFightsInADay() const {
    constexpr int kBought = int{ConstDefine::PvpBuyCountCost.size()} * ChallengesPerPurchase;
    return int64_t{PvPVo::DailyFreeChallengeCount} + DailyTokenChallengeCount + kBought +
           data->leftBuyedChallengeCount;
}
