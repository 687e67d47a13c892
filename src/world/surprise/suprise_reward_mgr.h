#pragma once

#include <optional>
#include <string>

#include "base/random.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct SupriseRewardVo;
struct Sprite;

enum class SupriseRewardType { None = 0, Coins = 1, Rum = 2, SkillPoint = 3, HighValue = 4 };

/// The daily counts of the surprise gifts in one record: the player's own, or an event's, whose
/// island keeps counts of its own.
class SupriseReward {
public:
    /// Lets go of the record bound before, so that its counters no longer reset from here.
    void Init(SupriseRewardVo& vo);
    void Clear();

    int GetRecordRewardCount(SupriseRewardType rewardType) const;
    void AddRecordRewardCount(SupriseRewardType rewardType);

private:
    SupriseRewardVo* dataVo = nullptr;
};

/// Surprise gifts on the island map. Once a minute without a gift out it rolls for one among the
/// kinds still under their daily limits: coins come by carriage along the road, a box of rum or
/// skill points by flying boat over the sea. A tap on the carrier collects it, at once or through
/// a dialog; a carrier that ends its route untapped takes its gift away. The gift out lives only
/// in memory, so it never survives an island switch or a restart.
class SupriseRewardMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey SupriseRewardStatusChange = "SupriseRewardStatusChange";
    };

    static constexpr int UnLockStage = 7;
    static constexpr int RewardIntervalSec = 60;
    static constexpr int BoxPropRumId = 1000024;
    static constexpr int BoxPropSkillPointId = 1000309;
    static constexpr int BoxPropHighValueId = 1000043;
    static constexpr int CoinsLimit = 1000;
    static constexpr int RumLimit = 40;
    /// The roll's weights of coins, rum and skill points, in that order.
    static constexpr int RewardWeightCfg[] = {3, 2, 5};
    static constexpr int SkillPointLimit = 10;
    static constexpr int HighValueLimit = 5;
    /// The carriage's coins, in seconds of the island's production.
    static constexpr const char* RewardNum = "20";
    /// The rum that an event's boat brings, in seconds of the event island's production.
    static constexpr double RewardRumTime = 720;
    /// The floor of a carriage's coins.
    static inline const RewardData defautReward{PropType::Coin, 500.0};

    void Init(SupriseRewardVo& vo);
    void TickPerSecond();
    static constexpr Beats<SupriseRewardMgr> beats{.second = &SupriseRewardMgr::TickPerSecond};

    SupriseReward& GetSupriseReward() { return supriseReward; }
    bool IsOpenFunc() const;
    void CheckNoramlStage();
    void CheckEventStage();
    SupriseRewardType RandomSupriseRewardType() const;
    SupriseRewardType RandomSupriseRewardTypeByEvent() const;

    bool IsCanShowSupriseReward() const { return supriseRewardType != SupriseRewardType::None; }
    SupriseRewardType GetSupriseRewardType() const { return supriseRewardType; }
    void ShowSupriseRewardDialog() const;
    /// What the flying boat carries; none, with a logged error, when it carries nothing.
    std::optional<RewardData> GetRewardData() const;
    /// The carriage's coins: twenty seconds of production, and never less than 500.
    RewardData GetCarriageReward() const;
    /// Pays the carriage's coins without a dialog. Such a tap does not count towards the limit.
    void CollectCarriageRewards();
    /// An advert pays the carriage's coins this many times over.
    static constexpr int CarriageAdvertMultiple = 10;
    /// The coins dialog's claim, `CarriageAdvertMultiple` times over after an advert: it ends the
    /// gift, counts one and saves. None, changing nothing, when no carriage is out.
    std::optional<RewardData> ClaimCarriage(bool isAfterAdvert);
    /// A box's claim for diamonds: so many times the box, for so many diamonds.
    struct DiamondClaim {
        int multiple = 1;
        int diamonds = 0;
    };
    /// On an event's island a box of rum goes by the event's own rates; elsewhere skill points
    /// cost more than rum, and a VIP gets three times the rare box's premium tickets.
    static DiamondClaim DiamondClaimOf(const RewardData& box, SupriseRewardType type);
    /// A box dialog's claim of the box it read when it opened: once after an advert, or as
    /// `DiamondClaimOf` says for diamonds. It ends the gift, counts one and saves. None, and
    /// nothing spent, when the diamonds do not suffice.
    std::optional<RewardData> ClaimBox(RewardData box, SupriseRewardType type, bool isForDiamonds);
    /// Takes the gift out off the map, carrier and all.
    void HideSupriseReward();

    int GetRemainingCount(SupriseRewardType rewardType) const;
    void AddRecordRewardCount(SupriseRewardType rewardType);
    /// An event island shows the gift in its own colours; elsewhere none, and the dialogs keep
    /// their own picture.
    const Sprite* GetShowIcon() const;

    /// The analytics source of a gift's payment.
    static std::string SourceOf(const RewardData& reward);

    /// Sends a gift of this kind out on a normal island, with its box if it has one.
    void SendOut(SupriseRewardType type);

private:
    /// Puts the gift out and starts its carrier.
    void SetOff(SupriseRewardType type);

    int totalSec = 0;
    /// The gifts' own chance: what comes along the road never changes what else is drawn.
    RandomStream chance{0};
    bool isChanceSeeded = false;
    SupriseReward supriseReward;
    SupriseRewardType supriseRewardType = SupriseRewardType::None;
    RewardList rewardDatas;
};
