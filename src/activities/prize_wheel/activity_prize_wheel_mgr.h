#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Card;
struct ActivityPrizeWheelCfg;
struct ActivityPrizeWheelRewardCfg;
struct ActivityPrizeWheelVo;

/// The prize wheel: in its windows, from the sixth island, the player spins a wheel of twelve
/// slots with tickets or diamonds, and every tenth spin lands on the grand prize, a captain the
/// player chose among three. A spin is paid, drawn, granted and saved in one step; the wheel on
/// screen only shows what came.
class ActivityPrizeWheelMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ChooseIndexChange = "ChooseIndexChange";
        static constexpr EventKey TicketCountChange = "TicketCountChange";
        static constexpr EventKey CountDown = "CountDown";
        static constexpr EventKey OpenNewActivity = "OpenNewActivity";
    };

    static constexpr int LuckyRewardCount = 10;
    static constexpr int UnlockStage = 6;
    static constexpr int GrandPrizeSlot = 0;
    static constexpr const char* From = "PrizeWheel";

    /// How a spin is paid.
    enum class Payment { Diamond, Ticket };
    /// What spins landed on, in order, and what each of them paid.
    struct Spins {
        std::vector<int> indexes;
        RewardList rewards;
        /// The first captain among them whom the player did not have before: -1 for none.
        int newCardId = -1;
    };

    void Init();
    void TickPerSecond();
    void StageChange();

    void CheckNewActivity();
    bool HasActivity() const;
    bool IsOngoing() const;
    int64_t GetCountDonw() const;
    ActivityState GetState() const { return curState; }

    int ChooseIndex() const;
    void SetChooseIndex(int index);
    void CheckShowChooseDialog();
    std::vector<std::shared_ptr<Card>> GetChooseCards() const;
    std::shared_ptr<Card> GetChooseCard() const;
    RewardData GetChooseCardReward() const;

    const std::vector<float>& GetRewardRates() const { return rewardRates; }
    /// The wheel's face: each slot as configured, its captain and shards those of the chosen card.
    /// A box shows as the box; what it holds is drawn when a spin lands on it.
    RewardList GetWheelRewards() const;

    void AddTicket(int count);
    int GetTicketCount() const;
    int GetLimitMaxCount() const;
    int GetLuckyCount() const;
    int GetCostDiamondOne() const;
    int GetCostDiamondTen() const;
    bool IsCanLuckyOne() const;
    bool IsCanLuckyTen() const;

    /// What the spin buttons do. Nothing happens, and nothing is charged, without a chosen card,
    /// beyond the limit, or when the payment does not cover it.
    std::optional<Spins> SpinOne(Payment payment);
    std::optional<Spins> SpinTen();

    /// One more spin counted, and the slot it lands on.
    int LuckyOne();
    std::vector<int> LuckAnyCount(int count);
    int GetRandomRewardIndex() const;
    /// What the slot pays this once: a box is opened now, and its draw is the reward.
    RewardData DrawReward(int index) const;

    static constexpr Beats<ActivityPrizeWheelMgr> beats{
        .second = &ActivityPrizeWheelMgr::TickPerSecond,
        .stageChange = &ActivityPrizeWheelMgr::StageChange};

    /// Cleared when opened, so the entry's dot says only that a new wheel has come.
    bool IsCanShowRedPoint = true;

private:
    void StartActivity(const ActivityPrizeWheelCfg& cfg);
    void InitRewards();
    void UpdateActivityState();
    bool CheckEndActivity() const;
    void Clear();
    std::optional<Spins> Spin(int count, Payment payment);

    ActivityPrizeWheelVo* dataVo = nullptr;
    const ActivityPrizeWheelCfg* dataCfg = nullptr;
    const ActivityPrizeWheelCfg* comingSoonCfg = nullptr;
    ActivityState curState = ActivityState::None;
    std::vector<const ActivityPrizeWheelRewardCfg*> rewardCfgs;
    std::vector<float> rewardRates;
};
