#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct StageCompetitionRankVo;
struct StageCompetitionVo;

/// A racer's own rules: a robot's pace, its avatar by the day, its place in the list.
namespace StageCompetitionRank {
/// Moves a robot on by the time counted since its last update: half the time while the game
/// runs, and after half an hour or more a random share of at most one hour.
void ResetScore(StageCompetitionRankVo& racer, int64_t systemTime);
bool IsTopTwenty(const StageCompetitionRankVo& racer);
/// The robot's picture on that day of the race, as an avatar id.
std::string GetAvatarId(const StageCompetitionRankVo& racer, int spanDay);
}  // namespace StageCompetitionRank

/// The island race: from the first task done on the fourth island, the player races a field of
/// robots for three days. Tasks and islands score points; the robots score with time. At the end
/// of each of the three days the player's place is recorded and pays a prize to claim; ten days
/// after the start the race is gone, claimed or not.
class ActivityStageCompetitionMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey CountDown = "CountDown";
        static constexpr EventKey ScoreChanged = "ScoreChanged";
        static constexpr EventKey RankChanged = "RankChanged";
        static constexpr EventKey SpanDay = "SpanDay";
        static constexpr EventKey EndActivity = "EndActivity";
    };

    static constexpr int64_t durationTime = 259200;
    static constexpr int64_t delayRewardTime = 864000;
    static constexpr int StageLimit = 4;
    static constexpr int TaskLimit = 1;
    static constexpr int AddScoreStageChange = 10;
    static constexpr int AddScoreTaskFinished = 1;
    static constexpr int64_t ResetRobotInterval = 40;
    static constexpr int HeatDays = 3;
    static constexpr int ShownRanks = 20;
    static constexpr const char* From = "StageCompetition";

    void Init();
    void TickPerSecond();
    void StageChange();

    bool HasActivity() const;
    void StartActivity();

    const StageCompetitionRankVo* GetSelfData() const { return selfRankVo.get(); }
    int64_t GetCountdown() const { return countdown; }
    int GetSpanDay() const { return spanDay; }
    int64_t GetEndCountdown() const;
    const std::vector<std::shared_ptr<StageCompetitionRankVo>>& StageCompetitionDatas() const;
    std::vector<std::shared_ptr<StageCompetitionRankVo>> TopTwentyRankDatas() const;

    static RewardData GetRewardDataByRank(int rank);
    int GetDayRank(int day) const;
    std::optional<RewardData> GetDayReward(int day) const;
    bool IsCanClaimReward(int day) const;
    bool IsHasReward() const;
    /// What a heat's box does: grants the day's prize once. The last of them after the third heat
    /// ends the race at once.
    std::optional<RewardData> ClaimReward(int day);

    void ResetIds();
    static int GetIdByName(const std::string& name);

    static constexpr Beats<ActivityStageCompetitionMgr> beats{
        .second = &ActivityStageCompetitionMgr::TickPerSecond,
        .stageChange = &ActivityStageCompetitionMgr::StageChange};

private:
    void EventTaskCompletedCountChange();
    void InitStageCompetitionRankDatas();
    void CalcDailyRankReward();
    void CheckResetRobotScore(int64_t systemTime);
    void ResetRobotScore(int64_t time);
    void ReSortRank(bool emitEvent);
    void CheckEndActivity(int64_t systemTime);
    void Clear();

    StageCompetitionVo* dataVo = nullptr;
    int64_t lastSortTime = 0;
    int spanDay = 0;
    int64_t countdown = 0;
    std::shared_ptr<StageCompetitionRankVo> selfRankVo;
    Subscriptions events;
};
