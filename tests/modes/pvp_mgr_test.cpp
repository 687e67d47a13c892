#include "modes/arena/pvp_mgr.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/files.h"
#include "battle/battle_data.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/arena_tables.h"
#include "config/card_tables.h"
#include "engine/text/text.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "modes/arena/pvp_record_vo.h"
#include "modes/arena/ui/pvp_rank_rock.h"
#include "net/client/server_api.h"
#include "net/proto/arena.pb.h"
#include "net/proto/envelope.h"
#include "support/game_test.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

namespace {

struct Arena : GameTest {
    PvPMgr& Enter() {
        UserVo record;
        record.stage = ConstDefine::UnlockPvP;
        Boot(record);
        return *Game::pvpMgr;
    }
};

PvPRobotsCfg Robot(int winScore, float power, int star = 5, std::vector<int> equips = {}) {
    return {.ID = winScore,
            .score = winScore,
            .level = 1,
            .star = star,
            .power = power,
            .winScore = winScore,
            .loasScore = winScore - 100,
            .equips2 = equips,
            .equips3 = equips,
            .equips1 = equips};
}

}  // namespace

TEST_F(Arena, PlacementMeetsOneRobotAsStrongAsTheCaptainsThatThePlayerHas) {
    PvPMgr& arena = Enter();
    Game::user->PvPVo().determineCount = 1;
    Game::cardsMgr()->AddCard(ConstDefine::MaxCardId, 1);
    CardList cards = Game::cardsMgr()->OwnedCards();
    ASSERT_LT(cards.size(), 5u) << "the player has fewer captains than a team";
    double power = 0;
    for (const auto& card : cards) power += card->GetPower();
    const double wanted = power / cards.size() * ConstDefine::PvpDetermineRobotArr[1];

    auto& robots = PvPRobotsCfgMgr::Instance();
    robots.Clear();
    for (const PvPRobotsCfg& row :
         {Robot(901, wanted * 0.99), Robot(902, wanted * 1.01), Robot(903, wanted * 2)})
        robots.Add(row);
    std::vector<PlayerProfileVo> opponents;
    arena.GetChallengeList([&](auto list) { opponents = list; }, nullptr);
    ASSERT_EQ(opponents.size(), 1u) << "at once, without asking the server";
    EXPECT_EQ(opponents[0].areanScore, 902);
    EXPECT_EQ(opponents[0].playerId, -1);
    EXPECT_EQ(opponents[0].playerAvatarPack.avatarId, 55);
    EXPECT_EQ(opponents[0].stage, 0);
    EXPECT_EQ(opponents[0].cards.size(), 5u);

    EXPECT_EQ(arena.GenerateEnermyByPower(wanted * 100).areanScore, 903) << "the strongest row";
    EXPECT_EQ(PvPMgr::GetLostScore(902), 802);
    EXPECT_EQ(PvPMgr::GetLostScore(555), 555);
}

TEST_F(Arena, RobotCaptainsAreSWithAtLeastFiveStarsAndGearOnlyFromAFullList) {
    PvPMgr& arena = Enter();
    const struct {
        int star;
        std::vector<int> equips;
        int wantedStar;
        bool isEquipped;
    } cases[] = {{3, {101, 102, 103, 104}, 5, true},
                 {7, {101, 102, 103}, 7, false},
                 {5, {101, 102, 103, 104, 201}, 5, false}};
    for (const auto& [star, equips, wantedStar, isEquipped] : cases) {
        const PlayerProfileVo robot =
            arena.GenerateEnemyByConfig(Robot(1000, 1, star, equips), false);
        ASSERT_EQ(robot.cards.size(), 5u);
        double power = 0;
        for (const auto& card : robot.cards) {
            EXPECT_EQ(CardCfgMgr::Instance().GetDataByID(card->id)->quality, 4);
            EXPECT_LE(card->id, ConstDefine::MaxCardId);
            EXPECT_EQ(card->star, wantedStar);
            EXPECT_EQ(card->weapon != nullptr && card->necklace != nullptr, isEquipped);
            if (isEquipped) {
                EXPECT_EQ(card->ring->param, 103);
            }
            power += Card(card, true).GetPower();
        }
        EXPECT_DOUBLE_EQ(robot.power, power);
    }
}

struct ArenaOnAServer : Arena {
    ArenaOnAServer() {
        options.offline = false;
        options.serverUrl = server.url;
    }
    TestServer server;
};

TEST_F(ArenaOnAServer, TwoPlayersOnTheServerAreToppedUpWithThreeRobotsBelowTheScore) {
    for (const char* name : {"ann", "bob"}) {
        WirePlayer player = server.Join(name);
        player.Call<message::ProfileSet>("info {pvpDefenceCards: '[{}]'}");
        player.Call<message::ArenaLoad>();
    }
    PvPMgr& arena = Enter();
    Game::user->PvPVo().determineCount = PvPMgr::DetermineCount;
    arena.SetScore(1000);
    std::vector<PlayerProfileVo> opponents;
    arena.GetChallengeList([&](auto list) { opponents = list; }, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return !opponents.empty(); }));

    std::vector<int> scores;
    std::vector<bool> isPlainRobot;
    for (const PlayerProfileVo& opponent : opponents) {
        scores.push_back(opponent.areanScore);
        isPlainRobot.push_back(opponent.playerId == -1);
    }
    // Robots aim 50 apart, each at the first row above its aim; the rows stand close together.
    using testing::AllOf, testing::Gt, testing::Lt;
    EXPECT_THAT(scores, testing::ElementsAre(AllOf(Gt(1000), Lt(1010)), 1000, 1000,
                                             AllOf(Gt(950), Lt(960)), AllOf(Gt(900), Lt(910))));
    EXPECT_THAT(isPlainRobot, testing::ElementsAre(false, false, false, true, true));
    EXPECT_LT(opponents[0].playerId, -121'100'000 + 1);
    EXPECT_THAT(opponents[0].name, testing::MatchesRegex("Hero_[0-9]{5}"));
    EXPECT_GT(opponents[1].playerId, 0);
}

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
    const int diamonds = Game::user->AdCounter();
    const RewardList paid = arena.CollectScoreRewards();
    ASSERT_EQ(paid.size(), 2u);
    ASSERT_EQ(paid[0].propType, PropType::Diamond);
    EXPECT_EQ(Game::user->AdCounter(), diamonds + paid[0].propNum);
    EXPECT_TRUE(arena.CollectScoreRewards().empty());
    EXPECT_EQ(Game::user->AdCounter(), diamonds + paid[0].propNum);
}

TEST_F(Arena, AMilestonesPayOutlastsAKillAndIsNotPaidAgain) {
    const auto expected = folder.Path() / "expected_diamonds";
    EarlierRun([&] {
        PvPMgr& arena = Enter();
        arena.SetScore(PvPScoreRewardCfgMgr::Instance().Dict().at(1).score);
        ASSERT_FALSE(arena.CollectScoreRewards().empty());
        WriteFileAtomically(expected, std::to_string(Game::user->AdCounter()));
        // Killed at once: no quit, and no save but the claim's own.
        KillNow();
    });
    Boot();
    EXPECT_EQ(std::to_string(Game::user->AdCounter()), ReadFile(expected).value_or(""));
    EXPECT_TRUE(Game::pvpMgr->CollectScoreRewards().empty());
}

TEST_F(Arena, AnUploadedFightComesBackAsARecordToReplay) {
    options.offline = false;
    PvPMgr& arena = Enter();
    bool isEnrolled = false;
    Game::serverAPI->LoadArena(
        &arena, [&](ServerCode, int, int, int, int64_t, ArenaCounts) { isEnrolled = true; });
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

// The server counts a fight as soon as it hears of it. A record that lost one, as an older
// version's did when killed during the playback, takes the server's counts at the next entry, and
// counts nothing twice.
TEST_F(Arena, AFightThatTheServerCountedButTheRecordLostIsCountedAtTheNextEntry) {
    options.offline = false;
    const auto enterArena = [] {
        bool isEntered = false;
        Game::pvpMgr->EnterArena([&] { isEntered = true; });
        ASSERT_TRUE(PlayUntil([&] { return isEntered; }));
    };
    EarlierRun([&] {
        PvPMgr& arena = Enter();
        enterArena();
        Game::user->Save();
        // A placement win sent behind the record's back, which keeps nothing of it.
        bool isCounted = false;
        Game::serverAPI->UploadBattleRecord(&arena, true, -1, arena.SessionId(), "", 1000, true,
                                            "{}", [&](int, int) { isCounted = true; });
        ASSERT_TRUE(PlayUntil([&] { return isCounted; }));
        KillNow();
    });
    Boot();
    PvPMgr& arena = *Game::pvpMgr;
    ASSERT_EQ(arena.GetLeftChallengeCount(), PvPVo::DailyFreeChallengeCount);
    for (int entry = 0; entry < 2; ++entry) {
        enterArena();
        EXPECT_EQ(arena.GetLeftChallengeCount(), PvPVo::DailyFreeChallengeCount - 1);
        EXPECT_EQ(arena.TokenScore(), 1);
        EXPECT_EQ(Game::user->PvPVo().determineCount, 1);
    }
}

// A broken server that counts the most fights, wins and placement wins that its numbers hold: the
// record takes no more of them than the rules allow, spends no challenge it has not got, and
// counts on from there without wrapping.
TEST_F(Arena, CountsAtTheirLimitFromTheServerTakeOnlyWhatTheRulesAllow) {
    TestServer server;
    const ScriptedServer relay([&](const httplib::Request& request, httplib::Response& response) {
        httplib::Client client(server.url);
        const bool isPost = request.method == "POST";
        const auto answer = isPost ? client.Post(request.path, request.body, "application/json")
                                   : client.Get(request.path);
        response.status = answer->status;
        response.body = answer->body;
        if (!isPost) return;
        const auto frame = RequestFrame::FromBase64(RequestVo::FromJson(request.body)->data);
        if (frame->method != "ArenaLoad") return;
        ResponseVo forged = ResponseVo::FromJson(answer->body).value();
        message::ArenaLoad::Down down;
        down.ParseFromString(forged.data);
        down.set_placementwins(INT32_MAX);
        down.set_fightstoday(INT32_MAX);
        down.set_winstoday(INT32_MAX);
        forged.data = down.SerializeAsString();
        response.body = forged.ToJson();
    });
    options.offline = false;
    options.serverUrl = relay.url;
    constexpr int kMostFights =
        PvPVo::DailyFreeChallengeCount + PvPMgr::DailyTokenChallengeCount +
        int{ConstDefine::PvpBuyCountCost.size()} * PvPMgr::ChallengesPerPurchase;
    const struct {
        const char* what;
        int fightsCounted, challengesBought;
        int fightsTaken, challengesLeft, tokenScore, fightsAfterAFight;
    } cases[] = {
        {"a record that counts its fights", 1, 0, 5, 0, 4, 6},
        {"one with bought challenges", 0, 5, 10, 0, 10, 11},
        // As they stand, up to the fights that a day's challenges allow.
        {"one from before the counts", -1, 0, kMostFights, PvPVo::DailyFreeChallengeCount, 0,
         kMostFights + 1},
        // Taken from a broken server by an older version: it stops there.
        {"one already at the limit", INT32_MAX, 0, INT32_MAX, 0, 0, INT32_MAX},
    };
    for (const auto& [what, fightsCounted, challengesBought, fightsTaken, challengesLeft,
                      tokenScore, fightsAfterAFight] : cases) {
        EarlierRun([&] {
            PvPMgr& arena = Enter();
            PvPVo& counts = Game::user->PvPVo();
            counts.todayFightCount = counts.todayWinCount = fightsCounted;
            counts.leftChallengeCount -= std::clamp(fightsCounted, 0, counts.leftChallengeCount);
            counts.leftBuyedChallengeCount = challengesBought;
            bool isEntered = false;
            arena.EnterArena([&] { isEntered = true; });
            ASSERT_TRUE(PlayUntil([&] { return isEntered; })) << what;
            EXPECT_EQ(counts.determineCount, PvPMgr::DetermineCount) << what;
            EXPECT_EQ(arena.GetLeftChallengeCount(), challengesLeft) << what;
            EXPECT_EQ(counts.todayFightCount, fightsTaken) << what;
            EXPECT_EQ(counts.todayWinCount, fightsTaken) << what;
            EXPECT_EQ(arena.TokenScore(), tokenScore) << what;

            arena.UploadBattleRecord(arena.GenerateEnermy(), true, 7);
            EXPECT_EQ(counts.todayFightCount, fightsAfterAFight) << what;
            EXPECT_EQ(counts.todayWinCount, fightsAfterAFight) << what;
            KillNow();
        });
    }
}

TEST_F(Arena, TheHallOfFameStandsWithItsLeaderAndItsLikeComesBackADayLater) {
    PvPMgr& arena = Enter();
    PvPRankRock* rock = PvPRankRock::Instance();
    ASSERT_NE(rock, nullptr) << "the arena's islands keep the statue a place";
    Node* statue = rock->GetNode()->Parent();
    rock->SetPvpRankListDatas({});
    EXPECT_FALSE(statue->IsActiveSelf()) << "nobody to honour";
    rock->SetPvpRankListDatas({{.rank = 1, .playerId = 7, .name = "Ann Lee"}});
    EXPECT_TRUE(statue->IsActiveSelf());
    EXPECT_EQ(statue->Find("textName")->Get<Text>()->GetText(), "Ann\u00A0Lee");

    const int diamonds = Game::user->AdCounter();
    ASSERT_TRUE(arena.Worship());
    EXPECT_FALSE(arena.Worship()) << "once a day";
    EXPECT_EQ(Game::user->AdCounter(), diamonds + PvPMgr::WorshipRewardDiamond);
    EXPECT_EQ(arena.WorshipLeftSeconds(), PvPMgr::WorshipWaitSeconds);
    Away(PvPMgr::WorshipWaitSeconds);
    EXPECT_FALSE(arena.CanWorship()) << "the wait ends strictly after its time";
    Away(1);
    EXPECT_TRUE(arena.CanWorship());
}

TEST_F(Arena, AWinPaysFourHundredSecondsOfTheIslandsCoinsOrAThousandWithoutThem) {
    PvPMgr& arena = Enter();
    const auto prize = [&] { return arena.GetBattleData({})->rewards.at(0).propNum; };
    ASSERT_EQ(Game::buildingMgr->PerSecondCoins(), 0) << "nothing earns yet";
    EXPECT_EQ(prize(), 1000);
    Game::buildingMgr->Buildings().front()->TakeOver();
    Game::buildingMgr->UpdatePerSecondCoins();
    const double income = Game::buildingMgr->PerSecondCoins().ToDouble();
    ASSERT_GT(income, 0);
    EXPECT_DOUBLE_EQ(prize(), income * ConstDefine::PvpCurrentCoinRewardTime);
}
