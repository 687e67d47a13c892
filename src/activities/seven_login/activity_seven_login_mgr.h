#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct ActivitySevenLoginCfg;
struct ActivitySevenLoginGroupCfg;
struct ActivitySevenLoginRewardCfg;
struct ActivitySevenLoginVo;

/// One reward of one day, on the free track or the bought one.
class ActivitySevenLoginRewardData {
public:
    ActivitySevenLoginRewardData(int day, std::string keyTag, bool isAdv, RewardData reward)
        : day(day), keyTag(std::move(keyTag)), isAdv(isAdv), rewardData(reward) {}

    /// `ignoreBuyAdv` asks what the reward would be once the bought track is held.
    RewardState GetRewardStatus(bool ignoreBuyAdv = false) const;
    /// Grants it when it can be collected; the last reward of both tracks ends the activity.
    bool ClaimReward();

    int day;
    std::string keyTag;  ///< "normal3_0", "adv3_1": track, day, place among the day's rewards.
    bool isAdv;
    RewardData rewardData;
};

/// One day of the seven: its free rewards, then its bought ones.
class ActivitySevenLoginData : public ModelBase {
public:
    void Init(const ActivitySevenLoginRewardCfg& cfg);

    std::vector<ActivitySevenLoginRewardData*> GetNormalLoginRewardDatas();
    std::vector<ActivitySevenLoginRewardData*> GetAdvLoginRewardDatas();
    std::vector<ActivitySevenLoginRewardData>& GetLoginRewardDatas() { return loginRewardDatas; }
    const ActivitySevenLoginRewardCfg& GetDataCfg() const { return *dataCfg; }
    int Day() const;

    bool IsCanClaimReward() const;
    /// The bought track's rewards: to `reached` for a day already reached, else to `later`.
    void FilterAdvRewards(RewardList& reached, RewardList& later) const;

private:
    void AddRewards(const RewardList& rewards, const char* track, bool isAdv);

    const ActivitySevenLoginRewardCfg* dataCfg = nullptr;
    std::vector<ActivitySevenLoginRewardData> loginRewardDatas;
};

/// Ten days, once in a player's life from the sixth island: every UTC day on which the game runs
/// counts a login day, and each day reached opens its rewards. A missing day can be bought for
/// diamonds, and one purchase in the store opens a second, richer track for every day. What could
/// still be claimed at the end comes by mail.
class ActivitySevenLoginMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey StartActivity = "StartActivity";
        static constexpr EventKey EndActivity = "EndActivity";
        static constexpr EventKey Countdown = "Countdown";
        static constexpr EventKey LoginDayChange = "LoginDayChange";
        static constexpr EventKey AdvRewardStateChange = "AdvRewardStateChange";
    };

    static constexpr const char* FromKey = "activity_seven_login";
    static constexpr const char* DefualtProductId = "activity_seven_login_999";
    static constexpr float DefualtPrice = 9.99f;
    static constexpr int UnlockLimitLevel = 6;
    static constexpr int64_t DurasionSeconds = 864000;
    /// How often the date is looked at while the game runs.
    static constexpr int64_t DateCheckSeconds = 5;
    /// The mail of what was left waits this long.
    static constexpr int MailExpireSeconds = 604800;

    void Init();
    void TickPerSecond();

    bool HasActivity() const;
    int64_t GetCountdonw() const;
    int LoginDay() const;
    bool IsBuyAdv() const;
    std::vector<std::shared_ptr<ActivitySevenLoginData>>& SevenLoginDatas() {
        return sevenLoginDatas;
    }
    const ActivitySevenLoginVo& GetDataVo() const { return *dataVo; }
    const ActivitySevenLoginGroupCfg* GetDataLoginGroupCfg() const { return dataLoginGroup; }
    std::string GetProductId() const;
    float GetPrice() const;
    /// Diamonds for one more login day; 0 when the player's group has no prices.
    int GetDayDiamondCost() const;

    /// The caller has charged the diamonds.
    void BuyLoginDay();
    /// What the buy-a-day button does: charges the diamonds and counts the day. False, charging
    /// nothing, when the diamonds do not cover it or no later day is left to reach.
    bool PayForLoginDay();
    /// What the chest's buy button does: puts the bought track to the store while the activity runs
    /// and the track is not held, and opens it once the store has charged, whether or not a page
    /// still stands; then calls `onPaid`.
    void PurchaseAdv(std::function<void()> onPaid = {});
    /// The bought track is held, from its purchase.
    void BuyAdvReward();
    bool IsClaimed(const std::string& keyTag) const;
    void ChangeClaimState(const std::string& keyTag);
    RewardList GetCanClaimRewards() const;
    bool IsCanClaimReward() const;
    void FilterAdvRewards(RewardList& reached, RewardList& later) const;

    static constexpr Beats<ActivitySevenLoginMgr> beats{.second =
                                                            &ActivitySevenLoginMgr::TickPerSecond};

private:
    void EventChangeStage();
    void CheckActivityStart();
    void StartActivity(const ActivitySevenLoginCfg& loginCfg);
    void InitActivitySevenLoginDatas();
    void CheckEndActivity();
    void TickResetLoginKey();
    void EndActivity();

    ActivitySevenLoginVo* dataVo = nullptr;
    const ActivitySevenLoginGroupCfg* dataLoginGroup = nullptr;
    std::vector<std::shared_ptr<ActivitySevenLoginData>> sevenLoginDatas;
    int64_t totalTime = 0;
    int allRewardCount = 0;
    Subscriptions events;
};
