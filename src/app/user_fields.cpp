// The plain doors into the save record, one line a field: the name that user.h gives it, and
// the record's own field, whose type they take. They are out of line so that user.h need not
// include every feature's records.

#include <utility>

#include "app/user_vo.h"
#include "shell/user.h"

// Gives callers their way to the fields of `data`, the save record that User holds, with each
// macro stamping out one shape of accessor. VALUE hands out a copy, TEXT a read-only reference and
// PART a writable one, while the two setters assign straight into the record. Nothing here checks
// a value or marks the record as changed, so whoever writes through these calls MarkDataDirty or
// Save if the change is not to wait for someone else's save. A declaration in user.h that
// disagrees with its field's type fails to compile.
#define VALUE(Name, field)                             \
    auto User::Name() const->decltype(UserVo::field) { \
        return data->field;                            \
    }
// The reference spares a copy of the string but stays tied to the record: it shows later changes,
// including the whole record that ChooseRecord moves into `*data`. Copy the text if the old value
// is still needed after that.
#define TEXT(Name, field)                                     \
    auto User::Name() const->const decltype(UserVo::field)& { \
        return data->field;                                   \
    }
// Not const, since the caller may change the part in place, and the record cannot notice when that
// happens. Some accessors, such as LinkVo and ShopOv, share the name of their field's type, and
// inside User that name means the method; decltype takes the type without spelling it.
#define PART(Name, field)                         \
    auto User::Name()->decltype(UserVo::field)& { \
        return data->field;                       \
    }
// SET_VALUE(SetAdCount, adCount) becomes `void User::SetAdCount(int value) { data->adCount =
// value; }`. The value replaces the old one and is not added to it, so a counter is read, raised
// and set by its caller.
#define SET_VALUE(Name, field)                       \
    void User::Name(decltype(UserVo::field) value) { \
        data->field = value;                         \
    }
// Takes the text by reference and copies it into the record, so the caller's string need not
// outlive the call.
#define SET_TEXT(Name, field)                               \
    void User::Name(const decltype(UserVo::field)& value) { \
        data->field = value;                                \
    }

// clang-format off
TEXT(Name, name)
TEXT(Avatar, avatar)
TEXT(AvatarFrame, avatarFrame)
SET_VALUE(SetUid, uid)
VALUE(InviteId, inviteId) SET_VALUE(SetInviteId, inviteId)
VALUE(NewVersion, newVersion) SET_VALUE(SetNewVersion, newVersion)
VALUE(PurchaseTimes, purchaseTimes)
VALUE(PurchaseAmount, totalPurchaseAmmount) SET_VALUE(SetPurchaseAmount, totalPurchaseAmmount)
VALUE(PurchaseCountNoSub, purchaseCountNoSub) SET_VALUE(SetPurchaseCountNoSub, purchaseCountNoSub)
VALUE(AdCount, adCount) SET_VALUE(SetAdCount, adCount)
VALUE(DrawCount, drawCount) SET_VALUE(SetDrawCount, drawCount)
VALUE(DayOfYear, dayOfYear)
VALUE(ContinuousLoginDay, continuousLoginDay)
VALUE(TotalLoginDay, totalLoginDay)
VALUE(LoginCount, loginCount)
VALUE(TodayLoginCount, todayLoginCount) SET_VALUE(SetTodayLoginCount, todayLoginCount)
TEXT(LoginDateKey, loginDateKey) SET_TEXT(SetLoginDateKey, loginDateKey)
VALUE(LoginAccumDay, loginAccumDay)
VALUE(BattleSpeed, battleSpeed) SET_VALUE(SetBattleSpeed, battleSpeed)
VALUE(SoundVolume, soundVolume) SET_VALUE(SetSoundVolume, soundVolume)
VALUE(MusicVolume, musicVolume) SET_VALUE(SetMusicVolume, musicVolume)
VALUE(GameTime, gameTime) SET_VALUE(SetGameTime, gameTime)
VALUE(KnifeGameTime, knifeGameTime) SET_VALUE(SetKnifeGameTime, knifeGameTime)
VALUE(RegisterDataTime, registerDataTime)
VALUE(LastSavedTime, lastSavedTime)
VALUE(LastLoginDateTime, lastSavedTime) SET_VALUE(SetLastLoginDateTime, lastSavedTime)
VALUE(EnterBackgroundTime, enterBackgroundTime) SET_VALUE(SetEnterBackgroundTime, enterBackgroundTime)
VALUE(LastSwapTime, lastSwapTime) SET_VALUE(SetLastSwapTime, lastSwapTime)
VALUE(PvpWorshipTime, pvpWorshipTime) SET_VALUE(SetPvpWorshipTime, pvpWorshipTime)
PART(SavedTeams, battleTeams)
PART(OwnedCardVos, ownedCardVos)
PART(OwnedSkins, ownedSkins)
PART(LinkVo, linkVo)
PART(CardCombinationVo, cardCombinationVo)
PART(CardResetTimeCounter, cardResetTimeCounter)
PART(islandVos, islandVos)
PART(MidasVo, midasVo)
PART(BagPropVos, bagPropVos)
PART(RecruitAccumVo, recruitAccumVo)
PART(BattleStageVo, battleStageVo)
PART(BattleIslandVo, battleIslandVo)
PART(PvPVo, newPvpVo)
PART(PvpTokenRewards, pvpTokenRewards)
PART(DungeonVo, dungeonVo)
PART(OccupyBattleVo, occupyBattleVo)
PART(FriendVo, friendVo)
PART(MailVo, mailVo)
PART(TradeVo, tradeVo)
PART(NewWorldVo, newWorldVo)
PART(SupriseRewardVo, supriseRewardVo)
PART(EventMgrVo, eventMgrVo)
PART(activityVos, activityVos)
PART(ActivityTreasureVo, activityTreasureVo)
PART(ActivityJigsawVo, activityJigsawVo)
PART(ActivityPrizeWheelVo, activityPrizeWheelVo)
PART(ActivityExchangeVo, activityExchangeVo)
PART(ActivitySevenLoginVo, activitySevenLoginVo)
PART(ActivityCardMasterVo, activityCardMasterVo)
PART(ActivityEndlessTreasureVo, activityEndlessTreasureVo)
PART(StageCompetitionVo, stageCompetitionVo)
PART(GrouthDiamonVo, grouthDiamonVo)
PART(ShopOv, shopOv)
PART(ShopDailyDiamondVo, shopDailyDiamondVo)
PART(SignInVo, signInVo)
PART(Vip, vip)
PART(SVip, sVip)
PART(FreeTrialVo, freeTrialVo)
PART(PackNewPlayerVo, packNewPlayerVo)
PART(PackDiyVo, packDiyVo)
PART(PackGrowUpVo, packGrowUpVo)
PART(PackLoginVo, packLoginVo)
PART(PackPeriodVo, packPeriodVo)
PART(PackDiamondVoucherVo, packDiamondVoucherVo)
PART(PackLimitTimeVos, packLimitTimeVos)
PART(AvatarVos, avatarVos)
PART(AvatarFrameVos, avatarFrameVos)
PART(ArtSetingVo, artSetingVo)
PART(RatingVo, ratingVo)
// clang-format on

#undef VALUE
#undef TEXT
#undef PART
#undef SET_VALUE
#undef SET_TEXT

                                                                                            std::vector<
                                                                                                std::shared_ptr<
                                                                                                    RecruitVo>>& User::
                                                                                                GetRecruitVos() {
    // This is the very list inside the part that ShopOv() returns, so a change through either is
    // seen through both. Adding or removing entries can invalidate iterators that others hold into
    // it.
    return data->shopOv.recruitVos;
}
