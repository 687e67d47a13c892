#pragma once

#include <string>
#include <vector>

#include "base/big_double.h"
#include "rewards/reward_data.h"
#include "shell/model_base.h"

class BagMgr;
class BoostMgr;
class CardsMgr;
class EventBase;
class EevntShopMgr;
class EventCoinShopMgr;
class EventGuideMgr;
class EventKind;
class EventPackMgr;
class EventTrickMgr;
class Sprite;
struct EventCfg;
struct EventLeaderboardRewardCfg;
struct EventMileStoneCfg;
struct EventTypesCfg;
struct EventVo;

/// One step of an event's milestone track: so many coins earned pays one reward.
class EventMileStoneData {
public:
    EventMileStoneData(const EventMileStoneCfg& cfg, bool isAdv, const EventBase& event);

    const EventMileStoneCfg& GetDataCfg() const { return *dataCfg; }
    const RewardData& GetReward() const { return rewardData; }
    bool IsAdv() const { return isAdvTag; }
    const BigDouble& TargetCoin() const { return targetCoin; }
    bool IsFinished() const;

private:
    const EventMileStoneCfg* dataCfg;
    RewardData rewardData;
    bool isAdvTag;
    BigDouble targetCoin;
    const EventBase* curEvent;
};

/// One limited-time event that has started: a small game of its own on an island of its own, with
/// its own purse, rum, cards, bag, boosts and production doubling. Coins earned there climb a
/// milestone track (and, once bought, an advanced one beside it); days bring mails; and when the
/// window closes, what was reached is still paid before the event goes.
///
/// Every type of event runs these rules. What one type does differently (its tutorial, how its
/// buildings earn, what its special building opens) is asked of its `EventKind`.
class EventBase : public ModelBase {
public:
    struct Event {
        static constexpr EventKey AddCoin = "AddCoin";        ///< BigDouble: a gain
        static constexpr EventKey CoinChange = "CoinChange";  ///< BigDouble: the balance
        static constexpr EventKey AddRum = "AddRum";          ///< double: a gain
        static constexpr EventKey RumChange = "RumChange";    ///< double: the balance
        static constexpr EventKey RankChange = "RankChange";  ///< int64_t: the new place
        static constexpr EventKey MileStoneProgressChange = "MileStoneProgressChange";
        static constexpr EventKey ClaimReward = "ClaimReward";
        static constexpr EventKey BuyAdvReward = "BuyAdvReward";
        static constexpr EventKey EndCountdown = "EndCountdown";              ///< every second
        static constexpr EventKey ShowEventEndDialog = "ShowEventEndDialog";  ///< once a run
    };
    using MileStones = std::vector<EventMileStoneData>;

    /// A place the server has not told yet.
    static constexpr int64_t kUnknownRank = 10000;

    /// A blank event, which has no type, no island and no pictures, and takes nothing.
    EventBase();
    ~EventBase() override;

    /// Binds a record whose window and type are in the tables (the manager has checked).
    void Init(std::shared_ptr<EventVo> vo);
    /// Shops, boosts and mails go on also while the player is elsewhere.
    void TickPerSecond();
    /// Before its island is built: counts the visit and makes the event's records the ones in use.
    void EntryBeforeInit();
    /// The player has left the island: their own records are in use again.
    void QuitEvent();

    // The window. The countdown turns negative after the end.
    int64_t GetEndCountdown() const;
    int64_t GetEndRewardAfterCountdown() const;
    /// Asks to be ended when the window is over and nothing is left to claim.
    void CheckAutoEnd();
    /// Whether the window is over and its end is now waiting for its rewards to be claimed.
    bool IsEnded() const { return GetEndCountdown() <= 0; }
    /// After the end: grants what was reached (the advanced track only if bought) and what the
    /// player's place on the board pays, and asks the manager to end the event. Answers what was
    /// granted; nothing before the end.
    RewardList ClaimEndRewards();
    /// Drops the island. The manager drops the record, with everything in it, right after.
    void EndEvent();

    // The purse. Spending lowers the coins but not what was earned.
    BigDouble GetCoin() const;
    void AddCoin(const BigDouble& coin);
    double GetRum() const;
    void AddRum(double rum);
    BigDouble GetPerSecondCoins(double propNum) const { return propNum; }

    // The milestone tracks. Both are judged by the coins earned against the basic track's targets.
    const MileStones& EventMileStoneDatas() const { return eventMileStoneDatas; }
    const MileStones& EventAdvMileStoneDatas() const { return eventAdvMileStoneDatas; }
    BigDouble MileStoneCoin() const;
    bool IsFinishedAllMileStone() const;
    bool IsTokenActive() const;
    bool HasAdvMileStoneDatas() const { return !eventAdvMileStoneDatas.empty(); }
    /// The first milestone not yet reached, or the last one; -1 for an empty track.
    int GetMileStoneIndex() const { return mileStoneIndex; }
    int GetMileStoneLevel() const { return mileStoneIndex + 1; }
    int GetMileStoneMaxIndex() const { return static_cast<int>(eventMileStoneDatas.size()) - 1; }
    /// The reward of the milestone before the current one; none before the first is reached.
    std::optional<RewardData> GetLastMileStoneReward() const;
    /// How full the bar of milestone `index` is, from 0 to 1.
    float GetProgressByIndex(int index) const;
    RewardState GetRewardStatus(int level, bool isAdv, bool ignoreBuyAdv = false) const;
    /// Grants one milestone's reward, marks it claimed and saves. Answers false when it was not
    /// due.
    bool ClaimReward(int level, bool isAdv);
    /// What the prizes' claim-all does: grants every due milestone of both tracks (the advanced
    /// one only if bought), marks them claimed and saves. Answers what was granted.
    RewardList ClaimAllMilestoneRewards();
    RewardList GetCanClaimBasicMilestoneRewards() const;
    RewardList GetCanClaimAdvMilestoneRewards(bool ignoreBuyAdv) const;
    /// What buying the advanced track would let the player claim at once.
    RewardList GetBuyAdvImmediatelyRewards() const;
    /// The advanced rewards already reached go to `reached`, the rest to `ahead`; both merged.
    void GetAdvLevelRewards(RewardList& reached, RewardList& ahead) const;
    /// The advanced track has been paid for.
    void BuyAdv(const std::function<void()>& callBack = {});
    void CheckShowMilestoneRewardDialog();
    float GetPrice() const;
    std::string GetProductId() const;
    int GetValue() const;

    // The leaderboard.
    bool HasRank() const;
    std::string GetRankKey() const;
    /// The player's place on the board: the one place that the island's panel, the board's own
    /// row and the end claim read. The server's answers set it, at start, behind each score sent
    /// and whenever the board is opened.
    int64_t MyRank() const { return myRank; }
    void SetMyRank(int64_t rank);
    /// Sends the score at most once a minute; a gain within the minute goes with the next upload.
    void TryUploadRankScore(const BigDouble& score);
    /// Sends at once a score that still waits for its minute, as the game goes to the background
    /// or quits. The minute then starts again.
    void SendWaitingRankScore();
    const std::vector<const EventLeaderboardRewardCfg*>& GetAllRankRewards() const {
        return rankRewards;
    }
    RewardList GetRankRewards(int64_t rank) const;

    // What it is.
    const EventCfg* GetDataCfg() const { return dataCfg; }
    const EventTypesCfg* GetTypeCfg() const { return eventConfigCfg; }
    EventVo& GetDataVo() const { return *dataVo; }
    const std::shared_ptr<EventVo>& DataVoPtr() const { return dataVo; }
    const EventKind& Kind() const { return *kind; }
    std::string GetId() const;
    std::string GetEventType() const;
    bool IsEventTypeCasino() const;
    bool HasExtraBoost() const { return IsEventTypeCasino(); }
    /// The source of everything the event grants, for the analytics.
    std::string GetEventKey() const { return "event" + GetEventType(); }
    int GetIslandId() const;
    int GetMaxStar() const;
    std::string GetName() const;
    const std::vector<std::string>& GetDes() const { return desArr; }
    std::string GetCollectCoinName() const;
    std::string GetCollectRumName() const;
    std::string GetMusicName() const;
    int GetSeaThemeIndex() const;
    std::string GetCoinEffectColor() const;
    /// When the free boxes of its shop come back: its days count from its start.
    int64_t GetFreeRecruitRefreshTime() const;
    /// Opens the store for the advanced milestone track, which is granted once paid.
    void PurchaseAdv(std::function<void()> callBack = {});

    // Its pictures, in a folder of its type. Null for the blank event.
    std::string GetResPath() const { return "Events/" + GetEventType(); }
    const Sprite* GetCoinIconSprite() const { return Picture("/coin"); }
    const Sprite* GetRumIconSprite() const { return Picture("/rum"); }
    const Sprite* GetCoinPropIconSprite() const { return Picture("/coinProp"); }
    const Sprite* GetRumPropIconSprite() const { return Picture("/rumprop"); }
    const Sprite* GetEntryIconSprite() const { return Picture("/entryIcon"); }
    const Sprite* GetCoinEffectTexture() const { return Picture("/EffectCoin"); }
    const Sprite* GetIconIncomeSprite() const { return Picture("/income"); }
    const Sprite* GetVideoX2IconSprite() const { return Picture("/videox2"); }
    const Sprite* GetBtnIconSprite(const std::string& iconName) const {
        return Picture("/" + iconName);
    }
    const Sprite* GetSupriseRewardIcon(int iconId) const {
        return Picture("/supriseRewardIcon" + std::to_string(iconId));
    }
    const Sprite* GetOfflineIconSprite() const { return Picture("/OfflineRewardIcon"); }
    const Sprite* GetOfflineRumIconSprite() const { return Picture("/OfflineRumRewardIcon"); }
    const Sprite* GetIconTrick() const { return Picture("/icon_trick"); }
    const Sprite* GetSeaSprite() const { return Picture("/seaBg"); }

    const std::unique_ptr<BoostMgr> boostMgr;
    const std::unique_ptr<BagMgr> bagMgr;
    const std::unique_ptr<CardsMgr> cardsMgr;
    const std::unique_ptr<EventTrickMgr> eventTrickMgr;
    const std::unique_ptr<EevntShopMgr> eventShopMgr;
    const std::unique_ptr<EventPackMgr> eventPackMgr;
    const std::unique_ptr<EventCoinShopMgr> eventCoinShopMgr;
    /// Made at the first visit in a run.
    std::unique_ptr<EventGuideMgr> eventGuideMgr;

    /// Reads both tracks again, for the player's island as it is now.
    void InitEventMileStoneDatas();

private:
    /// Marks a record that has been set up once.
    void CheckFirstInitDataVo();
    /// The due milestones of both tracks, the basic ones merged, and marks them claimed.
    RewardList TakeDueMilestoneRewards();
    void ChangeRewardClaimState(int level, bool isAdv);
    MileStones MileStonesOf(const std::string& group, bool isAdv) const;
    void UpdateMileStoneIndex();
    void AddTypeCards();
    void CheckAndSendMail();
    void RequestRank();
    bool HasUnclaimedRewards() const;
    void UploadRankScore(const BigDouble& score);
    const Sprite* Picture(const std::string& suffix) const;

    const EventCfg* dataCfg = nullptr;
    std::shared_ptr<EventVo> dataVo;
    const EventTypesCfg* eventConfigCfg = nullptr;
    const EventKind* kind;
    std::vector<const EventLeaderboardRewardCfg*> rankRewards;
    MileStones eventMileStoneDatas;
    MileStones eventAdvMileStoneDatas;
    int lastMileStoneIndex = -1;
    int mileStoneIndex = -1;
    std::vector<std::string> desArr;
    bool isCanShowEndDialog = true;
    int64_t myRank = kUnknownRank;
    double maxCoinValue = std::numeric_limits<double>::max();
    int64_t lastUploadTime = 0;
    bool isRankScorePending = false;
};
