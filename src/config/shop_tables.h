#pragma once

#include "config/config_table.h"

/// A possible offer of the daily shop. Row 1 also says when the shop opens.
struct DailyShopCfg {
    RECORD(DailyShopCfg);
    int FIELD(ID);
    int FIELD(minStage);
    int FIELD(maxStage);
    int FIELD(group);  // the shelf: one row is drawn for each
    int FIELD(price);
    int FIELD(weight);
    int FIELD(discountPrice);  // the crossed-out price
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using DailyShopCfgMgr = ConfigTable<&DailyShopCfg::ID>;

/// A sign-in calendar.
struct SignInCfg {
    RECORD(SignInCfg);
    int FIELD(ID);
    bool FIELD(callBack);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(rewardGroup);
};
using SignInCfgMgr = ConfigTable<&SignInCfg::ID>;

/// One day of a calendar; days follow the order of the rows.
struct SignInRewardCfg {
    RECORD(SignInRewardCfg);
    int FIELD(ID);
    int FIELD(group);
    int FIELD(index);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using SignInRewardCfgMgr = ConfigTable<&SignInRewardCfg::ID>;

/// A campaign during which diamond packs pay more.
struct PackDiamondVoucherCfg {
    RECORD(PackDiamondVoucherCfg);
    std::string FIELD(id);
    float FIELD(diamondOffer);
    int FIELD(startStage);
    int FIELD(endStage);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(overSec);
};
using PackDiamondVoucherCfgMgr = ConfigTable<&PackDiamondVoucherCfg::id>;

/// A pack whose contents the player chooses.
struct PackDiyCfg {
    RECORD(PackDiyCfg);
    std::string FIELD(id);
    float FIELD(price);
    int FIELD(rewardFixed);
    std::string FIELD(rewardFixedIcon);
    std::string FIELD(productID);
    int FIELD(startStage);
    int FIELD(endStage);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    std::vector<int> FIELD(rewardInfo);
    int FIELD(limitCount);
};
using PackDiyCfgMgr = ConfigTable<&PackDiyCfg::id>;

/// The two options of one slot of such a pack.
struct PackDiyRewardCfg {
    RECORD(PackDiyRewardCfg);
    std::string FIELD(id);
    int FIELD(resType);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    std::vector<int> FIELD(propId1);
    std::vector<std::string> FIELD(num1);
    std::vector<int> FIELD(param1);
};
using PackDiyRewardCfgMgr = ConfigTable<&PackDiyRewardCfg::id>;

/// A set of packs for one chosen captain.
struct PackGrowUpCfg {
    RECORD(PackGrowUpCfg);
    std::string FIELD(id);
    std::vector<int> FIELD(packIds);
    int FIELD(startStage);
    int FIELD(endStage);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
};
using PackGrowUpCfgMgr = ConfigTable<&PackGrowUpCfg::id>;

/// One pack of that set.
struct PackGrowUpPackCfg {
    RECORD(PackGrowUpPackCfg);
    std::string FIELD(id);
    int FIELD(rewardGroup);
    int FIELD(stage);
    int FIELD(limitCount);
    float FIELD(price);
    std::string FIELD(productID);
};
using PackGrowUpPackCfgMgr = ConfigTable<&PackGrowUpPackCfg::id>;

/// That pack's contents for a country and manager type.
struct PackGrowUpRewardCfg {
    RECORD(PackGrowUpRewardCfg);
    std::string FIELD(id);
    int FIELD(packId);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    int FIELD(contry);
    int FIELD(type);
};
using PackGrowUpRewardCfgMgr = ConfigTable<&PackGrowUpRewardCfg::id>;

/// A pack offered for a short time within a range of stages.
struct PackLimitTimeCfg {
    RECORD(PackLimitTimeCfg);
    std::string FIELD(id);
    float FIELD(price);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    int FIELD(value);
    std::string FIELD(productId);
    std::string FIELD(name);
    int FIELD(startStage);
    int FIELD(endStage);
    int FIELD(refreshTime);
    int FIELD(limit);
};
using PackLimitTimeCfgMgr = ConfigTable<&PackLimitTimeCfg::id>;

/// A pack that pays on purchase and again on later days.
struct PackLoginCfg {
    RECORD(PackLoginCfg);
    std::string FIELD(id);
    float FIELD(price);
    std::string FIELD(productId);
    int FIELD(startStage);
    int FIELD(endStage);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    std::vector<int> FIELD(propId1);
    std::vector<std::string> FIELD(num1);
    std::vector<int> FIELD(param1);
    std::vector<int> FIELD(propId2);
    std::vector<std::string> FIELD(num2);
    std::vector<int> FIELD(param2);
    int FIELD(dailyReqDaily);
    int FIELD(dailyReqAccum);
};
using PackLoginCfgMgr = ConfigTable<&PackLoginCfg::id>;

/// A pack sold once to a new player.
struct PackNewPlayerCfg {
    RECORD(PackNewPlayerCfg);
    std::string FIELD(id);
    float FIELD(price);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    int FIELD(group);
    int FIELD(unlockStage);
    int FIELD(value);
    std::string FIELD(productId);
    std::string FIELD(res);
    std::string FIELD(name);
};
using PackNewPlayerCfgMgr = ConfigTable<&PackNewPlayerCfg::id>;

/// A daily, weekly or monthly pack.
struct PackPeriodCfg {
    RECORD(PackPeriodCfg);
    std::string FIELD(id);
    int FIELD(group);
    int FIELD(ecpmHigh);
    std::string FIELD(name);
    std::string FIELD(productId);
    float FIELD(price);
    int FIELD(startStreet);
    int FIELD(endStreet);
    int FIELD(refreshTime);
    int FIELD(value);
    int FIELD(time);
    std::string FIELD(icon);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using PackPeriodCfgMgr = ConfigTable<&PackPeriodCfg::id>;
