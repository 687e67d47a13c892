#include "app/game_managers.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace {

// Every manager of the game with the beats it takes, and the steps of the start-up, in the order
// of the list. A manager or a beat that is forgotten, or a start that moves, shows here: the
// start-up's order is the one the rules fix, and a manager that opens its feature keeps its line.
constexpr const char* kExpected[] = {
    "islandMgr start frame pause",
    "artSetingMgr start",
    "cardCombinationMgr start",
    "linkMgr start",
    "cardsMgr_ start",
    "skinMgr start",
    "avatarMgr start",
    "bagMgr start",
    "dungeonMgr start frame",
    "occupyBattleMgr start frame",
    "activityEndlessTreasureMgr start frame second",
    "grouthDiamonMgr start",
    "battleStage start frame",
    "battleIsland start frame",
    "pvpMgr start frame",
    "friendsMgr start",
    "mailMgr start frame",
    "midasMgr start second",
    "recruitMgr start second stageChange",
    "recruitAccumMgr start second stageChange",
    "dailyShopMgr start second stageChange",
    "activityTreasureMgr start second stageChange",
    "signInMgr start second",
    "- saving allowed",
    "tradeMgr start second stageChange",
    "supriseRewardMgr start second",
    "ratingMgr start",
    "activityJigsawMgr start second stageChange",
    "activityMgr start second stageChange",
    "activityStageCompetitionMgr start second stageChange",
    "- island built",
    "newWorldMgr start second stageChange",
    "vipMgr start second",
    "freeTrialMgr start second",
    "packNewPlayerMgr start stageChange",
    "packDiyMgr start second stageChange",
    "packGrowUpMgr start second stageChange",
    "packLoginMgr start second stageChange",
    "packPeriodMgr start second stageChange",
    "packDiamondMgr start second",
    "recruitMythMgr start stageChange",
    "activityPrizeWheelMgr start second stageChange",
    "activityExchangeMgr start second stageChange",
    "eventMgr start second stageChange pause",
    "activitySevenLoginMgr start second",
    "activityCardMasterMgr start second",
    "shopDailyDiamondMgr start second",
    "packLimitTimeMgr start stageChange",
    "- combinations counted",
    "serverAPI frame",
    "user second",
    "timerMgr",
    "boostMgr",
    "battleMgr",
    "battlePlayMgr frame",
    "aIWorldMgr frame",
    "rewardMgr",
    "buildingMgr",
    "shopMgr",
    "offlineRewardMgr",
    "buildingViewMgr frame",
};

TEST(GameManagers, ListEveryManagerWithItsStartAndBeatsInOrder) {
    const std::vector<std::string> expected(std::begin(kExpected), std::end(kExpected));
    EXPECT_EQ(GameManagers::Describe(), expected);
}

}  // namespace
