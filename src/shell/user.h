#pragma once

#include "base/big_double.h"
#include "shell/beats.h"
#include "shell/model_base.h"
#include "shell/serialization_dict.h"

struct ActivityCardMasterVo;
struct ActivityEndlessTreasureVo;
struct ActivityExchangeVo;
struct ActivityJigsawVo;
struct ActivityPrizeWheelVo;
struct ActivitySevenLoginVo;
struct ActivityTreasureVo;
struct ActivityVo;
struct ArtSetingVo;
struct AvatarVo;
struct BagPropVo;
struct BattleIslandVo;
struct BattleStageVo;
struct CardVo;
struct DailyTimeCounterVo;
struct DungeonVo;
struct EventMgrVo;
struct FreeTrialVo;
struct FriendVo;
struct GrouthDiamonVo;
struct IslandVo;
struct LinkVo;
struct MailVo;
struct MidasVo;
struct NewWorldVo;
struct OccupyBattleVo;
struct PackDiamondVoucherVo;
struct PackDiyVo;
struct PackGrowUpVo;
struct PackLimitTimeVo;
struct PackLoginVo;
struct PackNewPlayerVo;
struct PackPeriodVo;
struct PlayerProfileVo;
struct PvPTokenRewardVo;
struct PvPVo;
struct RatingVo;
struct RecruitAccumVo;
struct RecruitVo;
struct ShopDailyDiamondVo;
struct ShopOv;
struct SignInVo;
struct StageCompetitionVo;
struct SupriseRewardVo;
struct TeamVo;
struct TradeVo;
struct UserVo;
struct VipVo;
struct WrittenRecord;

/// The save record as the game server keeps it: one text per field name.
using ServerFields = OrderedMap<std::string, std::string>;

/// The player. It owns the save record, keeps the rules of the player-wide values (currencies,
/// stage, login days, public profile) and lends each feature its own part of the record.
class User : public ModelBase {
public:
    struct Event {
        static constexpr EventKey CoinChange = "CoinChange";      ///< BigDouble: the balance
        static constexpr EventKey AddCoin = "AddCoin";            ///< BigDouble: the amount
        static constexpr EventKey RumChange = "RumChange";        ///< double: the balance
        static constexpr EventKey AddRum = "AddRum";              ///< double: the amount
        static constexpr EventKey DiamonChange = "DiamonChange";  ///< int: the balance
        static constexpr EventKey StageChange = "StageChange";    ///< int
        static constexpr EventKey NameChange = "NameChange";      ///< std::string
        static constexpr EventKey AvatarChange = "AvatarChange";  ///< std::string
        static constexpr EventKey AvatarFrameChange = "AvatarFrameChange";  ///< std::string
        static constexpr EventKey PurchaseTimesChange = "PurchaseTimesChange";
        static constexpr EventKey LoginAccumDayChange = "LoginAccumDayChange";
    };

    User();
    ~User();

    /// The identifier that logs in to the game server. It is a credential: never log or show it.
    const std::string& GetId() const { return userId; }
    void SetId(std::string id) { userId = std::move(id); }

    // Currencies. On an event island coins and rum are the event's, while the enough-checks stay
    // with the player's own balances. Nothing is clamped: check before spending.
    BigDouble Coin() const;
    void AddCoin(const BigDouble& coin);
    bool IsCoinEnough(const BigDouble& coin) const;
    double Rum() const;
    void AddRum(double rum);
    bool IsRumEnough(double rum) const;
    /// The diamond balance, whatever the name says. Watched videos are counted by `AdCount`.
    int AdCounter() const;
    void SetAdCounter(int value);
    void AddDiamond(int diamond, const std::string& from);
    bool IsDiamondEnough(int diamond, bool isShowTips = false, bool isShowDialogTag = false) const;
    /// When the diamonds do not suffice, offers to buy more.
    bool IsDiamondEnoughAutoShowEnoughtTip(int diamond) const;

    int Stage() const;
    void SetStage(int value);
    /// Leaves the finished island behind and tells every feature that depends on the stage.
    void GotoNextStage();

    void PurchaseSuccess();
    bool IsVip() const;
    bool IsSVip() const;
    /// 1 for a paying player, else 0.
    int GetUserGroup() const;
    /// Local calendar days since registration; the first day is 1.
    int GetBornDay() const;
    /// Tells analytics how long the player has played.
    void ReportPlayTime() const;

    // One-time markers and counters, under keys of the callers' choosing. Absent reads as 0.
    int GetRecordStatus(const std::string& key) const;
    void RecordStatus(const std::string& key, int value);
    int GetRecordAccum(const std::string& key) const;
    void AddRecordAccum(const std::string& key, int num);

    /// The stage team: five card ids, 0 for an empty slot.
    std::vector<int>& BattleTeam();
    void SetBattleTeam(std::vector<int> team);
    /// A saved team, made on first use.
    std::shared_ptr<TeamVo> GetTeam(int index);
    /// The teams saved so far, some of them perhaps empty.
    std::vector<std::shared_ptr<TeamVo>>& SavedTeams();
    bool IsCardInTeam(int id) const;
    /// Takes the card out of the stage, island-battle and arena teams.
    void TryRemoveCardFromTeam(int id);
    /// {"id", "lv", "star"} of every owned card, for analytics.
    std::vector<OrderedMap<std::string, int>> GetCardsInfo() const;
    int GetAllCardCopyCount() const;
    /// The player as others see them, with this team. A card that is not known leaves a gap.
    PlayerProfileVo GetProfile(const std::vector<int>& team) const;
    /// Publishes the profile as it is now, after a delay in which a later call replaces this one.
    void TrySyncPlayerProfile(int delayTime);

    /// Chooses between the local and the server copy of the record, and counts the login.
    /// `uid` is 0 unless the server's copy (or the lack of one) is known for certain.
    void Load(const std::string& userId, int64_t uid, const ServerFields& serverValues);
    std::vector<std::string> GetAllSaveKeys() const;
    void SetEnableSave(bool value) { enableSave = value; }
    /// Writes the local copy now. For changes that must not be lost.
    void Save();
    /// For what the player does: saves at once when the last save is over a minute old, and
    /// otherwise within `kMostSecondsUnsaved`, so that a burst of changes costs one save.
    void MarkDataDirty();
    /// For what runs by itself, such as a building's batches or an activity's clock, which the
    /// absence reckoning pays again after a kill: saves only when the last save is over a minute
    /// old, and otherwise goes out with a later save. It leaves a player's mark as it stands.
    void MarkIdleProgress();
    /// Writes a record that has been marked for a few seconds.
    void SaveMarkedRecord();
    static constexpr Beats<User> beats{.second = &User::SaveMarkedRecord};
    /// A kill loses no change older than this, in seconds of play.
    static constexpr int kMostSecondsUnsaved = 5;
    /// For what must not be lost but is made of more than one change, such as a payment and what it
    /// bought, or an arena fight that the server counts as soon as it is sent: writes the record at
    /// the end of this frame, when the whole operation is done. Any `Save()` before then answers
    /// it.
    void SaveByFrameEnd() { isSaveDueByFrameEnd = true; }
    /// Writes the record if a change since the last save asked for it. The end of every frame
    /// calls it.
    void SaveIfDueByFrameEnd();

    // For developers. The last two end the run.
    void CopyDataToClipboard();
    void RecoverDataFromClipboard();
    void Clear();

    /// The whole record, for tools and tests. Game rules go through the named operations.
    UserVo& Data() { return *data; }

    const std::string& Name() const;
    void SetName(const std::string& value);
    const std::string& Avatar() const;
    void SetAvatar(const std::string& value);
    const std::string& AvatarFrame() const;
    void SetAvatarFrame(const std::string& value);
    int64_t Uid() const;
    void SetUid(int64_t value);
    int64_t InviteId() const;
    void SetInviteId(int64_t value);
    int NewVersion() const;
    void SetNewVersion(int value);

    int PurchaseTimes() const;
    float PurchaseAmount() const;
    void SetPurchaseAmount(float value);
    int PurchaseCountNoSub() const;
    void SetPurchaseCountNoSub(int value);
    int AdCount() const;
    void SetAdCount(int value);
    int DrawCount() const;
    void SetDrawCount(int value);

    int DayOfYear() const;
    int ContinuousLoginDay() const;
    int TotalLoginDay() const;
    int LoginCount() const;
    int TodayLoginCount() const;
    void SetTodayLoginCount(int value);
    const std::string& LoginDateKey() const;
    void SetLoginDateKey(const std::string& value);
    int LoginAccumDay() const;
    void SetLoginAccumDay(int value);

    int BattleSpeed() const;
    void SetBattleSpeed(int value);
    float SoundVolume() const;
    void SetSoundVolume(float value);
    float MusicVolume() const;
    void SetMusicVolume(float value);

    double GameTime() const;
    void SetGameTime(double value);
    double KnifeGameTime() const;
    void SetKnifeGameTime(double value);
    int64_t RegisterDataTime() const;
    int64_t LastSavedTime() const;
    /// On purpose the same value as `LastSavedTime`: the sign-in counts its days from it.
    int64_t LastLoginDateTime() const;
    void SetLastLoginDateTime(int64_t value);
    int64_t EnterBackgroundTime() const;
    void SetEnterBackgroundTime(int64_t value);
    int64_t LastSwapTime() const;
    void SetLastSwapTime(int64_t value);
    int64_t PvpWorshipTime() const;
    void SetPvpWorshipTime(int64_t value);

    // Each feature's saved state. Its manager keeps the reference and changes it in place.
    std::vector<std::shared_ptr<CardVo>>& OwnedCardVos();
    std::vector<int>& OwnedSkins();
    ::LinkVo& LinkVo();
    SerializationDict<int, int>& CardCombinationVo();
    DailyTimeCounterVo& CardResetTimeCounter();
    SerializationDict<int, std::shared_ptr<IslandVo>>& islandVos();
    std::shared_ptr<::MidasVo>& MidasVo();
    std::vector<std::shared_ptr<BagPropVo>>& BagPropVos();
    std::vector<std::shared_ptr<RecruitVo>>& GetRecruitVos();
    ::RecruitAccumVo& RecruitAccumVo();
    ::BattleStageVo& BattleStageVo();
    ::BattleIslandVo& BattleIslandVo();
    ::PvPVo& PvPVo();
    std::vector<std::shared_ptr<PvPTokenRewardVo>>& PvpTokenRewards();
    ::DungeonVo& DungeonVo();
    ::OccupyBattleVo& OccupyBattleVo();
    ::FriendVo& FriendVo();
    ::MailVo& MailVo();
    ::TradeVo& TradeVo();
    ::NewWorldVo& NewWorldVo();
    ::SupriseRewardVo& SupriseRewardVo();
    ::EventMgrVo& EventMgrVo();
    SerializationDict<std::string, std::shared_ptr<ActivityVo>>& activityVos();
    ::ActivityTreasureVo& ActivityTreasureVo();
    ::ActivityJigsawVo& ActivityJigsawVo();
    ::ActivityPrizeWheelVo& ActivityPrizeWheelVo();
    ::ActivityExchangeVo& ActivityExchangeVo();
    ::ActivitySevenLoginVo& ActivitySevenLoginVo();
    ::ActivityCardMasterVo& ActivityCardMasterVo();
    ::ActivityEndlessTreasureVo& ActivityEndlessTreasureVo();
    ::StageCompetitionVo& StageCompetitionVo();
    ::GrouthDiamonVo& GrouthDiamonVo();
    ::ShopOv& ShopOv();
    ::ShopDailyDiamondVo& ShopDailyDiamondVo();
    ::SignInVo& SignInVo();
    VipVo& Vip();
    VipVo& SVip();
    ::FreeTrialVo& FreeTrialVo();
    ::PackNewPlayerVo& PackNewPlayerVo();
    ::PackDiyVo& PackDiyVo();
    ::PackGrowUpVo& PackGrowUpVo();
    ::PackLoginVo& PackLoginVo();
    ::PackPeriodVo& PackPeriodVo();
    ::PackDiamondVoucherVo& PackDiamondVoucherVo();
    SerializationDict<std::string, std::shared_ptr<PackLimitTimeVo>>& PackLimitTimeVos();
    SerializationDict<std::string, AvatarVo>& AvatarVos();
    SerializationDict<std::string, AvatarVo>& AvatarFrameVos();
    ::ArtSetingVo& ArtSetingVo();
    ::RatingVo& RatingVo();

private:
    /// Sends the server the fields in which its copy differs, from the record as it was just saved.
    void SyncDataToServer(const WrittenRecord& written);
    void ChooseRecord(int64_t uid, const ServerFields& serverValues);
    void ClaimRecord();
    void CountLogin(int64_t uid);

    std::unique_ptr<UserVo> data;
    std::string userId;
    std::string saveKey = "player";
    bool isLoaded = false;
    bool enableSave = false;
    bool isMarked = false;  ///< changed since the last save
    int beatsMarked = 0;    ///< the beats since the first change that has not been saved

    bool isSyncing = false;
    int64_t lastSyncTime = 0;
    ServerFields lastServerData;       ///< What the server holds, so that only changes are sent.
    int profileUploadSerial = 0;       ///< Tells a delayed upload whether a later one replaced it.
    bool isSaveDueByFrameEnd = false;  ///< see `SaveByFrameEnd`
};
