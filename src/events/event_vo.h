#pragma once

#include "base/big_double.h"
#include "base/fields.h"
#include "cards/card_vo.h"
#include "islands/boost/boost_vo.h"
#include "islands/midas/midas_vo.h"
#include "rewards/bag/bag_prop_vo.h"
#include "rewards/recruit/recruit_vo.h"
#include "shell/serialization_dict.h"
#include "world/surprise/suprise_reward_vo.h"

/// An event's recruitment pools, by pool id.
struct EventShopVo {
    RECORD(EventShopVo);
    SerializationDict<int, std::shared_ptr<RecruitVo>> FIELD(recruitVoDicts);
};

/// How often one good of an event's coin shop has been bought.
struct EventCoinShopVo {
    RECORD(EventCoinShopVo);
    std::string FIELD(id, "0");
    int FIELD(totalNum);
    int FIELD(preDayNum);
    int64_t FIELD(refreshTime);
    int64_t FIELD(lastBuyTime);
};

/// One running event. It is a small game of its own, with its own purse, cards and bag.
struct EventVo {
    RECORD(EventVo);
    std::string FIELD(id);
    BigDouble FIELD(coin, 1);
    double FIELD(rum);
    bool FIELD(isInitTag);
    BigDouble FIELD(mileStoneCoin);  ///< All coins earned; spending does not lower it.
    bool FIELD(isBuyAdv);
    int FIELD(mailSendCount);
    int64_t FIELD(createTime);
    int FIELD(totalEntryNum);
    std::shared_ptr<BoostVo> FIELD(boostVo, std::make_shared<BoostVo>());
    EventShopVo FIELD(shopVo);
    std::vector<std::shared_ptr<CardVo>> FIELD(ownedCardVos);
    SupriseRewardVo FIELD(supriseRewardVo);
    std::vector<std::shared_ptr<BagPropVo>> FIELD(bagPropVos);
    std::shared_ptr<MidasVo> FIELD(midasVo, std::make_shared<MidasVo>());
    SerializationDict<std::string, int> FIELD(
        rewardClaimState);  ///< Milestone level, + "adv" when paid.
    SerializationDict<std::string, int> FIELD(packBuyState);
    SerializationDict<std::string, int> FIELD(packNewState);
    SerializationDict<std::string, int> FIELD(trickLevelDict);
    SerializationDict<std::string, int> FIELD(trickPropCountDict);
    SerializationDict<std::string, std::shared_ptr<EventCoinShopVo>> FIELD(coinShopDict);
};

/// Every event that has started and not yet ended, by id.
struct EventMgrVo {
    RECORD(EventMgrVo);
    SerializationDict<std::string, std::shared_ptr<EventVo>> FIELD(eventVoDict);
};
