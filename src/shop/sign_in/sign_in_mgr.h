#pragma once

#include <optional>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct SignInRewardCfg;
struct SignInVo;

/// A calendar of daily gifts. Every UTC day that begins earns one, whether the player came or not,
/// and they are claimed in order. The day after the last, a new calendar starts.
class SignInMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey CanClaimDayNumChange = "CanClaimDayNumChange";  ///< int
        static constexpr EventKey WeekClaimFinished = "WeekClaimFinished";
        static constexpr EventKey CountDonw = "CountDonw";
        static constexpr EventKey SignInRewardChange = "SignInRewardChange";
    };

    static constexpr int MaxSignInDay = 28;
    static constexpr int kDaysInWeek = 7;
    static constexpr int defaultSignInId = 22;

    void Init(SignInVo& record);
    void TickPerSecond();
    static constexpr Beats<SignInMgr> beats{.second = &SignInMgr::TickPerSecond};

    /// Counts a login, and the days that have begun since the last.
    void CalcSignIn();
    /// The next start counts its days from the last save, so every save asks for this first.
    void CalcIfNewDay();

    bool IsUnLockSignIn() const;
    bool IsAllSignIn() const { return GetCurDay() > MaxSignInDay; }
    /// The next day to claim, from 1.
    int GetCurDay() const;
    int GetCanClaimDayNum() const;
    /// Seconds until the next day begins.
    int64_t CountDonw() const;
    /// What the calendar shows for a day: the first of its rewards.
    RewardData GetReward(int day) const;

    /// Grants the current day's rewards, and answers them; none when nothing can be claimed.
    RewardList ClaimReward();

    /// The calendar opens by itself once in a run.
    bool IsCanAutoPopupSignIn = true;

private:
    void ResetSignInId();
    void LoadCalendar();
    void CalcSignInClaimDayNum(int64_t daysBegun);
    const SignInRewardCfg* RowOf(int day) const;

    SignInVo* signInVo = nullptr;
    bool isCalendarMissing = false;
    std::vector<const SignInRewardCfg*> rewardCfgs;
    /// The UTC day of this run's last count.
    std::optional<int64_t> countedDay;
};
