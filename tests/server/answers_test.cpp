/*
 * Compares the views of one player that another can ask for. Ann uploads two different teams and
 * enters the arena, and Bob then finds her in five lists, in her profile and among his opponents.
 * The lists must leave both teams out, while the other two answers carry the one that is asked for
 * or fought.
 */
#include "server_fixture.h"

namespace {

using Answers = ServerFixture;

TEST_F(Answers, ListsShowPlayersWithoutTheirTeamsWhichComeWithTheirProfileAndAsOpponents) {
    WirePlayer ann = Join("ann");
    WirePlayer bob = Join("bob");
    ann.Call<ProfileSet>(
        "info {name: 'Ann' avatar: 7 rank: 30 power: 500 defenceCards: '[{\"id\":1}]'"
        " powerPvp: 600 pvpDefenceCards: '[{\"id\":2}]'}");
    ann.Call<ArenaLoad>();
    bob.Call<ArenaLoad>();
    // The request puts Ann into Bob's snapshot and his list of requests.
    ann.ActOn<FriendSendAddRequest>(bob.id);

    const auto annIn = [&](const auto& list) {
        for (const MsgPlayerProfile& row : list)
            if (row.playerid() == ann.id) return row;
        ADD_FAILURE() << "Ann is not in the list";
        // An empty row lets the checks that follow fail by name instead of stopping at the first
        // list.
        return MsgPlayerProfile();
    };
    const struct {
        const char* list;
        MsgPlayerProfile row;
    } rows[] = {
        {"rank list", annIn(bob.Call<ArenaLoadRankList>("rankStart: 1 rankEnd: 20").list())},
        {"friend snapshot", annIn(bob.Call<FriendLoad>().requests())},
        {"requests", annIn(bob.Call<FriendRequestLoad>().list())},
        {"search", annIn(bob.Call<FriendSearch>("name: 'Ann'").list())},
        {"recommendations", annIn(bob.Call<FriendRecommendList>().list())},
    };
    for (const auto& [list, row] : rows) {
        EXPECT_EQ(row.name(), "Ann") << list;
        EXPECT_EQ(row.avatar(), 7) << list;
        EXPECT_EQ(row.rank(), 30) << list;
        EXPECT_EQ(row.defencecards(), "") << list;
        EXPECT_EQ(row.pvpdefencecards(), "") << list;
    }
    EXPECT_EQ(annIn(bob.Call<ArenaLoadRankList>("rankStart: 1 rankEnd: 20").list()).arenascore(),
              1000);

    const auto profile = [&](int type) {
        return bob.Call<ProfileGet>(fmt::format("playerId: {} type: {}", ann.id, type))
            .msgplayerprofiledetail()
            .defencecards();
    };
    EXPECT_EQ(profile(0), "[{\"id\":2}]");
    EXPECT_EQ(profile(1), "[{\"id\":1}]");
    // An opponent comes with the team for player fights, the same as profile type 0.
    EXPECT_EQ(annIn(bob.Call<ArenaRefreshEnemy>().enemy()).defencecards(), "[{\"id\":2}]");
}

}  // namespace
