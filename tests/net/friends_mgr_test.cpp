/*
 * Runs the player's FriendsMgr against a host that other players reach directly, and checks what
 * each side then knows. A WirePlayer's calls change the host's records; the model learns of them
 * when it loads or at a later Ping. Events and Notes go into one ordered record, which TakeHeard
 * returns and empties, so each expected list covers what happened since the last one. The
 * invitation tests count props in the bag, where the payments arrive.
 */
#include "net/friends/friends_mgr.h"

#include "app/user_vo.h"
#include "net_fixture.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_data.h"

namespace {

using Event = FriendsMgr::Event;

class Friends : public NetFixture {
protected:
    static FriendsMgr& Model() { return *Game::friendsMgr; }

    static void Unlock() {
        // Reaching this stage starts the first load and Settle lets it finish, so whatever that
        // load should bring has to be on the host beforehand.
        Game::user->SetStage(ConstDefine::UnlockFriends);
        Http::Settle();
    }

    /// New players who have each asked to be our friend.
    std::vector<WirePlayer> Applicants(int count) {
        std::vector<WirePlayer> players;
        while (std::ssize(players) < count) {
            players.push_back(host.Join(fmt::format("player{}", players.size())));
            players.back().ActOn<message::FriendSendAddRequest>(kMyId);
        }
        return players;
    }

    static double InBag(const RewardData& kind) {
        return Game::bagMgr->GetSinglePropByType(kind.propType)->Count();
    }
};

TEST_F(Friends, StayUnloadedUntilTheirStage) {
    Applicants(1);
    Game::user->SetStage(5);
    Ping();
    EXPECT_THAT(Model().GetApplyFriends(), IsEmpty());

    Listen(Model(), {Event::ApplyUpdated});
    Game::user->SetStage(6);
    // A second stage past 5 must not announce the lists again, hence the single ApplyUpdated.
    Game::user->SetStage(7);
    EXPECT_THAT(TakeHeard(), ElementsAre("ApplyUpdated"));
    EXPECT_EQ(Model().GetApplyFriends().size(), 1u);
}

TEST_F(Friends, FromARequestThroughGiftsToABlock) {
    Unlock();
    WirePlayer bob = Applicants(1).front();
    Listen(Model(),
           {Event::ApplyUpdated, Event::FriendsUpdated, Event::BlockUpdated, Event::GiftUpdated});
    Ping();
    EXPECT_THAT(TakeHeard(), ElementsAre("ApplyUpdated"));

    Model().AgreeFriend(this, bob.id, Note("agreed"));
    EXPECT_THAT(TakeHeard(),
                ElementsAre("agreed", "ApplyUpdated", "FriendsUpdated", "FriendsUpdated"));
    EXPECT_TRUE(Model().IsMyFriend(bob.id));

    bob.Call<message::FriendSendAndCollect>(fmt::format("sendIds: {}", kMyId));
    Ping();
    EXPECT_THAT(Model().GetAllCanCollectIds(), ElementsAre(bob.id));
    Model().SendAndCollectGift(this, Model().GetAllCanSendIds(), {bob.id}, Note("exchanged"));
    EXPECT_THAT(TakeHeard(), ElementsAre("FriendsUpdated", "exchanged", "GiftUpdated"));
    EXPECT_FALSE(Model().CanSendOrCollect());
    EXPECT_THAT(bob.Call<message::FriendLoad>().receivedplayerids(), ElementsAre(kMyId));

    Clock::Advance(Clock::kDay);
    Ping();
    EXPECT_THAT(Model().GetAllCanSendIds(), ElementsAre(bob.id));

    // The page that asked may close; the lists must follow all the same.
    Model().AddToBlacklist(std::make_unique<Owner>().get(), Model().GetFriends().at(0),
                           Note("orphan"));
    // The temporary Owner is destroyed at the end of that statement, so its callback is dropped
    // while the block still goes through.
    EXPECT_THAT(TakeHeard(), testing::Not(testing::Contains("orphan")));
    EXPECT_TRUE(Model().IsBlocked(bob.id) && !Model().IsMyFriend(bob.id));
    Model().RemoveFromBlacklist(this, bob.id, Note("unblocked"));
    EXPECT_THAT(TakeHeard(), ElementsAre("BlockUpdated", "unblocked"));
}

TEST_F(Friends, ARefusedActionChangesNothingAndARobotNeverRefuses) {
    const WirePlayer bob = Applicants(1).front();
    Unlock();
    // With the host stopped, RejectAll gets no answer: its note stays unheard and the request
    // stays listed. Asking a robot succeeds all the same, so it does not depend on the server.
    host.Stop();
    Model().RejectAll(this, Note("rejected"));
    Model().AddFriend(this, -121'100'000, Note("robot asked"));
    EXPECT_THAT(TakeHeard(), ElementsAre("robot asked"));
    EXPECT_EQ(Model().GetApplyFriends().size(), 1u);
}

TEST_F(Friends, AreLimitedToFiftyAndTheirGiftsToFifteen) {
    std::vector<WirePlayer> players = Applicants(52);
    Unlock();
    Model().AgreeAll(this, {});
    Http::Pump();
    EXPECT_EQ(Model().GetFriends().size(), 50u);
    EXPECT_THAT(Model().GetApplyFriends(), IsEmpty());

    for (WirePlayer& player : players)
        player.Call<message::FriendSendAndCollect>(fmt::format("sendIds: {}", kMyId));
    Ping();
    Model().SendAndCollectGift(this, {}, {players[20].id}, {});
    Http::Settle();
    // The limit counts across calls: one of 15 is collected already, so 14 are offered although
    // more friends have sent a gift.
    EXPECT_EQ(Model().GetAllCanCollectIds().size(), 14u);
    Model().SendAndCollectGift(this, {}, Model().GetAllCanCollectIds(), {});
    Http::Settle();
    EXPECT_EQ(Model().GetCollectCount(), 15);
    EXPECT_EQ(InBag(ConstDefine::friendSendGift), 15);
    EXPECT_THAT(Model().GetAllCanCollectIds(), IsEmpty());
}

/// An invitation pays once its newcomer has played to the third island.
void PlayToTheThirdIsland(WirePlayer newcomer) {
    // Writes the stage straight into the newcomer's record on the server, so no second game has to
    // be played.
    newcomer.Call<message::DataSet>("data {key: 'stage' value: '3'}");
}

TEST_F(Friends, EveryInvitationPaysOnceAndTheFirstThreePayMore) {
    for (int i = 0; i < 5; ++i) PlayToTheThirdIsland(host.Join(fmt::format("guest{}", i), kMyId));
    Game::user->SetInviteId(100'000'099);
    Unlock();
    // The first three invitations bring 20 each on top, 3 * 20 = 60, while the plain reward counts
    // 1 for having been invited oneself and 1 for each guest, 1 + 5 = 6.
    EXPECT_EQ(InBag(ConstDefine::InvateRewardTop3), 60);
    EXPECT_EQ(InBag(ConstDefine::InvateReward), 6);

    // This sixth invitation comes on a day whose five are used up; it is held over, not lost, and
    // makes 7 the day after.
    PlayToTheThirdIsland(host.Join("latecomer", kMyId));
    Ping();
    EXPECT_EQ(InBag(ConstDefine::InvateReward), 6) << "five invitations pay in a day";
    Clock::Advance(Clock::kDay);
    Ping();
    EXPECT_EQ(InBag(ConstDefine::InvateRewardTop3), 60);
    EXPECT_EQ(InBag(ConstDefine::InvateReward), 7);
}

TEST_F(Friends, AServersListOfTenThousandInvitationsPaysNoMoreThanADaysWorth) {
    message::FriendLoad::Down load;
    for (int i = 0; i < 10'000; ++i) load.add_invitedfriends()->set_playerid(i + 1);
    const std::string whole = ResponseVo{.data = load.SerializeAsString()}.ToJson();
    // Keeps the first four entries. `whole` is serialized already, so it still has all 10,000.
    load.mutable_invitedfriends()->DeleteSubrange(4, 9'996);
    const std::string four = ResponseVo{.data = load.SerializeAsString()}.ToJson();
    Game::user->SetInviteId(100'000'099);
    Script({whole});
    Unlock();
    EXPECT_EQ(InBag(ConstDefine::InvateRewardTop3), 60);
    EXPECT_EQ(InBag(ConstDefine::InvateReward), 6) << "one's own and five invitations";
    EXPECT_EQ(Game::user->Data().friendVo.inviteCollectedCount, 5);

    // A list that shrinks and grows again on the same day pays again only as the day allows.
    Script({four, whole});
    // The two loads take the scripted answers in turn, first four invitations and then 10,000.
    // Five have been paid today, so neither adds to the 6.
    Model().LoadFriends(this, {});
    Model().LoadFriends(this, {});
    Http::Settle();
    EXPECT_EQ(InBag(ConstDefine::InvateReward), 6);
    Clock::Advance(Clock::kDay);
    Model().LoadFriends(this, {});
    Http::Settle();
    EXPECT_EQ(InBag(ConstDefine::InvateReward), 11) << "the list is paid on over the days";
    EXPECT_EQ(InBag(ConstDefine::InvateRewardTop3), 60);
}

/// A game that has not been started yet.
class Newcomer : public NetFixture {
    // Keeps the fixture's own set-up from running, so the test can fill in options before it calls
    // Boot().
    void SetUp() override {}
};

TEST_F(Newcomer, WhoStartsWithAnInvitationsLinkCountsForTheInviter) {
    WirePlayer inviter = host.Join("inviter");
    options.installReferrer = inviter.Call<message::FriendLoad>().invitelink();
    Boot();
    EXPECT_EQ(Game::user->InviteId(), inviter.id);
    EXPECT_EQ(inviter.Call<message::FriendLoad>().invitedfriends_size(), 0) << "yet to play";
    Api().SetProfile(this, {.stage = 3}, {});
    Http::Settle();
    EXPECT_EQ(inviter.Call<message::FriendLoad>().invitedfriends_size(), 1);
}

}  // namespace
