/*
 * Gives the activities' config rows their C++ shape and pairs each row type with a ConfigTable
 * keyed by the member named in its alias. The rows hold data and no logic. Many period rows name a
 * group, by which the reward, level or task rows that belong to them are matched. The same name
 * can have another type in another table, so check the declarations before comparing across
 * tables.
 */
#pragma once

#include "config/config_table.h"

/// A timed activity with lines of tasks.
struct ActivityCfg {
    RECORD(ActivityCfg);
    // The key is text, so ids match by exact spelling: "1" and "01" would be two rows.
    std::string FIELD(id);
    std::string FIELD(type);
    int FIELD(unlockStage);
    // Times are 64 bits wide here and in the other period rows; an int holds nothing above
    // 2,147,483,647, so do the arithmetic in int64_t.
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(durationDay);
    int FIELD(afterDay);
    std::string FIELD(group);
    int FIELD(maxStage);
    std::string FIELD(name);
    std::string FIELD(shopId);
    std::string FIELD(icon);
};
using ActivityCfgMgr = ConfigTable<&ActivityCfg::id>;

/// One step of such a line.
struct ActivityTaskCfg {
    RECORD(ActivityTaskCfg);
    int FIELD(id);
    std::string FIELD(group);
    int FIELD(order);
    int FIELD(unlockStage);
    int FIELD(task);
    std::string FIELD(task_param);
    int FIELD(task_reward);
    int FIELD(score);
};
using ActivityTaskCfgMgr = ConfigTable<&ActivityTaskCfg::id>;

/// A period of turning face-down cards.
struct ActivityCardMasterCfg {
    RECORD(ActivityCardMasterCfg);
    std::string FIELD(id);
    int FIELD(group);
    int FIELD(diamond1);
    int FIELD(diamond10);
    int FIELD(limit);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    // Stays one string: the record does not split it, so whoever reads it has to.
    std::string FIELD(cards);
};
using ActivityCardMasterCfgMgr = ConfigTable<&ActivityCardMasterCfg::id>;

/// One of those cards.
struct ActivityCardMasterRewardCfg {
    RECORD(ActivityCardMasterRewardCfg);
    std::string FIELD(id);
    int FIELD(group);
    // Floats hold few decimal fractions exactly: ten rates of 0.1f add up to slightly more than 1.
    // Draw against the real sum, not an assumed total.
    float FIELD(rate);
    // Three separate vectors whose entries pair up by index, as propId[1] with num[1] and
    // param[1]. The type does not force equal lengths, so bound the index by each list.
    std::vector<int> FIELD(propId);
    // Amounts are text and must be parsed before a comparison, since as strings "10" sorts before
    // "9".
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    int FIELD(index);
};
using ActivityCardMasterRewardCfgMgr = ConfigTable<&ActivityCardMasterRewardCfg::id>;

/// A period of the dungeon game.
struct ActivityDungeonCfg {
    RECORD(ActivityDungeonCfg);
    int FIELD(ID);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    // An int like ActivityDungeonStageCfg::group, whose rows it picks out.
    int FIELD(levelGroup);
};
using ActivityDungeonCfgMgr = ConfigTable<&ActivityDungeonCfg::ID>;

/// Something that stands on a dungeon wall.
struct ActivityDungeonActorCfg {
    RECORD(ActivityDungeonActorCfg);
    std::string FIELD(id);
    std::string FIELD(type);
    std::string FIELD(skeletonRes);
    std::string FIELD(imgIcon);
};
using ActivityDungeonActorCfgMgr = ConfigTable<&ActivityDungeonActorCfg::id>;

/// A dungeon level.
struct ActivityDungeonStageCfg {
    RECORD(ActivityDungeonStageCfg);
    std::string FIELD(id);
    // Group and level are plain members. With id as the key, finding level 3 of group 2 means
    // matching both on the rows.
    int FIELD(group);
    int FIELD(level);
    int FIELD(propId);
    int FIELD(num);
    int FIELD(propIdAdv);
    int FIELD(numAdv);
    bool FIELD(isDouble);
    int FIELD(playerScore);
    std::string FIELD(stageWalls);
};
using ActivityDungeonStageCfgMgr = ConfigTable<&ActivityDungeonStageCfg::id>;

/// A period of the endless treasure chain.
struct ActivityEndlessTreasureCfg {
    RECORD(ActivityEndlessTreasureCfg);
    int FIELD(ID);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(rewardGroup);
};
using ActivityEndlessTreasureCfgMgr = ConfigTable<&ActivityEndlessTreasureCfg::ID>;

/// One link of that chain.
struct ActivityEndlessTreasureRewardCfg {
    RECORD(ActivityEndlessTreasureRewardCfg);
    int FIELD(ID);
    int FIELD(group);
    int FIELD(posIndex);
    // A price such as 4.99 has no exact float form: 4.99f == 4.99 is false in C++. Compare with a
    // tolerance.
    float FIELD(price);
    std::string FIELD(storeId);
    std::string FIELD(collectType);
    int FIELD(rewardDiamon);
    int FIELD(rewardPropId);
    int FIELD(rewardNum);
};
using ActivityEndlessTreasureRewardCfgMgr = ConfigTable<&ActivityEndlessTreasureRewardCfg::ID>;

/// A period in which tasks earn tickets and tickets buy goods.
struct ActivityExchangeCfg {
    RECORD(ActivityExchangeCfg);
    std::string FIELD(id);
    int FIELD(unlockStage);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(durationDay);
    int FIELD(afterDay);
    std::string FIELD(group);
    int FIELD(maxStage);
    std::string FIELD(name);
    // Apart from this int, which is text in ActivityCfg, and the lack of a type, the members equal
    // those of ActivityCfg.
    int FIELD(shopId);
    std::string FIELD(icon);
};
using ActivityExchangeCfgMgr = ConfigTable<&ActivityExchangeCfg::id>;

/// One of those goods.
struct ActivityExchangeShopCfg {
    RECORD(ActivityExchangeShopCfg);
    int FIELD(ID);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    // An int, as ActivityExchangeCfg::shopId is, while that row's own group is text.
    int FIELD(group);
    int FIELD(price);
    int FIELD(limit);
};
using ActivityExchangeShopCfgMgr = ConfigTable<&ActivityExchangeShopCfg::ID>;

/// A period of the jigsaw.
struct ActivityJigsawCfg {
    RECORD(ActivityJigsawCfg);
    std::string FIELD(id);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    // Three separate text groups, of the same type as the group in the piece, milestone and task
    // rows, so one set can change without the others.
    std::string FIELD(dailyGroup);
    std::string FIELD(picGroup);
    std::string FIELD(milestoneGroup);
    std::string FIELD(title);
    std::string FIELD(desc);
    std::string FIELD(resStyle);
};
using ActivityJigsawCfgMgr = ConfigTable<&ActivityJigsawCfg::id>;

/// A jigsaw piece and its price.
struct ActivityJigsawPictureCfg {
    RECORD(ActivityJigsawPictureCfg);
    std::string FIELD(id);
    std::string FIELD(missionId);
    std::string FIELD(group);
    int FIELD(index);
    std::string FIELD(missionType);
    // Here the lists are what the piece costs; in ActivityJigsawTaskCfg the same names stand for
    // what is earned.
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using ActivityJigsawPictureCfgMgr = ConfigTable<&ActivityJigsawPictureCfg::id>;

/// A jigsaw milestone.
struct ActivityJigsawRewardCfg {
    RECORD(ActivityJigsawRewardCfg);
    std::string FIELD(id);
    std::string FIELD(missionId);
    std::string FIELD(group);
    int FIELD(index);
    std::string FIELD(missionType);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using ActivityJigsawRewardCfgMgr = ConfigTable<&ActivityJigsawRewardCfg::id>;

/// A task that earns jigsaw props.
struct ActivityJigsawTaskCfg {
    RECORD(ActivityJigsawTaskCfg);
    std::string FIELD(id);
    std::string FIELD(missionId);
    std::string FIELD(group);
    int FIELD(index);
    std::string FIELD(missionType);
    int FIELD(task0);
    std::string FIELD(task0_param);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using ActivityJigsawTaskCfgMgr = ConfigTable<&ActivityJigsawTaskCfg::id>;

/// A period of the conquest game.
struct ActivityOcupyStageCfg {
    RECORD(ActivityOcupyStageCfg);
    int FIELD(ID);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
};
using ActivityOcupyStageCfgMgr = ConfigTable<&ActivityOcupyStageCfg::ID>;

/// A period of the prize wheel.
struct ActivityPrizeWheelCfg {
    RECORD(ActivityPrizeWheelCfg);
    std::string FIELD(id);
    int FIELD(group);
    int FIELD(diamond1);
    int FIELD(diamond10);
    int FIELD(limit);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    std::string FIELD(cards);
};
using ActivityPrizeWheelCfgMgr = ConfigTable<&ActivityPrizeWheelCfg::id>;

/// One slot of the wheel.
struct ActivityPrizeWheelRewardCfg {
    RECORD(ActivityPrizeWheelRewardCfg);
    std::string FIELD(id);
    int FIELD(group);
    // Unlike a row of ActivityCardMasterRewardCfg, a slot has no index, so the row does not state
    // its place on the wheel.
    float FIELD(rate);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
};
using ActivityPrizeWheelRewardCfgMgr = ConfigTable<&ActivityPrizeWheelRewardCfg::id>;

/// A period in which the seven-day login can start.
struct ActivitySevenLoginCfg {
    RECORD(ActivitySevenLoginCfg);
    int FIELD(ID);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
};
using ActivitySevenLoginCfgMgr = ConfigTable<&ActivitySevenLoginCfg::ID>;

/// Its prices for one group of players.
struct ActivitySevenLoginGroupCfg {
    RECORD(ActivitySevenLoginGroupCfg);
    // Here group itself is the key, so a group has one price row; in the reward rows it is an
    // ordinary member that several days can share.
    int FIELD(group);
    std::string FIELD(productId);
    float FIELD(price);
    int FIELD(diamondCost);
};
using ActivitySevenLoginGroupCfgMgr = ConfigTable<&ActivitySevenLoginGroupCfg::group>;

/// One of its days.
struct ActivitySevenLoginRewardCfg {
    RECORD(ActivitySevenLoginRewardCfg);
    int FIELD(ID);
    int FIELD(day);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    // The Adv lists are a second set with lengths of their own; do not index them by the size of
    // the first.
    std::vector<int> FIELD(propIdAdv);
    std::vector<std::string> FIELD(numAdv);
    std::vector<int> FIELD(paramAdv);
    int FIELD(group);
};
using ActivitySevenLoginRewardCfgMgr = ConfigTable<&ActivitySevenLoginRewardCfg::ID>;

/// A computer rival in the stage race.
struct ActivityStageCompetitionInitCfg {
    RECORD(ActivityStageCompetitionInitCfg);
    int FIELD(ID);
    std::string FIELD(name);
    int FIELD(HeadIcon_1);
    int FIELD(HeadIcon_2);
    int FIELD(HeadIcon_3);
    int FIELD(Score);
    int FIELD(Stage);
    int FIELD(IQ);
};
using ActivityStageCompetitionInitCfgMgr = ConfigTable<&ActivityStageCompetitionInitCfg::ID>;

/// The race's prize for a range of ranks.
struct ActivityStageCompetitionRewardCfg {
    RECORD(ActivityStageCompetitionRewardCfg);
    int FIELD(ID);
    // A rank is found by testing it against the ranges, not by key: ID only numbers the row.
    int FIELD(rankMin);
    int FIELD(rankMax);
    int FIELD(propId);
    int FIELD(propNum);
    int FIELD(propParam);
};
using ActivityStageCompetitionRewardCfgMgr = ConfigTable<&ActivityStageCompetitionRewardCfg::ID>;

/// The rivals' pace at the stage that is the id.
struct ActivityStageCompetitionTimeCfg {
    RECORD(ActivityStageCompetitionTimeCfg);
    // No range here: stage 12 needs a row whose ID is 12.
    int FIELD(ID);
    float FIELD(QuestBaseTime);
};
using ActivityStageCompetitionTimeCfgMgr = ConfigTable<&ActivityStageCompetitionTimeCfg::ID>;

/// A period of the treasure pass.
struct ActivityTreasureCfg {
    RECORD(ActivityTreasureCfg);
    std::string FIELD(id);
    int64_t FIELD(startTime);
    int64_t FIELD(endTime);
    int FIELD(levelGroup);
    // Matched against ID / 100 of the task rows, while levelGroup is matched against the group of
    // the level rows.
    int FIELD(missionGroup);
    float FIELD(price);
    int FIELD(value);
    std::string FIELD(productId);
};
using ActivityTreasureCfgMgr = ConfigTable<&ActivityTreasureCfg::id>;

/// One level of the pass.
struct ActivityTreasureRewardCfg {
    RECORD(ActivityTreasureRewardCfg);
    std::string FIELD(id);
    int FIELD(group);
    int FIELD(level);
    int FIELD(exp);
    std::vector<int> FIELD(propId);
    std::vector<std::string> FIELD(num);
    std::vector<int> FIELD(param);
    std::vector<int> FIELD(propIdAdv);
    std::vector<std::string> FIELD(numAdv);
    std::vector<int> FIELD(paramAdv);
};
using ActivityTreasureRewardCfgMgr = ConfigTable<&ActivityTreasureRewardCfg::id>;

/// A task of the pass; id / 100 is its group.
struct ActivityTreasureTaskCfg {
    RECORD(ActivityTreasureTaskCfg);
    // The division drops the remainder: IDs 1200 to 1299 all give group 12, so a group has room
    // for 100 tasks, and moving a task to another group means renumbering it.
    int FIELD(ID);
    int FIELD(task0);
    std::string FIELD(task0_param);
    int FIELD(task0_exp);
    int FIELD(count);
    int FIELD(stage);
};
using ActivityTreasureTaskCfgMgr = ConfigTable<&ActivityTreasureTaskCfg::ID>;
