/*
 * Calls the game's server operations against the test server and checks the values that their
 * callbacks hand over. A second player, bob, speaks to the same server in plain messages and
 * supplies the other side: an opponent, a rival on a board, an account to ban. Requests are sent
 * one after another and a single Settle then brings their answers, so what a test reads is valid
 * only after it. The last test runs on other server settings and checks the residents that the
 * game finds there.
 */
#include "base/record_json.h"
#include "cards/card_vo.h"
#include "events/event_rank_vo.h"
#include "modes/arena/pvp_rank_vo.h"
#include "modes/arena/pvp_record_vo.h"
#include "net/mail/mail_mgr.h"
#include "net/proto/account_code.h"
#include "net/proto/arena.pb.h"
#include "net_fixture.h"

namespace {

/// A callback that keeps its arguments.
template <class... Values>
auto Into(Values&... values) {
    // The variables are held by reference and must live until the answer has come. There must be
    // as many as the callback has arguments, in the same order, while the types need only convert.
    return [&values...](auto... arguments) { std::tie(values...) = std::tuple(arguments...); };
}

class ClientOperations : public NetFixture {
protected:
    // Bob logs in only after the game has booted, so the game's player is the first on the server
    // and has kMyId, and bob comes second.
    void SetUp() override {
        NetFixture::SetUp();
        bob.LogIn();
    }

    // The failure callback is empty, so a refused request shows as a profile left at its defaults.
    PlayerProfileVo Profile(int64_t playerId, PlayerTeamType team) {
        PlayerProfileVo profile;
        Api().GetProfile(this, playerId, team, Into(profile), {});
        Http::Settle();
        return profile;
    }

    // The least that makes a report usable: it names both sides. A bare {} in its place is dropped
    // from the list of records.
    static std::string Report(int64_t attacker, int64_t defender) {
        ReportVo report;
        report.attacker.playerId = attacker;
        report.defender.playerId = defender;
        return ToJsonText(report);
    }

    WirePlayer bob{host.url, "bob"};
};

TEST_F(ClientOperations, AProfileShowsTheTeamThatWasAskedFor) {
    const int captain = ConstDefine::MaxCardId;
    // The two teams differ in power and in the card's level, so a mix-up shows. This is not
    // settled here, as the Settle in Profile brings both answers.
    Api().SetProfile(this, {.name = "Ann",
                            .avatar = 4020305,
                            .stage = 12,
                            .power = 5000,
                            .cards = {CardVo::Make(captain, 5, 1)},
                            .powerPvp = 3000,
                            .pvpCards = {nullptr, CardVo::Make(captain, 5, 2)}});
    const PlayerProfileVo defence = Profile(kMyId, PlayerTeamType::PvP);
    EXPECT_EQ(defence.power, 3000);
    EXPECT_EQ(defence.stage, 12);
    EXPECT_EQ(defence.playerAvatarPack.dieId, 2);
    EXPECT_TRUE(defence.IsOnline());
    // The gap in front is kept, so the card stays in the second slot instead of moving up.
    ASSERT_THAT(defence.cards, ElementsAre(nullptr, testing::NotNull()));
    EXPECT_EQ(defence.cards[1]->level, 2);
    EXPECT_EQ(Profile(kMyId, PlayerTeamType::Normal).power, 5000);

    // A team that cannot be read costs only the team: the rest of the profile still arrives.
    bob.Call<message::ProfileSet>("info {name: 'Bob' defenceCards: '[{broken'}");
    const PlayerProfileVo broken = Profile(bob.id, PlayerTeamType::Normal);
    EXPECT_EQ(broken.name, "Bob");
    EXPECT_THAT(broken.cards, IsEmpty());
}

TEST_F(ClientOperations, AnArenaSeasonFromEntryToRevenge) {
    ServerCode code{};
    int score = 0, initScore = 0, season = 0, change = 0, myRank = 0;
    int64_t endTime = 0;
    ArenaCounts counted;
    Api().LoadArena(this, Into(code, score, initScore, season, endTime, counted));
    Http::Settle();
    EXPECT_EQ(std::tuple(score, initScore, season, endTime),
              std::tuple(1000, 1000, 1, TestServer::kStart + TestServer::kSeasonLength));

    // With a defence team, the game's player is on bob's lists, and bob beats them twice.
    Api().SetProfile(this, {.pvpCards = {CardVo::Make(1, 5, 1)}}, {});
    // The team has to be on the server before bob refreshes his enemies, or he could not be given
    // this player.
    Http::Settle();
    bob.Call<message::ProfileSet>("info {power: 900 powerPvp: 500 pvpDefenceCards: '[{}]'}");
    const std::string attack =
        fmt::format("seasonId: 1 win: true enemyPlayerId: {} fightReport: ", kMyId);
    // The first report names nobody and the second names both sides. Both fights count for the
    // score, but only the second can be listed.
    for (const std::string& report :
         {std::string("'{}'"), fmt::format("'{}'", Report(bob.id, kMyId))}) {
        bob.Call<message::ArenaRefreshEnemy>();
        Clock::Advance(3);
        bob.Call<message::ArenaFightEnd>(attack + report);
    }

    std::vector<PlayerProfileVo> enemies;
    std::vector<PvpRecordVo> records;
    Api().GetChallengeList(this, Into(enemies), {});
    Api().GetRecordList(this, Into(records), {});
    Http::Settle();
    // The arena shows the power of bob's arena team, 500, and not the 900 of his other one.
    EXPECT_EQ(enemies.at(0).power, 500);
    ASSERT_EQ(records.size(), 1u) << "the fight without a usable report is left out";
    EXPECT_TRUE(records[0].isDenfend && records[0].canRevenge);
    EXPECT_EQ(records[0].defenderInfo.resultIconIndex, 4);
    // The score after both defeats, 31 below the 1000 at the start. The revenge below builds on
    // it.
    EXPECT_EQ(records[0].defenderInfo.score, 969);

    std::vector<PvpRankVo> ranks;
    // Sent together with the two lists that follow, and answered before them, so that they already
    // show its outcome. The fight's id is read here, before `records` is filled anew.
    Api().UploadBattleRecord(this, false, bob.id, season, records[0].fightId, 0, true,
                             Report(kMyId, bob.id), Into(score, change));
    Api().GetRecordList(this, Into(records), {});
    Api().GetRankList(this, 2, 21, Into(ranks, myRank), {});
    Http::Settle();
    // 969 and the 18 won make 987, which is second place.
    EXPECT_EQ(std::tuple(score, change, myRank), std::tuple(987, 18, 2));
    // The newest fight comes first: the revenge is now at 0 and bob's attack has moved to 1, where
    // it cannot be avenged a second time.
    EXPECT_FALSE(records.at(0).isDenfend);
    EXPECT_FALSE(records.at(1).canRevenge);
    // The list was asked for from place 2, so its first row has rank 2 and not 1.
    EXPECT_TRUE(ranks.at(0).rank == 2 && ranks[0].score == 987 && ranks[0].IsSelf());

    Api().LoadArena(this, Into(code, score, initScore, season, endTime, counted));
    Http::Settle();
    EXPECT_EQ(std::tuple(counted.fightsToday, counted.winsToday), std::tuple(1, 1))
        << "the revenge, and none of bob's";

    host.Stop();
    Api().LoadArena(this, Into(code, score, initScore, season, endTime, counted));
    Http::Settle();
    // The callback comes even when the server is gone, and it overwrites the 987 of before with 0.
    EXPECT_EQ(std::tuple(code, score), std::tuple(ServerCode::RequestFail, 0));
}

TEST_F(ClientOperations, AnEventBoardIsNumberedFromThePlaceAskedFor) {
    bob.Call<message::ActivityRankUpdate>("type: 'race_1' score: 9");
    std::vector<EventRankVo> rows;
    int64_t myRank = 0;
    double myScore = 0;
    Api().UploadEventRankScore(this, "race_1", 2.5, {});
    // Bob's 9 holds first place and the player's 2.5 the second. Asked for places 2 to 3, the
    // first row must be numbered 2, and the half point must survive the trip.
    Api().GetEventRankList(this, "race_1", 2, 3, Into(rows, myRank, myScore), {});
    Http::Settle();
    EXPECT_TRUE(rows.at(0).rank == 2 && rows[0].score == 2.5 && rows[0].IsSelf());
    EXPECT_EQ(std::tuple(myRank, myScore), std::tuple(2, 2.5));
}

TEST_F(ClientOperations, AGameMasterBansLooksUpAndSendsMail) {
    std::string account;
    bool isBanned = false;
    // The ban is lifted in the second round, so the flag is seen to change both ways while the
    // account's name stays the same.
    for (bool ban : {true, false}) {
        Api().SetGmChangeUserStat(this, bob.id, ban, {});
        Api().GetGmAccountInfo(this, bob.id, Into(account, isBanned));
        Http::Settle();
        EXPECT_EQ(std::tuple(account, isBanned),
                  std::tuple("… (" + AccountCode::Of("bob") + ")", ban));
    }

    // Bob is a valid receiver here, but the unknown 42 beside him makes the server refuse the
    // whole mailing, so this note is never heard.
    Api().SendGmMail(this, 11001, {bob.id, 42}, Note("unknown player"));
    Api().SendGmMail(this, 11001, {bob.id}, Note("sent"));
    EXPECT_THAT(TakeHeard(), ElementsAre("sent"));
    const auto mails = bob.Call<message::MailLoad>().mails();
    ASSERT_EQ(mails.size(), 1) << "a refused mailing sends nobody anything";
    EXPECT_EQ(mails[0].tplid(), 11001);
}

TEST_F(ClientOperations, NineDigitsAreAnIdAndAnythingElseIsAName) {
    bob.Call<message::ProfileSet>("info {name: 'Hero_12345678'}");
    // The player's own id finds nobody, and nor does an id that no one has. Eight digits are
    // looked for within names, so "12345678" finds Hero_12345678. "+12345678" has nine characters
    // but not nine digits, and as a name it matches nothing.
    const std::pair<const char*, size_t> cases[] = {
        {"100000002", 1}, {"12345678", 1}, {"Hero_", 1},     {"", 1},
        {"+12345678", 0}, {"10000000", 0}, {"100000001", 0}, {"000000000", 0},
    };
    for (const auto& [text, count] : cases) {
        // Stays unset if the callback never comes, and value() then throws, so a missing answer
        // cannot pass for an empty list.
        std::optional<std::vector<PlayerProfileVo>> found;
        Api().LoadFriendRecommendList(this, text, Into(found), {});
        Http::Settle();
        EXPECT_EQ(found.value().size(), count) << text;
    }
}

class Embedded : public NetFixture {
protected:
    // Runs after the base constructor, which sets the host's address, and before SetUp boots the
    // game, so this is the setting that counts.
    Embedded() { options.serverUrl = ""; }
};

TEST_F(Embedded, ResidentsHaveTeamsThatThePackagedTablesKnow) {
    EXPECT_EQ(Game::mailMgr->GetCanClaimCount(), 1) << "the welcome mail";
    std::vector<PvpRankVo> ranks;
    int myRank = 0;
    Api().GetRankList(this, 1, 100, Into(ranks, myRank), {});
    Http::Settle();
    // Asserted before the rows are used, since front() and back() need a list that is not empty.
    ASSERT_GE(ranks.size(), 24u);
    EXPECT_GT(ranks.front().score, ranks.back().score + 500);
    for (const PvpRankVo& row : ranks) {
        // A fresh profile for each row, so that a failed request leaves it without cards and fails
        // the check instead of passing on the resident before.
        PlayerProfileVo resident;
        Api().GetProfile(this, row.playerId, PlayerTeamType::PvP, Into(resident), {});
        Http::Settle();
        EXPECT_THAT(resident.cards,
                    testing::AllOf(testing::SizeIs(5), testing::Each(testing::NotNull())));
        EXPECT_GT(resident.power, 0) << resident.name;
    }
}

}  // namespace
