#include "server_fixture.h"

namespace {

class Friendships : public ServerFixture {
protected:
    static void Befriend(WirePlayer& asker, WirePlayer& asked) {
        asker.ActOn<FriendSendAddRequest>(asked.id);
        asked.ActOn<FriendAcceptOrDecline>(asker.id, "accept: true");
    }
    static std::vector<int64_t> FriendsOf(WirePlayer& player) {
        return IdsOf(player.Call<FriendLoadFriendList>().list());
    }
    static ServerCode Gift(WirePlayer& player, const char* field, std::vector<int64_t> ids) {
        return player.Try<FriendSendAndCollect>(
            fmt::format("{}: [{}]", field, fmt::join(ids, ",")));
    }

    WirePlayer ann = Join("ann");
    WirePlayer bob = Join("bob");
};

TEST_F(Friendships, BeginWithAnAcceptedRequestAndEndForBoth) {
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(42), NOT_EXIST);
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(ann.id), OPERATE_FAIL);
    ann.ActOn<FriendAcceptOrDecline>(bob.id, "accept: true");
    EXPECT_THAT(FriendsOf(ann), IsEmpty()) << "nobody had asked";

    ann.ActOn<FriendSendAddRequest>(bob.id);
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(bob.id), OK);
    EXPECT_EQ(bob.Try<ProfileGet>("playerId: 42"), NOT_EXIST);  // an error must not use up events
    EXPECT_THAT(bob.TakeEvents(), ElementsAre("FriendRequestLoad"));
    EXPECT_THAT(IdsOf(bob.Call<FriendRequestLoad>().list()), ElementsAre(ann.id));
    bob.ActOn<FriendAcceptOrDecline>(ann.id);
    EXPECT_THAT(bob.Call<FriendRequestLoad>().list(), IsEmpty());
    EXPECT_THAT(FriendsOf(bob), IsEmpty());

    ann.TakeEvents();
    Befriend(ann, bob);
    EXPECT_THAT(ann.TakeEvents(), ElementsAre("FriendLoadFriendList"));
    EXPECT_THAT(FriendsOf(ann), ElementsAre(bob.id));
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(bob.id), OPERATE_FAIL);

    bob.ActOn<FriendDel>(ann.id);
    EXPECT_THAT(ann.TakeEvents(), ElementsAre("FriendLoadFriendList"));
    EXPECT_THAT(FriendsOf(ann), IsEmpty());
    EXPECT_THAT(FriendsOf(bob), IsEmpty());
}

TEST_F(Friendships, ABlockEndsThemAndSilentlySwallowsRequests) {
    Befriend(ann, bob);
    bob.ActOn<FriendAddToBlack>(ann.id);
    EXPECT_THAT(FriendsOf(ann), IsEmpty());
    EXPECT_THAT(IdsOf(bob.Call<FriendBlackLoad>().list()), ElementsAre(ann.id));
    EXPECT_THAT(bob.Call<FriendRecommendList>().list(), IsEmpty());
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(bob.id), OK);
    EXPECT_THAT(bob.Call<FriendRequestLoad>().list(), IsEmpty());

    bob.ActOn<FriendUnlockBlack>(ann.id);
    EXPECT_THAT(IdsOf(bob.Call<FriendRecommendList>().list()), ElementsAre(ann.id));
    Befriend(ann, bob);
    EXPECT_THAT(FriendsOf(bob), ElementsAre(ann.id));
}

TEST_F(Friendships, AFullBlacklistRefusesAndLeavesTheFriend) {
    Befriend(ann, bob);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(ann.ActOn<FriendAddToBlack>(Join(fmt::format("pest{}", i)).id), OK);
    EXPECT_EQ(ann.ActOn<FriendAddToBlack>(bob.id), OPERATE_FAIL);
    EXPECT_EQ(ann.Call<FriendBlackLoad>().list_size(), 100);
    EXPECT_THAT(FriendsOf(ann), ElementsAre(bob.id));
    EXPECT_EQ(bob.ActOn<FriendAddToBlack>(ann.id), OK) << "hers are not his";
}

TEST_F(Friendships, AHundredRequestsWaitForAPlayerAtMost) {
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Join(fmt::format("fan{}", i)).ActOn<FriendSendAddRequest>(bob.id), OK) << i;
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(bob.id), OPERATE_FAIL);
    EXPECT_EQ(bob.Call<FriendRequestLoad>().list_size(), 100);
    WirePlayer cat = Join("cat");
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(cat.id), OK) << "bob's are not cat's";
    bob.ActOn<FriendAcceptOrDecline>(bob.Call<FriendRequestLoad>().list(0).playerid());
    EXPECT_EQ(ann.ActOn<FriendSendAddRequest>(bob.id), OK) << "a declined one makes room";
}

TEST_F(Friendships, StopAtFiftyFriendsAndFifteenGiftsADay) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 51; ++i) {
        WirePlayer other = Join(fmt::format("player{}", i));
        Befriend(other, ann);
        Gift(other, "sendIds", {ann.id});
        ids.push_back(other.id);
    }
    EXPECT_EQ(FriendsOf(ann), std::vector(ids.begin(), ids.end() - 1));
    WirePlayer cat = Join("cat");
    Befriend(cat, bob);
    EXPECT_THAT(FriendsOf(bob), ElementsAre(cat.id)) << "her fifty are not his";
    EXPECT_EQ(Gift(ann, "collectIds", {ids.back()}), CLAIM_REPEAT) << "only friends can send";
    EXPECT_EQ(Gift(ann, "collectIds", {ids.begin(), ids.begin() + 16}), CLAIM_REPEAT);
    EXPECT_EQ(Gift(ann, "collectIds", {ids.begin(), ids.begin() + 15}), OK);
    EXPECT_EQ(Gift(ann, "collectIds", {ids[15]}), CLAIM_REPEAT);
}

TEST_F(Friendships, EachPlayerCollectsFifteenGiftsADay) {
    std::vector<WirePlayer> senders;
    std::vector<int64_t> ids;
    for (int i = 0; i < 16; ++i) {
        senders.push_back(Join(fmt::format("sender{}", i)));
        Befriend(senders.back(), ann);
        Befriend(senders.back(), bob);
        ids.push_back(senders.back().id);
    }
    // The first day's gifts come just before midnight, UTC, and the next day's minutes later.
    int day = 0;
    for (const int64_t wait : {Clock::kDay - 10 * Clock::kMinute, 20 * Clock::kMinute}) {
        Clock::Advance(wait);
        ++day;
        for (WirePlayer& sender : senders) Gift(sender, "sendIds", {ann.id, bob.id});
        // One at a time and in turn, so that each collection comes between the other's.
        for (size_t i = 0; i < 15; ++i)
            for (WirePlayer* receiver : {&ann, &bob})
                ASSERT_EQ(Gift(*receiver, "collectIds", {ids[i]}), OK)
                    << receiver->identifier << " day " << day << " gift " << i;
        for (WirePlayer* receiver : {&ann, &bob})
            EXPECT_EQ(Gift(*receiver, "collectIds", {ids[15]}), CLAIM_REPEAT)
                << receiver->identifier << " day " << day;
    }
}

TEST_F(Friendships, GiftsAreCollectedOnceAllOrNoneAndLastTheDay) {
    Befriend(ann, bob);
    bob.TakeEvents();
    Gift(ann, "sendIds", {bob.id, 42});
    EXPECT_THAT(bob.TakeEvents(), ElementsAre("FriendCardReceivedLoad"));
    EXPECT_THAT(bob.Call<FriendCardReceivedLoad>().receivedfriendplayerid(), ElementsAre(ann.id));
    EXPECT_THAT(ann.Call<FriendLoad>().sentplayerids(), ElementsAre(bob.id));

    EXPECT_EQ(Gift(bob, "collectIds", {ann.id, ann.id}), CLAIM_REPEAT);
    EXPECT_THAT(bob.TakeEvents(), ElementsAre("FriendLoad"));
    EXPECT_EQ(Gift(bob, "collectIds", {ann.id}), OK);
    Gift(ann, "sendIds", {bob.id});
    EXPECT_EQ(Gift(bob, "collectIds", {ann.id}), CLAIM_REPEAT);
    EXPECT_THAT(bob.Call<FriendLoad>().collectedplayerids(), ElementsAre(ann.id));

    bob.TakeEvents();
    Clock::Advance(Clock::kDay);
    EXPECT_THAT(bob.TakeEvents(), ElementsAre("FriendLoad"));
    EXPECT_THAT(bob.Call<FriendLoad>().receivedplayerids(), IsEmpty());
    Gift(ann, "sendIds", {bob.id});
    EXPECT_EQ(Gift(bob, "collectIds", {ann.id}), OK);
}

TEST_F(Friendships, AnInvitationCountsForTheAccountThatItBringsOnceThatHasPlayed) {
    WirePlayer cat = Join("cat", ann.id), dan = Join("dan", ann.id);
    bob.LogIn(bob.id);
    bob.LogIn(ann.id);  // had an account before the link
    cat.LogIn(bob.id);
    bob.Call<DataSet>("data {key: 'stage' value: '9'}");
    dan.Call<DataSet>("data {key: 'stage' value: '2'}");
    EXPECT_THAT(ann.TakeEvents(), IsEmpty());
    EXPECT_THAT(ann.Call<FriendLoad>().invitedfriends(), IsEmpty()) << "nobody has played yet";

    dan.Call<DataSet>("data {key: 'stage' value: '3'}");
    EXPECT_THAT(ann.TakeEvents(), ElementsAre("FriendLoad"));
    cat.Call<ProfileSet>("info {rank: 4}");
    EXPECT_THAT(IdsOf(ann.Call<FriendLoad>().invitedfriends()), ElementsAre(dan.id, cat.id))
        << "in the order that they played, at the end of the list";
    EXPECT_THAT(bob.Call<FriendLoad>().invitedfriends(), IsEmpty());
    EXPECT_THAT(ann.Call<FriendLoad>().invitelink(), testing::EndsWith("100000001"));
}

TEST_F(Friendships, EachInviterIsPaidForFiveInvitationsADayInTheOrderThatTheirGuestsPlayed) {
    // Eleven guests each, who play just before midnight, UTC, in the reverse order of their
    // coming, and in turn, so that each invitation counts between the other inviter's.
    PlayOn(Clock::kDay - 10 * Clock::kMinute, {&ann, &bob});
    std::map<int64_t, std::vector<WirePlayer>> guests;
    for (int i = 0; i < 11; ++i)
        for (const WirePlayer* inviter : {&ann, &bob})
            guests[inviter->id].push_back(
                Join(fmt::format("guest{}of{}", i, inviter->id), inviter->id));
    std::map<int64_t, std::vector<int64_t>> played;
    for (int i = 10; i >= 0; --i)
        for (const WirePlayer* inviter : {&ann, &bob}) {
            WirePlayer& guest = guests[inviter->id][i];
            guest.Call<DataSet>("data {key: 'stage' value: '3'}");
            played[inviter->id].push_back(guest.id);
        }
    // Five of each on that day, five more on the next, minutes later, and the last on the day
    // after.
    const std::pair<size_t, int64_t> days[] = {
        {5, 20 * Clock::kMinute}, {10, Clock::kDay}, {11, Clock::kDay}};
    for (const auto& [paid, wait] : days) {
        for (WirePlayer* inviter : {&ann, &bob}) {
            const std::vector<int64_t>& all = played[inviter->id];
            EXPECT_EQ(IdsOf(inviter->Call<FriendLoad>().invitedfriends()),
                      std::vector(all.begin(), all.begin() + paid))
                << inviter->identifier;
        }
        PlayOn(wait, {&ann, &bob});
    }
}

TEST_F(Friendships, SearchGoesByIdOrByPartOfAName) {
    bob.Call<ProfileSet>("info {name: 'Captain Bob'}");
    const auto find = [&](const std::string& what) {
        return IdsOf(ann.Call<FriendSearch>(what).list());
    };
    EXPECT_THAT(find("targetPlayerId: 100000002"), ElementsAre(bob.id));
    EXPECT_THAT(find("name: 'bob'"), ElementsAre(bob.id));
    for (const char* miss : {"", "name: '%'", "targetPlayerId: 42"})
        EXPECT_THAT(find(miss), IsEmpty());
}

using Residents = ServerFixture;

TEST_F(Residents, AcceptAtOnceGiveEveryDayAndFillTheRankings) {
    rules.residents = {{.name = "Tilly", .cards = R"([{"id":1}])", .arenaScore = 1200}};
    options.sendsWelcomeMail = true;
    Start();
    WirePlayer ann = Join("ann");
    ann.LogIn();
    EXPECT_EQ(ann.id, kFirstPlayer);
    EXPECT_EQ(ann.Call<MailLoad>().mails_size(), 1);

    const int64_t tilly = ann.Call<FriendRecommendList>().list().at(0).playerid();
    WirePlayer bob = Join("bob");
    for (WirePlayer* player : {&ann, &bob}) {
        player->ActOn<FriendSendAddRequest>(tilly);
        EXPECT_THAT(IdsOf(player->Call<FriendLoad>().friends()), ElementsAre(tilly));
    }
    // Each player's day begins with their own first request, UTC: each asks just before midnight
    // and again minutes after it, on the next day.
    Clock::Advance(10 * Clock::kMinute);
    for (int day = 0; day < 12; ++day) {
        for (WirePlayer* player : {&ann, &bob}) {
            EXPECT_EQ(player->Try<FriendSendAndCollect>(fmt::format("collectIds: {}", tilly)), OK)
                << player->identifier << " day " << day;
            const std::vector<std::string> events = player->TakeEvents();
            if (day > 0) {
                EXPECT_THAT(events, testing::Contains("FriendLoad"));
            }
        }
        Clock::Advance(Clock::kDay - 20 * Clock::kMinute);
        for (WirePlayer* player : {&ann, &bob}) player->TakeEvents();
        Clock::Advance(20 * Clock::kMinute);
    }

    EXPECT_THAT(IdsOf(ann.Call<ArenaLoadRankList>("rankStart: 1 rankEnd: 3").list()),
                ElementsAre(tilly));
    EXPECT_THAT(IdsOf(ann.Call<ArenaRefreshEnemy>().enemy()), ElementsAre(tilly));
    ann.Call<ActivityRankUpdate>("type: 'race_1' score: 1");
    EXPECT_EQ(ann.Call<ActivityRankList>("type: 'race_1' rankStart: 1 rankEnd: 2").myrank(), 2);
}

}  // namespace
