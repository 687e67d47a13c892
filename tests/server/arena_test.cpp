#include "server_fixture.h"

namespace {

class Arena : public ServerFixture {
protected:
    static ArenaFightEnd::Down Fight(WirePlayer& attacker, int64_t enemy, const std::string& more) {
        return attacker.Call<ArenaFightEnd>(
            fmt::format("seasonId: 1 enemyPlayerId: {} {}", enemy, more));
    }

    WirePlayer ann = Join("ann");
    WirePlayer bob = Join("bob");
};

TEST_F(Arena, RobotFightsPayByTheGapAndStayWithinTheRobotsReach) {
    const struct {
        const char* fight;
        int change, score;
    } fights[] = {
        {"win: true score: 1000", 16, 1016},
        {"score: 1266", -6, 1010},
        {"win: true score: 0", 4, 1014},
        {"win: true score: 2000000000", 28, 1042},
        {"win: true isDetermine: true score: 900", 1, 1043},
        {"win: true isDetermine: true score: 5000", 1956, 2999},
        {"win: true score: 2999", 1, 2999},
    };
    for (const auto& [fight, change, score] : fights) {
        const ArenaFightEnd::Down result = Fight(ann, -1, fight);
        EXPECT_EQ(result.scorechange(), change) << fight;
        EXPECT_EQ(result.score(), score) << fight;
    }
    for (int i = 0; i < 20; ++i) Fight(ann, -1, "fightReport: 'recent'");
    const auto history = ann.Call<ArenaLoadFightHistory>().list();
    ASSERT_EQ(history.size(), 20);
    EXPECT_EQ(history.at(19).fightreport(), "recent");
}

TEST_F(Arena, OnlyThreePlacementWinsOverRobotsOfTheTablesLiftAPlayer) {
    const struct {
        int64_t enemy;
        const char* fight;
        int change, score;
    } fights[] = {
        {-1, "score: 1234", 25, 1025},  // no robot has that score
        {bob.id, "score: 2000", 15, 1040}, {-1, "score: 1500", 460, 1500},
        {-1, "score: 2000", 500, 2000},    {-1, "score: 900", 1, 2001},
        {-1, "score: 2000", 16, 2017},  // a fourth
    };
    bob.Call<ArenaLoad>();
    for (const auto& [enemy, fight, change, score] : fights) {
        const ArenaFightEnd::Down result =
            Fight(ann, enemy, fmt::format("win: true isDetermine: true {}", fight));
        EXPECT_EQ(result.scorechange(), change) << fight;
        EXPECT_EQ(result.score(), score) << fight;
    }
}

TEST_F(Arena, NoRequestSetsAScoreOrRankOrTouchesAnotherPlayersTeamOrHistory) {
    bob.Call<ProfileSet>("info {pvpDefenceCards: '[{\"id\":1}]'}");
    bob.Call<ArenaLoad>();
    ann.Call<ArenaLoad>();
    ann.Call<ProfileSet>(fmt::format(
        "info {{playerId: {} arenaScore: 2900 rank: 80 pvpDefenceCards: '[{{}}]'}}", bob.id));
    ann.Call<DataSet>(R"(data {key: "newPvpVo" value: '{"score":2900}'})");
    EXPECT_EQ(ann.Call<ArenaLoad>().score(), 1000);
    EXPECT_EQ(bob.Call<ProfileGet>(fmt::format("playerId: {} type: 0", bob.id))
                  .msgplayerprofiledetail()
                  .defencecards(),
              "[{\"id\":1}]");
    EXPECT_THAT(bob.Call<ArenaLoadFightHistory>().list(), IsEmpty());

    // A fight with a made-up score for the defender is scored by the stored ones.
    const ArenaFightEnd::Down won = Fight(ann, bob.id, "win: true isDetermine: true score: 2999");
    EXPECT_EQ(won.scorechange(), 16);
    EXPECT_EQ(bob.Call<ArenaLoadFightHistory>().list().at(0).score1(), 984);
    EXPECT_EQ(bob.Call<ArenaLoadRankList>("rankStart: 1 rankEnd: 5").myrank(), 2);
    // Revenge names a fight of someone else's: it stays theirs to avenge.
    WirePlayer cat = Join("cat");
    const std::string fightId = bob.Call<ArenaLoadFightHistory>().list().at(0).fightid();
    Fight(cat, ann.id, fmt::format("win: true fightId: '{}'", fightId));
    EXPECT_FALSE(bob.Call<ArenaLoadFightHistory>().list().at(0).revenge());
}

TEST_F(Arena, ADefenderLosesPointsAndKeepsTheFightUntilRevenged) {
    ann.Call<ArenaLoad>();
    bob.Call<ArenaLoad>();
    bob.Call<ProfileSet>("info {pvpDefenceCards: '[null,null]'}");
    EXPECT_THAT(ann.Call<ArenaRefreshEnemy>().enemy(), IsEmpty());
    bob.Call<ProfileSet>("info {pvpDefenceCards: '[{}]'}");
    EXPECT_EQ(ann.Call<ArenaRefreshEnemy>().enemy().at(0).defencecards(), "[{}]");

    Fight(ann, bob.id, "win: true score: 2500 fightReport: 'report'");
    const MsgFightInfoItem fight = bob.Call<ArenaLoadFightHistory>().list().at(0);
    EXPECT_EQ(fight.score(), 1016) << "a player's score is the stored one";
    EXPECT_EQ(fight.score1(), 984);
    EXPECT_EQ(fight.scorechange1(), -16);
    EXPECT_EQ(fight.fightreport(), "report");

    const std::string revenge = fmt::format("fightId: '{}'", fight.fightid());
    for (int i = 0; i < 21; ++i) Fight(ann, -1, revenge);
    EXPECT_FALSE(bob.Call<ArenaLoadFightHistory>().list().at(0).revenge());
    Fight(bob, ann.id, revenge);
    EXPECT_TRUE(bob.Call<ArenaLoadFightHistory>().list().at(1).revenge());
}

TEST_F(Arena, RanksByScoreThenIdAndNeedsNoEnrolmentToBeRead) {
    WirePlayer cat = Join("cat"), visitor = Join("visitor");
    bob.Call<ArenaLoad>();
    ann.Call<ArenaLoad>();
    Fight(cat, -1, "win: true");
    const auto all = visitor.Call<ArenaLoadRankList>("rankStart: 1 rankEnd: 20");
    EXPECT_THAT(IdsOf(all.list()), ElementsAre(cat.id, ann.id, bob.id));
    EXPECT_EQ(all.myrank(), -1);
    const auto second = bob.Call<ArenaLoadRankList>("rankStart: 2 rankEnd: 2");
    EXPECT_THAT(IdsOf(second.list()), ElementsAre(ann.id));
    EXPECT_EQ(second.myrank(), 3);
    EXPECT_THAT(bob.Call<ArenaLoadRankList>("rankStart: 21 rankEnd: 40").list(), IsEmpty());
    EXPECT_EQ(bob.code, OK);
}

TEST_F(Arena, ANewSeasonMailsTheResultOnceAtLoginAndResetsTheScore) {
    Fight(ann, -1, "win: true score: 1000");
    PlayOn(kSeasonLength, {&ann, &bob});
    Fight(ann, -1, "win: true");
    EXPECT_EQ(ann.code, TOURNAMENT_OVER);

    ann.LogIn();
    ann.LogIn();
    const auto mails = ann.Call<MailLoad>().mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].pms(), R"({"seasonId":"2"})");
    EXPECT_EQ(mails[1].pms(), R"({"score":"1016"})");
    const ArenaLoad::Down season = ann.Call<ArenaLoad>();
    EXPECT_EQ(season.score(), 1000);
    EXPECT_EQ(season.seasonid(), 2);
    EXPECT_EQ(season.endtime(), kStart + 2 * kSeasonLength);

    bob.LogIn();
    EXPECT_THAT(bob.Call<MailLoad>().mails(), IsEmpty()) << "he never entered";
    PlayOn(kSeasonLength, {&ann});
    EXPECT_EQ(ann.Try<ArenaLoad>(), TOURNAMENT_OVER);
}

class ArenaResidents : public ServerFixture {
protected:
    ArenaResidents() {
        for (double joinsAfter : {0.0, 0.4, 0.8})
            rules.residents.push_back({.name = "Gull",
                                       .cards = "[{}]",
                                       .arenaScore = 1000,
                                       .joinsAfter = joinsAfter,
                                       .lateCards = "[{},{}]"});
    }

    std::vector<std::pair<int, std::string>> Opponents(WirePlayer& player) {
        std::vector<std::pair<int, std::string>> met;
        const ArenaRefreshEnemy::Down down = player.Call<ArenaRefreshEnemy>();
        for (const auto& enemy : down.enemy())
            met.emplace_back(enemy.arenascore(), enemy.defencecards());
        std::ranges::sort(met);
        return met;
    }
};

TEST_F(ArenaResidents, ComeInOverTheSeasonAndStartHigherAndStrongerTheLaterTheyCome) {
    WirePlayer ann = Join("ann");
    EXPECT_THAT(Opponents(ann), ElementsAre(std::pair(1000, "[{}]")));
    PlayOn(kSeasonLength / 2, {&ann});
    EXPECT_THAT(Opponents(ann), ElementsAre(std::pair(1000, "[{}]"), std::pair(1150, "[{},{}]")));
    PlayOn(kSeasonLength / 2, {&ann});
    EXPECT_EQ(Opponents(ann).size(), 1u) << "a new season starts with the first comers again";
}

using EventBoards = Arena;

TEST_F(EventBoards, KeepEachPlayersLastScoreUnderEachKey) {
    ann.Call<ActivityRankUpdate>("type: 'race_1' score: 1e40");
    ann.Call<ActivityRankUpdate>("type: 'race_1' score: 1e30");
    bob.Call<ActivityRankUpdate>("type: 'race_1' score: 1e35");
    for (const char* score : {"nan", "inf"})
        EXPECT_EQ(ann.Try<ActivityRankUpdate>(fmt::format("type: 'race_1' score: {}", score)),
                  PARAMETER_ERROR);

    const auto board = ann.Call<ActivityRankList>("type: 'race_1' rankStart: 1 rankEnd: 20");
    EXPECT_THAT(IdsOf(board.list()), ElementsAre(bob.id, ann.id));
    EXPECT_EQ(board.myrank(), 2);
    EXPECT_EQ(board.myscore(), 1e30);
    EXPECT_EQ(ann.Call<ActivityRankList>("type: 'race_2' rankStart: 1 rankEnd: 2").myrank(), 0);
}

}  // namespace
