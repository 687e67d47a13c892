#pragma once

#include <functional>

#include "modes/arena/player_profile_vo.h"
#include "modes/arena/pvp_vo.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct ArenaCounts;
struct BattleData;
struct PvPRankCfg;
struct PvPRobotsCfg;

/// The arena, where the player fights the recorded defence teams of others for a score that the
/// server keeps. This follows the seasons and keeps what belongs to one: the day's challenges, the
/// season pass and the score milestones.
class PvPMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ActivityStarted = "ActivityStarted";
        static constexpr EventKey ActivityEnded = "ActivityEnded";
        static constexpr EventKey ScoreChanged = "ScoreChanged";                      ///< int
        static constexpr EventKey ChanllengeCountChanged = "ChanllengeCountChanged";  ///< int
        static constexpr EventKey TokenScoreChanged = "TokenScoreChanged";            ///< int
        static constexpr EventKey TokenActived = "TokenActived";
        static constexpr EventKey TokenRewardCollected = "TokenRewardCollected";
        static constexpr EventKey RankChanged = "RankChanged";  ///< int
        static constexpr EventKey RedPointChanged = "RedPointChanged";
    };
    using PassLevels = std::vector<std::shared_ptr<PvPTokenRewardVo>>;

    static constexpr int DailyTokenChallengeCount = 3;
    /// The season pass in the store.
    static constexpr const char* TokenProductId = "arean_token";
    static constexpr float TokenPrice = 19.99f;
    /// The wins that end a new player's placement.
    static constexpr int DetermineCount = 3;

    void Init(PvPVo& vo, PassLevels& pvpTokenRewardsVo);
    void Tick(float dt);
    static constexpr Beats<PvPMgr> beats{.frame = &PvPMgr::Tick};

    // The season. The server's id and end replace ours whenever the arena is loaded.
    bool IsActive() const { return data->isActive; }
    int SessionId() const { return data->sessionId; }
    void SetSessionId(int id) { data->sessionId = id; }
    int64_t EndTime() const { return data->endTime; }
    void SetEndTime(int64_t time) { data->endTime = time; }
    int64_t NextActiveStartTime() const { return data->startTime; }
    int64_t ActivityLeftTimeInSeconds() const;
    bool IsShowRed() const;
    void SetIsShowRed(bool value);

    // Score and rank.
    int Score() const { return data->score; }
    void SetScore(int score);
    int MyRank() const { return myRank; }
    void SetMyRank(int rank);
    int CollectedRewardScore() const { return data->collectedRewardScore; }
    void SetCollectedRewardScore(int score) { data->collectedRewardScore = score; }
    /// Pays the score milestones newly reached, marks them paid and saves; answers what was paid,
    /// for the page to show.
    RewardList CollectScoreRewards();
    int GetPvPRankLevel() const { return GetPvPRankLevelByScore(Score()); }
    static int GetPvPRankLevelByScore(int score);
    static std::string GetPvPRankLevelNameByScore(int score);
    /// What a season pays a player who ends it on this score.
    static RewardList GetSessionRewardByScore(int score);
    /// The highest rank that the score reaches; the lowest for a score below them all.
    static const PvPRankCfg* GetRankByScore(int score);
    /// The score on which the player ended the season before this one, until they have been shown
    /// how it ended; 0 when there is nothing to show.
    int UnseenSeasonEndScore() const;
    void MarkSeasonEndSeen();

    // Challenges: the pass's are used first, then the free ones, then those bought.
    int GetLeftChallengeCount() const;
    int LeftTokenChallengeCount() const { return data->leftTokenChallengeCount; }
    int LeftBuyedChallengeCount() const { return data->leftBuyedChallengeCount; }
    void SetLeftBuyedChallengeCount(int count);
    int TodayBuyChallengCount() const { return data->todayBuyChallengeCount; }
    void SetTodayBuyChallengCount(int count) { data->todayBuyChallengeCount = count; }
    void SubOneChallengeCount();
    void DailyReset();

    // The season pass. Each win is a point, and `isAdv` means the reward that needs the pass.
    bool IsTokenActive() const { return data->isTokenBuyed; }
    void ActiveToken();
    /// What the pass's buy button does: puts the pass to the store and, once the store has charged
    /// for it, activates it whether or not a page still stands; then calls `onPaid`.
    void BuyToken(std::function<void()> onPaid);
    int TokenScore() const { return data->tokenScore; }
    void SetTokenScore(int score);
    int GetTokenScoreLevel() const;
    /// A level just completed shows as a full bar, not an empty one.
    int GetTokenProgressScore() const;
    const PassLevels& GetTokenRewards() const { return *pvpTokenRewards; }
    RewardState GetTokenRewardState(int level, bool isAdv) const;
    void MarkTokenRewardCollected(int level, bool isAdv);
    PassLevels GetCanCollectedTokenRewards() const;
    /// Takes one pass reward into the bag, if it may be taken now, and saves.
    bool CollectTokenReward(int level, bool isAdv);
    /// Takes every pass reward that may be taken, saves, and answers which.
    RewardList CollectAllTokenRewards();

    // Fights.
    std::vector<int>& DefendeTeam() { return data->defendeTeam; }
    bool IsCardInDefendTeam(int id) const;
    bool IsDetermine() const { return data->determineCount < DetermineCount; }
    /// The player as an opponent would meet them, with the stage team.
    PlayerProfileVo GetMyProfileVo() const;
    std::shared_ptr<BattleData> GetBattleData(const PlayerProfileVo& vo) const;
    /// Uses up a challenge and tells the server, whose answer brings the new score.
    void UploadBattleRecord(const PlayerProfileVo& vo, bool isWin, int randSeed);
    /// The server counts each fight as it hears of it, so a fight that it counted but this record
    /// lost (with a save that failed, or by an older version killed after sending it) is counted
    /// here too: its challenge spent, its pass point and its placement win taken.
    void TakeServerCounts(const ArenaCounts& counted);
    /// The fights that one day's challenges allow: the free ones, the pass's, all that the day
    /// can buy and those bought before.
    int64_t MostFightsInADay() const;
    int GetLastBattleScore() const { return lastScore; }
    int GetLastBattleScoreChanged() const { return lastChallengeScoreChanged; }

    // Opponents. In placement, one robot sized by the player's best captains; afterwards the
    // server's players, topped up to five with robots near the player's score, best first.
    using OnOpponents = std::function<void(std::vector<PlayerProfileVo>)>;
    /// In placement `cb` runs before this returns; otherwise when the server answers.
    void GetChallengeList(OnOpponents cb, std::function<void()> failCb);
    PlayerProfileVo GenerateEnermy() const;
    PlayerProfileVo GenerateEnermyByPower(double power) const;
    /// A score of 0 means the player's own.
    PlayerProfileVo GenerateEnermyByScore(int score, bool isRandomCfg) const;
    /// `isRandomCfg` gives the robot a name, face and stage of its own.
    PlayerProfileVo GenerateEnemyByConfig(const PvPRobotsCfg& cfg, bool isRandomCfg) const;
    /// What a lost placement fight against the robot of that placement score is sent with.
    static int GetLostScore(int winScore);

    // What the arena's buttons do, for the pages and for whoever plays without them.
    static constexpr int ChallengesPerPurchase = 5;
    /// Loads the season and the player's place from the server, logging in again when offline.
    /// On a failure the player has been told, and `onFailed` runs.
    void EnterArena(std::function<void()> onEntered, std::function<void()> onFailed = {});
    /// Pages act only in the season that the server reported when the arena was entered.
    bool IsSeasonCurrent() const {
        return ServerSessionId != 0 && ServerSessionId == data->sessionId;
    }
    /// Today's next price of `ChallengesPerPurchase` challenges; 0 once the day's purchases are
    /// made.
    int NextChallengesPrice() const;
    enum class Purchase { Bought, AtLimit, TooFewDiamonds };
    Purchase BuyChallenges();
    /// At the end of a fight's playback: takes the score from the server's answer and returns the
    /// change, or nothing while no answer has come.
    std::optional<int> TakeFightResult(bool isWin);

    // The hall of fame's like, once a day, for a few diamonds.
    static constexpr int WorshipRewardDiamond = 5;
    /// One second short of a day, so that the next like never waits for a second day.
    static constexpr int64_t WorshipWaitSeconds = 86399;
    bool CanWorship() const;
    /// Until the next like; 0 while one may be given.
    int64_t WorshipLeftSeconds() const;
    /// Pays the like and starts its wait; false while it waits.
    bool Worship();

    std::string RevegeReportId;  ///< The fight being avenged; empty for an ordinary one.
    bool IsPvpUploaded = false;  ///< The server has answered the last fight.
    int ServerSessionId = 0;
    int InitScore = 0;

private:
    /// A pass reward into the bag, marked taken; the caller saves.
    bool TakeTokenReward(int level, bool isAdv);
    void FindNextActivity();
    void SessionRefresh();
    void InitRewards();
    void OnStageChanged();

    PvPVo* data = nullptr;
    PassLevels* pvpTokenRewards = nullptr;
    int myRank = 10000;
    int lastScore = 0;
    int lastChallengeScoreChanged = 0;
};
