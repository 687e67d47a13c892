#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Card;
struct ActivityCardMasterCfg;
struct ActivityCardMasterRewardCfg;
struct ActivityCardMasterVo;

/// One featured captain of the card master, shown at full star and level.
class ActivityCardMasterChooseData {
public:
    ActivityCardMasterChooseData(std::shared_ptr<Card> card, int index)
        : card(std::move(card)), index(index) {}
    const std::shared_ptr<Card>& GetCard() const { return card; }
    int GetIndex() const { return index; }

private:
    std::shared_ptr<Card> card;
    int index;
};

/// One face-down card of the deal: the reward row it stands for.
class ActivityCardMasterRewardData {
public:
    explicit ActivityCardMasterRewardData(const ActivityCardMasterRewardCfg& cfg);

    const ActivityCardMasterRewardCfg& GetDataCfg() const { return *dataCfg; }
    /// The row that stands for the featured captain that the player chose.
    bool IsSpecial() const { return isSpecial; }
    RewardData GetRewardData() const;
    /// This place of the deal is still face down.
    bool IsCanTurn() const;
    /// What turning this place gave, if it was turned.
    std::optional<RewardData> GetClaimedReward() const;

private:
    const ActivityCardMasterRewardCfg* dataCfg;
    RewardData rewardData;
    bool isSpecial = false;
};

/// The card master: from island 6, while a window of its table runs, the player picks one of a
/// few featured captains, has the deal's reward cards shuffled face down, and turns them one by
/// one for diamonds. Each turn draws at random among the rewards still in the deal, those with
/// no rate first; one of them is the chosen captain. A deal ends when the player resets it, and
/// an activity allows fifteen deals.
class ActivityCardMasterMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ChooseIndexChange = "ChooseIndexChange";
        static constexpr EventKey CountDown = "CountDown";
        static constexpr EventKey OpenNewActivity = "OpenNewActivity";
        static constexpr EventKey ShuffleCardCount = "ShuffleCardCount";
        static constexpr EventKey TurnCard = "TurnCard";
    };

    enum class ShowViewStatus { ChooseCard, ShuffleCard, TurnCard };

    static constexpr int SpendDiamond = 200;
    static constexpr int ShuffleCardCountLimit = 15;
    static constexpr const char* LogEventKey = "CardMaster";
    static constexpr int UnlockStage = 6;
    /// The captain that a special row shows until one is chosen.
    static constexpr int DefaultSpecialCardId = 55;

    void Init();
    void TickPerSecond();
    void CheckNewActivity();

    int64_t GetCountDonw() const;
    bool HasActivity() const;
    bool CheckEndActivity() const;
    const ActivityCardMasterCfg* GetDataCfg() const { return dataCfg; }

    int GetTurnCardCount() const;
    int GetTurnCardCountLimit() const { return int(rewardDatas.size()); }
    bool IsFirstTurn() const { return GetTurnCardCount() == 0; }
    bool IsCanContinueTurnCard() const;
    int GetSpendDiamondCount() const;
    bool IsClaimedByIndex(int index) const;
    int GetRemainingDeals() const;

    int ChooseIndex() const;
    void SetChooseIndex(int index);
    const ActivityCardMasterChooseData* GetChooseData() const;
    void ShuffleCard();
    ShowViewStatus GetShowViewStatus() const;
    bool IsCanShowResetPrompt() const;
    bool IsPromptCostDiamond() const;

    /// Turns the place of the deal keyed by reward row `id`, paying for it; the caller has made
    /// sure of the diamonds. Answers what was won, or nothing for a place already turned.
    std::optional<RewardData> TurnRewardCard(const std::string& id);
    struct Won {
        RewardData reward;
        /// A captain whom the player did not have before this turn.
        bool isNewCard = false;
    };
    /// What a face-down card's tap does once confirmed: pays, turns and grants. Nothing when the
    /// diamonds fall short or the place is turned.
    std::optional<Won> TurnAndGrant(const std::string& id);
    /// What the continue button does: confirms the featured captain, unless the deals are spent.
    bool Choose(int index);

    /// Ends the deal: the next one starts with a fresh choice.
    void Reset();
    /// Resets a deal in which nothing was turned yet, so that the player chooses again.
    void CheckResetStatus();

    const std::vector<ActivityCardMasterChooseData>& ChooseCardDatas() const {
        return chooseCardDatas;
    }
    const std::vector<ActivityCardMasterRewardData>& RewardDatas() const { return rewardDatas; }
    const ActivityCardMasterVo& DataVo() const { return *dataVo; }

    bool IsCanShowRedPoint = true;

    static constexpr Beats<ActivityCardMasterMgr> beats{.second =
                                                            &ActivityCardMasterMgr::TickPerSecond};

private:
    void StartActivity(const ActivityCardMasterCfg& cfg);
    void Clear();
    void InitChooseDatas();
    void InitRewards();
    void EventStageChange();
    const ActivityCardMasterRewardData* GetRandomReward() const;

    ActivityCardMasterVo* dataVo = nullptr;
    const ActivityCardMasterCfg* dataCfg = nullptr;
    const ActivityCardMasterCfg* comingSoonCfg = nullptr;
    std::vector<ActivityCardMasterChooseData> chooseCardDatas;
    std::vector<ActivityCardMasterRewardData> rewardDatas;
};
