#include "modes/arena/pvp_mgr.h"

#include "base/clock.h"
#include "battle/battle_data.h"
#include "config/arena_tables.h"
#include "modes/arena/pvp_record_vo.h"
#include "net/client/server_api.h"
#include "support/game_test.h"

namespace {

struct Arena : GameTest {
    PvPMgr& Enter() {
        UserVo record;
        record.stage = ConstDefine::UnlockPvP;
        Boot(record);
        return *Game::pvpMgr;
    }
};

}  // namespace

TEST_F(Arena, ANewSeasonKeepsOnlyWhatWasBought) {
    PvPMgr& arena = Enter();
    ASSERT_TRUE(arena.IsActive());
    const int season = arena.SessionId();
    arena.ActiveToken();
    arena.SetLeftBuyedChallengeCount(2);
    arena.SetScore(1200);
    for (int i = 0; i < 9; ++i) arena.SubOneChallengeCount();
    EXPECT_EQ(arena.LeftBuyedChallengeCount(), 1);

    Away(arena.ActivityLeftTimeInSeconds());
    Play(0.1);
    EXPECT_NE(arena.SessionId(), season);
    EXPECT_EQ(arena.Score(), 0);
    EXPECT_FALSE(arena.IsTokenActive());
    EXPECT_EQ(arena.GetLeftChallengeCount(), 6);
}

TEST_F(Arena, AfterTheLastSeasonItStaysShut) {
    PvPMgr& arena = Enter();
    int starts = 0;
    arena.On(PvPMgr::Event::ActivityStarted, Owner::Process(), [&] { ++starts; });
    PvPSessionsCfgMgr::Instance().Clear();
    Away(arena.ActivityLeftTimeInSeconds());
    Play(1);
    EXPECT_FALSE(arena.IsActive());
    EXPECT_EQ(starts, 0);
}

TEST_F(Arena, PassLevelsAndMilestonesArePaidOnce) {
    PvPMgr& arena = Enter();
    arena.SetTokenScore(6);
    EXPECT_EQ(arena.GetTokenProgressScore(), 3);
    EXPECT_EQ(arena.GetTokenRewardState(2, true), RewardState::Locked);
    EXPECT_EQ(arena.GetTokenRewardState(3, false), RewardState::Locked);
    arena.MarkTokenRewardCollected(2, false);
    EXPECT_EQ(arena.GetTokenRewardState(2, false), RewardState::Collected);
    EXPECT_EQ(arena.GetTokenRewardState(1, false), RewardState::CanCollect);

    arena.SetScore(PvPScoreRewardCfgMgr::Instance().Dict().at(1).score);
    EXPECT_EQ(arena.GetScoreRewardsCanCollected().size(), 2u);
    EXPECT_TRUE(arena.GetScoreRewardsCanCollected().empty());
}

TEST_F(Arena, AnUploadedFightComesBackAsARecordToReplay) {
    options.offline = false;
    PvPMgr& arena = Enter();
    bool isEnrolled = false;
    Game::serverAPI->LoadArena(&arena, [&](ServerCode, int, int, int, int) { isEnrolled = true; });
    ASSERT_TRUE(PlayUntil([&] { return isEnrolled; }));

    arena.UploadBattleRecord({.playerId = -1, .areanScore = 1000}, false, 4242);
    EXPECT_FALSE(arena.IsDetermine());
    ASSERT_TRUE(PlayUntil([&] { return arena.IsPvpUploaded; }));
    EXPECT_LT(arena.GetLastBattleScoreChanged(), 0);

    std::vector<PvpRecordVo> records;
    Game::serverAPI->GetRecordList(
        &arena, [&](auto received) { records = received; }, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return !records.empty(); }));
    EXPECT_FALSE(records[0].isDenfend);
    EXPECT_EQ(records[0].ToBattleDate()->randSeed, 4242);
}
