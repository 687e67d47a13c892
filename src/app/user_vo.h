#pragma once

#include "activities/beginner/activity_vo.h"
#include "activities/card_master/activity_card_master_vo.h"
#include "activities/endless_treasure/activity_endless_treasure_vo.h"
#include "activities/exchange/activity_exchange_vo.h"
#include "activities/growth_fund/grouth_diamon_vo.h"
#include "activities/jigsaw/activity_jigsaw_vo.h"
#include "activities/prize_wheel/activity_prize_wheel_vo.h"
#include "activities/seven_login/activity_seven_login_vo.h"
#include "activities/stage_competition/stage_competition_vo.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "base/big_double.h"
#include "base/fields.h"
#include "battle/ladder/battle_stage_vo.h"
#include "battle/team_vo.h"
#include "cards/card_vo.h"
#include "cards/link/link_vo.h"
#include "events/event_vo.h"
#include "islands/island_vo.h"
#include "islands/midas/midas_vo.h"
#include "modes/arena/pvp_vo.h"
#include "modes/conquest/occupy_battle_vo.h"
#include "modes/dungeon/dungeon_vo.h"
#include "modes/island_battle/battle_island_vo.h"
#include "net/friends/friend_vo.h"
#include "net/mail/mail_vo.h"
#include "profile/art/art_seting_vo.h"
#include "profile/avatar/avatar_vo.h"
#include "profile/rating/rating_vo.h"
#include "rewards/bag/bag_prop_vo.h"
#include "rewards/recruit/recruit_accum_vo.h"
#include "shell/const_define.h"
#include "shell/serialization_dict.h"
#include "shell/time_counter_vo.h"
#include "shell/tools.h"
#include "shop/daily/shop_daily_diamond_vo.h"
#include "shop/packs/pack_vo.h"
#include "shop/shop_ov.h"
#include "shop/sign_in/sign_in_vo.h"
#include "shop/vip/free_trial_vo.h"
#include "shop/vip/vip_vo.h"
#include "shop/voucher/pack_diamond_voucher_vo.h"
#include "world/new_world/new_world_vo.h"
#include "world/surprise/suprise_reward_vo.h"
#include "world/trade/trade_vo.h"

/// Everything that is saved of a player. The names and their order are the save format, on the
/// device and on the server: add fields at the end, and never rename one.
/// A record written as JSON, with where each field's own JSON lies in the text. A save and a sync
/// in the same moment then write the record once between them.
struct WrittenRecord {
    std::string_view FieldJson(size_t field) const {
        return std::string_view(text).substr(fields[field].first, fields[field].second);
    }

    std::string text;
    /// Where in `text` and how long, in the order of the fields.
    std::vector<std::pair<size_t, size_t>> fields;
};

struct UserVo {
    RECORD(UserVo);
    int FIELD(newVersion, ConstDefine::CodeVersion);  ///< The newest code that has seen it.
    float FIELD(soundVolume, 1);
    float FIELD(musicVolume, 1);
    std::string FIELD(name, "001");
    std::string FIELD(avatar, "1");
    std::string FIELD(avatarFrame, "1");
    std::string FIELD(userId);  ///< Empty until a player has claimed the record.
    int64_t FIELD(inviteId);
    int64_t FIELD(uid);  ///< The server's number for the player; 0 until known.
    int FIELD(dayOfYear);
    int FIELD(continuousLoginDay);
    int FIELD(totalLoginDay);
    int FIELD(purchaseCountNoSub);
    float FIELD(totalPurchaseAmmount);
    double FIELD(gameTime);
    double FIELD(knifeGameTime);
    int FIELD(drawCount);
    int FIELD(loginCount);
    int FIELD(adCount);
    int FIELD(todayLoginCount);
    int64_t FIELD(registerDataTime, Tools::GetSystemTimeInSeconds());
    int64_t FIELD(lastLoginDateTime, Tools::GetSystemTimeInSeconds());
    int64_t FIELD(lastSavedTime, Tools::GetSystemTimeInSeconds());
    int64_t FIELD(enterBackgroundTime);
    BigDouble FIELD(coin, ConstDefine::InitCoin);
    double FIELD(rum);
    int FIELD(diamond);
    DungeonVo FIELD(dungeonVo);
    OccupyBattleVo FIELD(occupyBattleVo);
    PvPVo FIELD(newPvpVo);
    FriendVo FIELD(friendVo);
    std::vector<std::shared_ptr<PvPTokenRewardVo>> FIELD(pvpTokenRewards);
    MailVo FIELD(mailVo);
    ActivityEndlessTreasureVo FIELD(activityEndlessTreasureVo);
    GrouthDiamonVo FIELD(grouthDiamonVo);
    int FIELD(stage, 1);
    int FIELD(loginAccumDay);
    std::string FIELD(loginDateKey);
    std::shared_ptr<MidasVo> FIELD(midasVo, std::make_shared<MidasVo>());
    SignInVo FIELD(signInVo);
    BattleStageVo FIELD(battleStageVo);
    BattleIslandVo FIELD(battleIslandVo);
    SerializationDict<int, int> FIELD(cardCombinationVo);  ///< Combination id to level.
    int FIELD(battleSpeed, 1);
    std::vector<int> FIELD(battleTeam, EmptyTeam());
    std::vector<std::shared_ptr<TeamVo>> FIELD(battleTeams);
    std::vector<std::shared_ptr<CardVo>> FIELD(ownedCardVos);
    std::vector<int> FIELD(ownedSkins);
    LinkVo FIELD(linkVo);
    int64_t FIELD(lastSwapTime);
    DailyTimeCounterVo FIELD(cardResetTimeCounter);
    std::vector<std::shared_ptr<BagPropVo>> FIELD(bagPropVos);
    SerializationDict<int, std::shared_ptr<IslandVo>> FIELD(islandVos);  ///< By stage.
    ShopOv FIELD(shopOv);
    TradeVo FIELD(tradeVo);
    NewWorldVo FIELD(newWorldVo);
    SupriseRewardVo FIELD(supriseRewardVo);
    SerializationDict<std::string, int> FIELD(recordAccum);
    SerializationDict<std::string, std::shared_ptr<ActivityVo>> FIELD(activityVos);
    ActivityTreasureVo FIELD(activityTreasureVo);
    VipVo FIELD(vip);
    VipVo FIELD(sVip);
    SerializationDict<std::string, int> FIELD(recordStatus);
    RecruitAccumVo FIELD(recruitAccumVo);
    RatingVo FIELD(ratingVo);
    FreeTrialVo FIELD(freeTrialVo);
    ActivityJigsawVo FIELD(activityJigsawVo);
    PackNewPlayerVo FIELD(packNewPlayerVo);
    int FIELD(purchaseTimes);
    PackDiyVo FIELD(packDiyVo);
    PackGrowUpVo FIELD(packGrowUpVo);
    PackLoginVo FIELD(packLoginVo);
    PackPeriodVo FIELD(packPeriodVo);
    PackDiamondVoucherVo FIELD(packDiamondVoucherVo);
    ActivityPrizeWheelVo FIELD(activityPrizeWheelVo);
    ActivityExchangeVo FIELD(activityExchangeVo);
    StageCompetitionVo FIELD(stageCompetitionVo);
    SerializationDict<std::string, AvatarVo> FIELD(avatarVos);
    SerializationDict<std::string, AvatarVo> FIELD(avatarFrameVos);
    ArtSetingVo FIELD(artSetingVo);
    EventMgrVo FIELD(eventMgrVo);
    ActivitySevenLoginVo FIELD(activitySevenLoginVo);
    ActivityCardMasterVo FIELD(activityCardMasterVo);
    ShopDailyDiamondVo FIELD(shopDailyDiamondVo);
    SerializationDict<std::string, std::shared_ptr<PackLimitTimeVo>> FIELD(packLimitTimeVos);
    int64_t FIELD(pvpWorshipTime);
    /// The latest moment of a distant server's time at which this game saved the record. No later
    /// answer of that server takes the rules' time back before it, so no day comes round twice.
    int64_t FIELD(latestServerTime);

    /// The whole record as JSON, as the device keeps it. It holds the login: never log it.
    std::string ToText() const;
    static std::optional<UserVo> FromText(std::string_view json);

    /// `ToText`, and where each field lies in it.
    WrittenRecord Write() const;

    /// The record as the server keeps it: scalars as plain text, the rest as compressed JSON.
    OrderedMap<std::string, std::string> ToKeyValues() const;
    /// The same, from what `Write` gave for this record as it is.
    OrderedMap<std::string, std::string> ToKeyValues(const WrittenRecord& written) const;
    /// A field that is missing from the map, or cannot be read, keeps its default.
    /// False when there was one that could not be read.
    /// A balance that no play reaches (below nothing, or no number) counts as unreadable.
    bool FromKeyValues(const OrderedMap<std::string, std::string>& keyValues);
    bool HasImpossibleBalance() const;
    static std::vector<std::string> GetAllKeys();
};
