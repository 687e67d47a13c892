/*
 * Describes the rows of the event tables, each type bound by its key column to one shared
 * ConfigTable. Rows are looked up by key, which gives null for an unknown one, or walked in file
 * order through Dict. Nothing here checks one table against another, so code that follows a value
 * from row to row has to expect that no row matches. The one function joins a kind of event with
 * the id of an event to name a leaderboard.
 */
#pragma once

#include "config/config_table.h"

/// One scheduled run of an event.
struct EventCfg {
    RECORD(EventCfg);
    std::string FIELD(ID);
    std::string FIELD(type);
    // Both ends are 64-bit, since moments in time outgrow 32 bits in 2038.
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
};
using EventCfgMgr = ConfigTable<&EventCfg::ID>;

/// A kind of event.
struct EventTypesCfg {
    RECORD(EventTypesCfg);
    std::string FIELD(ID);
    std::string FIELD(type);
    std::vector<int> FIELD(cards);
    int FIELD(initCoin);
    int FIELD(costCoin);
    int FIELD(cardStar);
    int FIELD(cardMaxStar);
    int FIELD(islandId);
    std::string FIELD(cashMax);
    std::string FIELD(rumName);
    std::string FIELD(coinName);
    std::string FIELD(name);
    std::string FIELD(desc);
    std::string FIELD(eventIcon);
    std::string FIELD(music);
    std::string FIELD(milestone);
    std::string FIELD(advancedMilestone);
    // May be empty, which LeaderboardKey passes on as an empty key instead of building one from
    // the event id alone.
    std::string FIELD(leaderboard);
    int FIELD(noticeBefore);
    int FIELD(rewardAfter);
    int FIELD(guideCard);
    float FIELD(price);
    std::string FIELD(productId);
    int FIELD(value);
    std::vector<std::string> FIELD(mailTitles);
    std::vector<std::string> FIELD(mailContents);
    int FIELD(mailRewardType);
    int FIELD(mailRewardCount);
    int FIELD(seaIndex);
};
using EventTypesCfgMgr = ConfigTable<&EventTypesCfg::ID>;

/// The key of an event's leaderboard, under which the game sends its scores and the server keeps
/// them; empty for a kind of event without one.
inline std::string LeaderboardKey(const EventTypesCfg& type, const std::string& eventId) {
    // A leaderboard "top" and the event id "e7" give "top_e7". Changing the separator would part
    // the game from the scores kept under the old keys.
    return type.leaderboard.empty() ? "" : type.leaderboard + "_" + eventId;
}

/// An item of an event's shop.
struct EventCoinShopCfg {
    RECORD(EventCoinShopCfg);
    // This key is spelt in lower case, for which the table offers GetDataByid beside GetDataByID.
    std::string FIELD(id);
    std::string FIELD(eventTag);
    std::string FIELD(title);
    int FIELD(price);
    std::string FIELD(picRes);
    // This list and the two after it are separate, and nothing here makes them equally long, so
    // check each size before using one index for all three.
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    int FIELD(bgQuality);
};
using EventCoinShopCfgMgr = ConfigTable<&EventCoinShopCfg::id>;

/// A symbol of the slot machine.
struct EventGamblingCfg {
    RECORD(EventGamblingCfg);
    // An int, while the other event tables have text keys.
    int FIELD(ID);
    std::string FIELD(name);
    int FIELD(propType);
    int FIELD(weight);
    std::vector<int> FIELD(rewardCounts);
};
using EventGamblingCfgMgr = ConfigTable<&EventGamblingCfg::ID>;

/// The prize for a band of ranks.
struct EventLeaderboardRewardCfg {
    RECORD(EventLeaderboardRewardCfg);
    std::string FIELD(ID);
    // Not the key: GetDataBygroup compares with the key column, so the rows of a group are found
    // by walking Dict.
    std::string FIELD(group);
    std::string FIELD(eventTag);
    int FIELD(rank);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    std::string FIELD(rewardsTitle);
};
using EventLeaderboardRewardCfgMgr = ConfigTable<&EventLeaderboardRewardCfg::ID>;

/// A milestone of an event's coin track.
struct EventMileStoneCfg {
    RECORD(EventMileStoneCfg);
    std::string FIELD(ID);
    std::string FIELD(group);
    int FIELD(minStage);
    int FIELD(level);
    // Text, which has to be parsed before comparing amounts, as "10" sorts before "9".
    std::string FIELD(coin);
    int FIELD(rewardType);
    int FIELD(rewardCount);
};
using EventMileStoneCfgMgr = ConfigTable<&EventMileStoneCfg::ID>;

/// A pack sold during an event.
struct EventPackageCfg {
    RECORD(EventPackageCfg);
    std::string FIELD(ID);
    std::string FIELD(type);
    std::string FIELD(name);
    int FIELD(unlockBuidingIndex);
    int FIELD(timeLimit);
    int FIELD(offer);
    std::string FIELD(icon);
    float FIELD(price);
    std::string FIELD(productId);
    std::vector<int> FIELD(propId);
    // Text, unlike the int lists on either side.
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using EventPackageCfgMgr = ConfigTable<&EventPackageCfg::ID>;

/// An event boost that trick props upgrade.
struct EventTrickCfg {
    RECORD(EventTrickCfg);
    std::string FIELD(id);
    std::string FIELD(eventTag);
    std::string FIELD(icon);
    std::string FIELD(name);
    std::string FIELD(desc);
    std::string FIELD(itemDesc);
    int FIELD(weight);
    int FIELD(country);
    int FIELD(buildingId);
    int FIELD(managerType);
    int FIELD(produce);
    int FIELD(interval);
    int FIELD(cost);
    // No column states how many levels there are, so the sizes of these two lists are the only
    // bounds for a level.
    std::vector<float> FIELD(effectLevel);
    std::vector<int> FIELD(nextLevelExp);
};
using EventTrickCfgMgr = ConfigTable<&EventTrickCfg::id>;
