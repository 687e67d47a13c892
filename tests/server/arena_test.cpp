#include "server_fixture.h"

namespace {

class Arena : public ServerFixture {
protected:
    /// A fight as the game reports it, a few seconds after the one before, as fights are played.
    static ArenaFightEnd::Down Fight(WirePlayer& attacker, int64_t enemy, const std::string& more) {
        Clock::Advance(kFightSeconds);
        return attacker.Call<ArenaFightEnd>(
            fmt::format("seasonId: 1 enemyPlayerId: {} {}", enemy, more));
    }
    /// The same against someone of a list of opponents asked for just before.
    static ArenaFightEnd::Down FightFromList(WirePlayer& attacker, int64_t enemy,
                                             const std::string& more) {
        attacker.Call<ArenaRefreshEnemy>();
        return Fight(attacker, enemy, more);
    }
    static constexpr int64_t kFightSeconds = 3;

    /// A player with a defence team, whom others may be offered.
    WirePlayer Defender(const std::string& identifier) {
        WirePlayer player = Join(identifier);
        player.Call<ProfileSet>("info {pvpDefenceCards: '[{}]'}");
        player.Call<ArenaLoad>();
        return player;
    }

    WirePlayer ann = Join("ann");
    WirePlayer bob = Join("bob");
};

TEST_F(Arena, ARobotOfAListHasTheScoreThatTheServerGaveItWhateverTheGameStates) {
    EXPECT_EQ(Fight(ann, -1, "").score(), 984) << "a loss ends the placement";
    // Alone at 984, ann is offered robots for 984, 934, 884, 834 and 784: the tables' robots
    // above them are 1020, 1020, 900, 900 and 900.
    ann.Call<ArenaRefreshEnemy>();
    const struct {
        const char* fight;
        int change, score;
    } fights[] = {
        {"win: true score: 2000000000", 17, 1001},  // the nearest is 1020
        {"win: true score: 0", 12, 1013},           // 900
        {"score: 900", -20, 993},
        {"win: true score: 1020", 17, 1010},
        {"win: true score: 99999", 12, 1022},  // the last one left is 900
    };
    for (const auto& [fight, change, score] : fights) {
        const ArenaFightEnd::Down result = Fight(ann, -1, fight);
        EXPECT_EQ(result.scorechange(), change) << fight;
        EXPECT_EQ(result.score(), score) << fight;
    }
    EXPECT_EQ(Fight(ann, -1, "win: true score: 1020").ByteSizeLong(), 0u);
    EXPECT_EQ(ann.code, OPERATE_FAIL) << "each robot of the list is fought once";

    // A list stays current for an hour, and only until the next.
    ann.Call<ArenaRefreshEnemy>();
    Clock::Advance(Clock::kHour - 1 - kFightSeconds);
    Fight(ann, -1, "win: true");
    EXPECT_EQ(ann.code, OK) << "a second before the hour is over";
    ann.Call<ArenaRefreshEnemy>();
    Clock::Advance(Clock::kHour - kFightSeconds);
    EXPECT_EQ(Fight(ann, -1, "win: true").ByteSizeLong(), 0u);
    EXPECT_EQ(ann.code, OPERATE_FAIL);
}

TEST_F(Arena, FightsComeNoFasterThanTheyArePlayed) {
    const std::string win = "win: true score: 1020";
    ann.Call<ArenaRefreshEnemy>();
    bob.Call<ArenaRefreshEnemy>();
    EXPECT_EQ(Fight(ann, -1, win).score(), 1016);
    EXPECT_EQ(bob.Try<ArenaFightEnd>("seasonId: 1 enemyPlayerId: -1 " + win), OK)
        << "each player has a pace of their own";
    Clock::Advance(kFightSeconds - 1);
    EXPECT_EQ(ann.Try<ArenaFightEnd>("seasonId: 1 enemyPlayerId: -1 " + win), OPERATE_FAIL);
    EXPECT_EQ(ann.Call<ArenaLoad>().score(), 1016);
    EXPECT_EQ(Fight(ann, -1, win).score(), 1032);
}

TEST_F(Arena, APlacementLastsThreeWinsWhateverTheyStateAndOnlyRobotsOfTheTablesLiftAPlayer) {
    const struct {
        int64_t enemy;
        const char* fight;
        ServerCode code;
        int change, score;
    } fights[] = {
        // No robot of the tables has that score: it is the robot of the player's own, and the
        // win is one of the placement's three all the same.
        {-1, "score: 99999", OK, 16, 1016},
        {bob.id, "score: 2000", OPERATE_FAIL},  // bob was never offered
        {-1, "score: 1500", OK, 484, 1500},
        {-1, "score: 900", OK, 1, 1501},
        {-1, "score: 2000", OPERATE_FAIL},  // a fourth is an ordinary fight, off no list
    };
    bob.Call<ArenaLoad>();
    for (const auto& [enemy, fight, code, change, score] : fights) {
        const ArenaFightEnd::Down result =
            Fight(ann, enemy, fmt::format("win: true isDetermine: true {}", fight));
        EXPECT_EQ(ann.code, code) << fight;
        EXPECT_EQ(result.scorechange(), change) << fight;
        EXPECT_EQ(result.score(), score) << fight;
    }

    // A loss ends the placement. The game ends it before it reports the fight, as an ordinary one.
    EXPECT_EQ(Fight(bob, -1, "score: 1400").scorechange(), -16);
    Fight(bob, -1, "win: true isDetermine: true score: 1500");
    EXPECT_EQ(bob.code, OPERATE_FAIL);

    // However often a fight states a score that no robot has, the placement ends after three.
    WirePlayer cat = Join("cat");
    for (int i = 0; i < 3; ++i) {
        Fight(cat, -1, "win: true isDetermine: true score: 99999");
        EXPECT_EQ(cat.code, OK) << i;
    }
    Fight(cat, -1, "win: true isDetermine: true score: 99999");
    EXPECT_EQ(cat.code, OPERATE_FAIL);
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
    const ArenaFightEnd::Down won =
        FightFromList(ann, bob.id, "win: true isDetermine: true score: 2999");
    EXPECT_EQ(won.scorechange(), 16);
    EXPECT_EQ(bob.Call<ArenaLoadFightHistory>().list().at(0).score1(), 984);
    EXPECT_EQ(bob.Call<ArenaLoadRankList>("rankStart: 1 rankEnd: 5").myrank(), 2);
}

TEST_F(Arena, APlayerIsFoughtOnceForEachTimeThatTheyAreOffered) {
    WirePlayer cat = Defender("cat");
    bob.Call<ProfileSet>("info {pvpDefenceCards: '[{}]'}");
    ann.Call<ArenaLoad>();
    // Cat and robots are offered to bob, never to her.
    bob.Call<ArenaRefreshEnemy>();
    for (const int64_t enemy : {cat.id, int64_t{-1}}) {
        Fight(ann, enemy, "win: true");
        EXPECT_EQ(ann.code, OPERATE_FAIL) << enemy;
    }
    EXPECT_EQ(Fight(bob, cat.id, "win: true").scorechange(), 16);
    EXPECT_EQ(Fight(bob, cat.id, "win: true").ByteSizeLong(), 0u);
    EXPECT_EQ(bob.code, OPERATE_FAIL) << "the list was used up";

    // A new list offers cat again, but only in its own season.
    EXPECT_EQ(FightFromList(bob, cat.id, "win: true").scorechange(), 15);
    PlayOn(kStart + kSeasonLength - Clock::kMinute - Clock::NowSeconds(), {&bob, &cat});
    bob.Call<ArenaRefreshEnemy>();
    Clock::Advance(Clock::kMinute);
    EXPECT_EQ(
        bob.Try<ArenaFightEnd>(fmt::format("seasonId: 2 enemyPlayerId: {} win: true", cat.id)),
        OPERATE_FAIL);
}

TEST_F(Arena, FiveWinsADayFromListsCountOverEachPlayerForEachAttacker) {
    WirePlayer cat = Defender("cat"), dan = Defender("dan");
    bob.Call<ArenaLoad>();
    const auto offers = [](WirePlayer& attacker, const WirePlayer& victim) {
        return std::ranges::count(IdsOf(attacker.Call<ArenaRefreshEnemy>().enemy()), victim.id) > 0;
    };
    const std::pair<WirePlayer*, WirePlayer*> pairs[] = {
        {&ann, &cat}, {&ann, &dan}, {&bob, &cat}, {&bob, &dan}};
    // Each attacker beats each victim in turn, so that every win comes between wins over the other
    // victim and wins by the other attacker.
    const auto fightsOfTheDay = [&](int day) {
        for (int round = 0; round < 5; ++round)
            for (const auto& [attacker, victim] : pairs) {
                ASSERT_TRUE(offers(*attacker, *victim))
                    << attacker->identifier << " " << victim->identifier << " day " << day
                    << " round " << round;
                Fight(*attacker, victim->id, "win: true");
                ASSERT_EQ(attacker->code, OK);
            }
        for (const auto& [attacker, victim] : pairs) {
            EXPECT_FALSE(offers(*attacker, *victim))
                << attacker->identifier << " has beaten " << victim->identifier
                << " five times on day " << day;
            Fight(*attacker, victim->id, "win: true");
            EXPECT_EQ(attacker->code, OPERATE_FAIL);
        }
    };
    // The day's fights end just before midnight, UTC.
    PlayOn(Clock::kDay - 10 * Clock::kMinute, {&ann, &bob, &cat, &dan});
    // A loss is no win.
    ASSERT_TRUE(offers(ann, cat));
    Fight(ann, cat.id, "");
    fightsOfTheDay(1);

    // Revenge is no win from a list: cat beats ann twice, and ann avenges one of them though she
    // has beaten cat five times today, and the other tomorrow before her five.
    ann.Call<ProfileSet>("info {pvpDefenceCards: '[{}]'}");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(offers(cat, ann));
        Fight(cat, ann.id, "win: true");
        ASSERT_EQ(cat.code, OK);
    }
    const auto avenge = [&] {
        const ArenaLoadFightHistory::Down history = ann.Call<ArenaLoadFightHistory>();
        for (const MsgFightInfoItem& fight : history.list())
            if (fight.playerid() == cat.id && !fight.revenge()) {
                Fight(ann, cat.id, fmt::format("win: true fightId: '{}'", fight.fightid()));
                EXPECT_EQ(ann.code, OK);
                return;
            }
        ADD_FAILURE() << "nothing to avenge";
    };
    avenge();

    // Yesterday's wins count no more: minutes later, on the next day, each beats each five times
    // again.
    PlayOn(10 * Clock::kMinute, {&ann, &bob, &cat, &dan});
    avenge();
    fightsOfTheDay(2);
}

TEST_F(Arena, ADefenderLosesPointsAndAvengesTheFightOnce) {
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

    const std::string revenge = fmt::format("win: true fightId: '{}'", fight.fightid());
    WirePlayer cat = Join("cat");
    Fight(cat, ann.id, revenge);
    EXPECT_EQ(cat.code, OPERATE_FAIL) << "only the defender may avenge it";
    Fight(ann, bob.id, revenge);
    EXPECT_EQ(ann.code, OPERATE_FAIL) << "nor the attacker";
    EXPECT_FALSE(bob.Call<ArenaLoadFightHistory>().list().at(0).revenge());

    EXPECT_EQ(Fight(bob, ann.id, revenge).scorechange(), 17);
    EXPECT_TRUE(bob.Call<ArenaLoadFightHistory>().list().at(1).revenge());
    Fight(bob, ann.id, revenge);
    EXPECT_EQ(bob.code, OPERATE_FAIL) << "once";
}

TEST_F(Arena, ReportsAreBoundedInSizeAndInNumberKeptForEachPlayer) {
    const auto reportOf = [](size_t bytes) {
        return fmt::format("fightReport: '{}'", std::string(bytes, 'r'));
    };
    ann.Call<ArenaRefreshEnemy>();
    EXPECT_EQ(ann.Try<ArenaFightEnd>("seasonId: 1 enemyPlayerId: -1 " + reportOf((64 << 10) + 1)),
              PARAMETER_ERROR);
    Fight(ann, -1, reportOf(64 << 10));
    EXPECT_EQ(ann.code, OK);

    // Each defender's own history would show ann's attack on them, but only her latest forty
    // attacks are kept, and bob's attack from before them is his own. Each defender stands alone
    // in the arena while she attacks.
    FightFromList(bob, -1, "win: true");
    ASSERT_EQ(bob.code, OK);
    std::vector<WirePlayer> defenders;
    for (int i = 0; i < 41; ++i) {
        defenders.push_back(Defender(fmt::format("defender{}", i)));
        FightFromList(ann, defenders.back().id, "win: true");
        ASSERT_EQ(ann.code, OK) << i;
        defenders.back().Call<ProfileSet>("info {pvpDefenceCards: '[]'}");
    }
    EXPECT_THAT(defenders.front().Call<ArenaLoadFightHistory>().list(), IsEmpty());
    EXPECT_EQ(defenders.at(1).Call<ArenaLoadFightHistory>().list_size(), 1);
    EXPECT_EQ(ann.Call<ArenaLoadFightHistory>().list_size(), 20);
    EXPECT_EQ(bob.Call<ArenaLoadFightHistory>().list_size(), 1);
}

TEST_F(Arena, RanksByScoreThenIdAndNeedsNoEnrolmentToBeRead) {
    WirePlayer cat = Join("cat"), visitor = Join("visitor");
    bob.Call<ArenaLoad>();
    ann.Call<ArenaLoad>();
    FightFromList(cat, -1, "win: true");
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
    FightFromList(ann, -1, "win: true score: 1000");
    PlayOn(kSeasonLength, {&ann, &bob});
    FightFromList(ann, -1, "win: true");
    EXPECT_EQ(ann.code, TOURNAMENT_OVER);

    ann.LogIn();
    ann.LogIn();
    const auto mails = ann.Call<MailLoad>().mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].pms(), R"({"seasonId":"2"})");
    EXPECT_EQ(mails[1].pms(), R"({"score":"1016"})");
    // The result is kept for a month, the news of the season for a week.
    EXPECT_EQ(mails[0].expiredts() - mails[0].time(), 7 * Clock::kDay);
    EXPECT_EQ(mails[1].expiredts() - mails[1].time(), 30 * Clock::kDay);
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

TEST_F(EventBoards, KeepEachPlayersLastScoreWithinWhatTheEventGives) {
    ann.Call<ActivityRankUpdate>("type: 'race_1' score: 1e40");
    ann.Call<ActivityRankUpdate>("type: 'race_1' score: 1e30");
    bob.Call<ActivityRankUpdate>("type: 'race_1' score: 1e35");
    const std::pair<const char*, ServerCode> refused[] = {
        {"type: 'race_1' score: nan", PARAMETER_ERROR},
        {"type: 'race_1' score: inf", PARAMETER_ERROR},
        {"type: 'race_1' score: 1e300", PARAMETER_ERROR},
        {"type: 'race_1' score: -1", PARAMETER_ERROR},
        {"type: 'race_3' score: 1", OPERATE_FAIL},  // no event has that board
        {"type: 'race_2' score: 1", OPERATE_FAIL},  // its event is yet to begin
    };
    for (const auto& [update, code] : refused)
        EXPECT_EQ(ann.Try<ActivityRankUpdate>(update), code) << update;

    const auto board = ann.Call<ActivityRankList>("type: 'race_1' rankStart: 1 rankEnd: 20");
    EXPECT_THAT(IdsOf(board.list()), ElementsAre(bob.id, ann.id));
    EXPECT_EQ(board.myrank(), 2);
    EXPECT_EQ(board.myscore(), 1e30);
    EXPECT_EQ(ann.Call<ActivityRankList>("type: 'race_2' rankStart: 1 rankEnd: 2").myrank(), 0);
    PlayOn(kSeasonLength, {&ann});
    EXPECT_EQ(ann.Try<ActivityRankUpdate>("type: 'race_2' score: 1e12"), OK);

    // The game sends what it earned in an event's last minute just after the end, and from two
    // minutes after it nothing more counts; the final places can still be read.
    PlayOn(kStart + 2 * kSeasonLength + 2 * Clock::kMinute - 1 - Clock::NowSeconds(), {&ann});
    EXPECT_EQ(ann.Try<ActivityRankUpdate>("type: 'race_2' score: 2e11"), OK);
    Clock::Advance(1);
    EXPECT_EQ(ann.Try<ActivityRankUpdate>("type: 'race_2' score: 3e11"), OPERATE_FAIL);
    PlayOn(9 * Clock::kDay, {&ann});
    EXPECT_EQ(ann.Try<ActivityRankUpdate>("type: 'race_2' score: 3e11"), OPERATE_FAIL);
    const auto ended = ann.Call<ActivityRankList>("type: 'race_2' rankStart: 1 rankEnd: 20");
    EXPECT_THAT(IdsOf(ended.list()), ElementsAre(ann.id));
    EXPECT_EQ(ended.myscore(), 2e11);
    EXPECT_EQ(ann.Call<ActivityRankList>("type: 'race_1' rankStart: 1 rankEnd: 20").myscore(), 1e30)
        << "each event's board is its own";
}

}  // namespace
