#pragma once

#include "activities/activity_state.h"
#include "engine/math/vec2.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct RecruitAccumVo;

/// A box on the milestone track.
struct RecruitAccumData {
    int index;
    int score;
    RewardData rewardData;
};

/// The draw-score milestones. While a window is open every card drawn earns score, and each box can
/// be claimed once its score is reached. The boxes are shown in steps of six.
class RecruitAccum : public ModelBase {
public:
    struct Event {
        static constexpr EventKey StepChange = "StepChange";
        static constexpr EventKey ScoreChange = "ScoreChange";
        static constexpr EventKey ScoreIncreaseEffect = "ScoreIncreaseEffect";
        static constexpr EventKey RefreshCountDonw = "RefreshCountDonw";
        static constexpr EventKey ActivityEnded = "ActivityEnded";
    };

    void Init(RecruitAccumVo& vo);
    /// Ends a window that has run out, or else takes up the one that is open.
    void CheckInit();
    void TickPerSecond();

    ActivityState GetActivityState() const { return state; }
    bool IsOngoing() const { return state == ActivityState::Ongoing; }
    int64_t GetCountDonw() const;
    bool IsFirstShow() const;
    void ChangeShowState();

    void AddScore(int score);
    /// Lets the score of the last draw fly in, once its reveal has closed.
    void EventScoreIncreaseEffect();
    int GetCurScore() const;
    int GetStep() const;
    /// The score at which the present step begins.
    int GetStartScore() const;
    int GetCurMaxScore() const { return accumDatas.empty() ? 0 : accumDatas.back().score; }
    /// From 0 to 1, with an equal share of the bar for each box.
    float GetProgressByScore(int score) const;

    const std::vector<RecruitAccumData>& GetRecruitAccumDatas() const { return accumDatas; }
    bool IsCanClaimReward(int index) const;
    bool IsClaimRewarded(int index) const;
    /// Only notes the claim: granting the reward is up to the caller.
    void ClaimReward(int index);
    /// Claims a box and grants what is in it; false when it cannot be claimed.
    bool Collect(int index);

private:
    void IntiActivity();
    void InitScoreInfo();
    void CheckChangeStep();
    void EndActicity();

    ActivityState state = ActivityState::None;
    std::vector<RecruitAccumData> accumDatas;
    RecruitAccumVo* recruitAccumVo = nullptr;
};

/// Holds the milestones, and what the shop needs to fly a draw's score into them.
class RecruitAccumMgr : public ModelBase {
public:
    static constexpr int UnlockStage = 12;
    static constexpr int ShowBoxNum = 6;

    void Init();
    void StageChange() { recruitAccum.CheckInit(); }
    void TickPerSecond() { recruitAccum.TickPerSecond(); }
    static constexpr Beats<RecruitAccumMgr> beats{.second = &RecruitAccumMgr::TickPerSecond,
                                                  .stageChange = &RecruitAccumMgr::StageChange};

    bool HasActivity() const { return recruitAccum.IsOngoing(); }
    RecruitAccum& GetRecruitAccum() { return recruitAccum; }

    Vec2 scoreFlyStartPos;
    int addScore = 0;  ///< Of the last draw, until it has flown.

private:
    RecruitAccum recruitAccum;
};
