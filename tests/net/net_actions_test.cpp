/*
 * Checks that a reward which the server has granted is neither lost nor paid twice when the game
 * dies or the connection fails around the answer. The game is given the relay's address, and the
 * relay passes requests on to the test server until an armed fault makes it withhold an answer or
 * go silent. A test arms the fault first, then claims, and then looks at the bag after a kill and
 * a new start, or after further mailboxes. What it finds there can come only from the save or from
 * what the server shows on the next load.
 */
#include <httplib.h>

#include <filesystem>
#include <mutex>

#include "base/files.h"
#include "net/client/server_api.h"
#include "net/friends/friends_mgr.h"
#include "net/mail/mail_mgr.h"
#include "net/proto/envelope.h"
#include "net/proto/friend.pb.h"
#include "platform/http.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/const_define.h"
#include "support/checked_actions.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

namespace {

/// Claims that the server pays, through the managers' own calls, killed around the server's
/// answer. The game speaks to the real servers through a relay, which can lose the answer to one
/// request or fall silent once it has answered one, as a connection that drops would.
class NetActions : public CheckedActions, public Owner {
protected:
    // The tests count on a bag that starts without such tickets: 0 means unpaid, 3 paid once, and
    // 6 would mean paid twice.
    static constexpr int kTickets = 3;

    NetActions() {
        // The welcome mail brings recruit tickets rather than diamonds, whose changes may save by
        // themselves, so that only the mail's own saves keep them. A later template of the same
        // id stands for the earlier one.
        std::filesystem::copy(AssetsFolder() / "Server", content.Path(),
                              std::filesystem::copy_options::recursive);
        const auto templates = content.Path() / "MailConfig.json";
        std::string text = ReadFile(templates).value();
        // Cuts the list open at its last brace, so that one more entry can follow. The text added
        // closes both that entry and the list: {"1":{…}} becomes {"1":{…},"99":{…}}.
        text.erase(text.find_last_of('}'));
        text += fmt::format(R"(,"99":{{"id":99,"templateId":11002,"type":4,"attachment":"{}:{}",)"
                            R"("clientParam":"","beginTime":"","endTime":""}}}})",
                            int(PropType::NormalRecruitTicket), kTickets);
        WriteFileAtomically(templates, text);
        // The options are set before Start, so that the server comes up with the changed templates
        // and sends the welcome mail from them.
        host.options.contentDir = content.Path();
        host.options.sendsWelcomeMail = true;
        host.Start();
        options.offline = false;
        // The relay's address and not the host's, or no fault would ever reach the game.
        options.serverUrl = relay.url;
    }

    // In both cases the server has carried out the request. With the first the game sees one
    // failure and later requests pass again; with the second it gets the answer, and everything
    // after that fails.
    enum class Fault { LoseTheAnswer, FallSilentAfter };
    /// The next request of the operation `method` reaches the server, and then `fault` follows.
    void Break(std::string method, Fault fault) {
        // The relay reads this state while it answers requests, so it changes only under the lock.
        const std::lock_guard lock(mutex);
        // One fault is armed at a time, and a second call replaces one that has not struck yet.
        broken = {std::move(method), fault};
    }

    /// From now on no request reaches the server.
    void FallSilent() {
        const std::lock_guard lock(mutex);
        isSilent = true;
    }

    static double InBag(PropType type) { return Game::bagMgr->GetSinglePropByType(type)->Count(); }
    static double Tickets() { return InBag(PropType::NormalRecruitTicket); }
    // Plays on until a mailbox has arrived and gives the first mail as the manager holds it now. A
    // later mailbox may bring another object, so ask again rather than keep the pointer. If no
    // mail comes it fails the test and returns null, which is why callers assert it before use.
    static std::shared_ptr<MailItemVo> WelcomeMail() {
        EXPECT_TRUE(PlayUntil([] { return !Game::mailMgr->GetAllMails().empty(); }));
        const MailList& mails = Game::mailMgr->GetAllMails();
        return mails.empty() ? nullptr : mails.front();
    }

    /// The server took the claim and shows the mail claimed, so the game pays it.
    static void PaidAtTheNextStart() {
        // Waiting for the mail comes first, because a claim left open is paid as the mailbox
        // arrives, and the bag read earlier would still be empty.
        ASSERT_TRUE(WelcomeMail());
        EXPECT_EQ(WelcomeMail()->state, MailState::Claimed);
        EXPECT_EQ(Tickets(), kTickets);
    }

    TemporaryFolder content;
    TestServer host;

private:
    void Relay(const httplib::Request& request, httplib::Response& response) {
        std::string method;
        if (request.method == "POST") {
            const auto envelope = RequestVo::FromJson(request.body);
            // The operation's name lies in a frame packed as Base64 inside the JSON envelope. If
            // either cannot be read, `method` stays empty and the request is passed on without a
            // fault.
            const auto frame = envelope ? RequestFrame::FromBase64(envelope->data) : std::nullopt;
            if (frame) method = frame->method;
        }
        // Held while the request is forwarded too, so requests pass one at a time and none slips
        // by between a fault and the silence that follows it.
        const std::lock_guard lock(mutex);
        // Set beforehand, so that each early return below leaves the game with a failed request.
        response.status = 503;
        if (isSilent) return;
        httplib::Client client(host.url);
        const auto answer = request.method == "POST"
                                ? client.Post(request.path, request.body, "application/json")
                                : client.Get(request.path);
        if (!answer) return;
        // The check for an empty name matters once a fault is spent: `broken.first` is then empty
        // too and would match a request without a method.
        if (method.empty() || method != broken.first) {
            response.status = answer->status;
            response.body = answer->body;
            return;
        }
        // Disarmed before the fault plays out, so that it strikes once.
        broken.first.clear();
        // The server has already acted by now, and the game still sees 503.
        if (broken.second == Fault::LoseTheAnswer) return;
        response.status = answer->status;
        response.body = answer->body;
        // Set only after this answer is filled in, so it still gets through and the next request
        // is the first to fail.
        isSilent = true;
    }

    std::mutex mutex;
    std::pair<std::string, Fault> broken;
    bool isSilent = false;
    // Declared last and so destroyed first: its handler uses the host, the mutex and the fault,
    // which must outlive it.
    ScriptedServer relay{[this](const auto& request, auto& response) { Relay(request, response); }};
};

TEST_F(NetActions, AMailClaimWhoseAnswerWasLostIsPaidAfterAKill) {
    Break("MailClaim", Fault::LoseTheAnswer);
    ExpectEachKept({
        {.what = "the welcome mail claimed, the server's answer lost",
         .arrange = [] { ASSERT_TRUE(WelcomeMail()); },
         .act =
             [this] {
                 Game::mailMgr->ClaimMail(this, WelcomeMail());
                 Http::Settle();
                 // The claim is still open in this run: no tickets, and the mail counts as
                 // claimable. Payment is left to the next start.
                 return Tickets() == 0 && Game::mailMgr->GetCanClaimCount() == 1;
             },
         .expectKept = PaidAtTheNextStart},
    });
}

TEST_F(NetActions, AMailClaimAwaitingItsAnswerWhenAMailboxComesIsPaidAfterAKill) {
    Break("MailClaim", Fault::LoseTheAnswer);
    ExpectEachKept({
        {.what = "the welcome mail claimed as a mailbox comes, the server's answer lost",
         .arrange = [] { ASSERT_TRUE(WelcomeMail()); },
         .act =
             [this] {
                 // The mailbox, asked for first, comes after the claim has left, and still shows
                 // the mail unclaimed.
                 const std::shared_ptr<MailItemVo> mail = WelcomeMail();
                 Game::mailMgr->LoadMail();
                 Game::mailMgr->ClaimMail(this, mail);
                 Http::Settle();
                 // The mailbox asked for earlier shows the mail unclaimed, but that says nothing
                 // of the later claim. Were the claim dropped for it, the next start would not
                 // know to pay.
                 return Tickets() == 0 && Game::mailMgr->GetCanClaimCount() == 1;
             },
         .expectKept = PaidAtTheNextStart},
    });
}

TEST_F(NetActions, AMailClaimWhoseAnswerWasLostIsPaidOnceByTheNextMailboxThatShowsItClaimed) {
    Break("MailClaim", Fault::LoseTheAnswer);
    Boot();
    ASSERT_TRUE(WelcomeMail());
    Game::mailMgr->ClaimMail(this, WelcomeMail());
    Http::Settle();
    ASSERT_EQ(Tickets(), 0);
    // No kill here: the same run loads twice. The first mailbox pays the open claim, and the
    // second, showing the same claimed mail, must leave the count at 3.
    for (const char* mailbox : {"the first mailbox after it", "the one after that"}) {
        Game::mailMgr->LoadMail();
        Http::Settle();
        EXPECT_EQ(WelcomeMail()->state, MailState::Claimed) << mailbox;
        EXPECT_EQ(Tickets(), kTickets) << mailbox;
    }
}

TEST_F(NetActions, AClaimOfAnEarlierRunPaidAtTheStartOutlastsAKill) {
    Break("MailClaim", Fault::LoseTheAnswer);
    EarlierRun([this] {
        Boot();
        ASSERT_TRUE(WelcomeMail());
        Game::mailMgr->ClaimMail(this, WelcomeMail());
        Http::Settle();
        KillNow();
    });
    // The second run pays the first run's claim and is killed at once, so the payment must already
    // be in the save by then.
    EarlierRun([this] {
        Boot();
        ASSERT_TRUE(WelcomeMail());
        ASSERT_EQ(Tickets(), kTickets) << "paid as the mailbox comes";
        KillNow();
    });
    // With the server out of reach no mailbox can pay the claim again, so the tickets found in the
    // third run come from the save.
    FallSilent();
    Boot();
    EXPECT_FALSE(Game::serverAPI->IsOnline());
    EXPECT_EQ(Tickets(), kTickets);
}

TEST_F(NetActions, AMailThatTheServerPaidIsKeptByAKillThoughTheServerIsThenOutOfReach) {
    Break("MailClaim", Fault::FallSilentAfter);
    ExpectEachKept({
        {.what = "the welcome mail claimed and paid",
         .arrange = [] { ASSERT_TRUE(WelcomeMail()); },
         .act =
             [this] {
                 Game::mailMgr->ClaimMail(this, WelcomeMail());
                 Http::Settle();
                 return Tickets() == kTickets;
             },
         .expectKept =
             [] {
                 // Makes sure that the silence took hold, for a server still answering could hide
                 // a payment that was never saved.
                 EXPECT_FALSE(Game::serverAPI->IsOnline());
                 EXPECT_EQ(Tickets(), kTickets);
             }},
    });
}

TEST_F(NetActions, AFriendsGiftThatTheServerCountsCollectedIsKeptByAKill) {
    Break("FriendSendAndCollect", Fault::FallSilentAfter);
    const RewardData& gift = ConstDefine::friendSendGift;
    ExpectEachKept({
        {.what = "a friend's gift collected",
         .record = [](UserVo& record) { record.stage = ConstDefine::UnlockFriends; },
         .arrange =
             [this] {
                 // The friend joins at the host itself, so that the gift they send below, the same
                 // operation as the one armed, does not use up the fault meant for the game.
                 WirePlayer friendOf = host.Join("friend");
                 const int64_t me = Game::user->Data().uid;
                 friendOf.ActOn<message::FriendSendAddRequest>(me);
                 // The game hears of the request only by a ping, and must know of it before it can
                 // agree. The gift needs a ping of its own below.
                 Game::serverAPI->SendPingTick();
                 Http::Settle();
                 Game::friendsMgr->AgreeFriend(this, friendOf.id, {});
                 Http::Settle();
                 friendOf.Call<message::FriendSendAndCollect>(fmt::format("sendIds: {}", me));
                 Game::serverAPI->SendPingTick();
                 Http::Settle();
                 ASSERT_EQ(Game::friendsMgr->GetAllCanCollectIds().size(), 1u);
             },
         .act =
             [this, &gift] {
                 FriendsMgr& friends = *Game::friendsMgr;
                 friends.SendAndCollectGift(this, {}, friends.GetAllCanCollectIds(), {});
                 Http::Settle();
                 // The answer came through, so the gift is in the bag before the kill. Afterwards
                 // the relay is silent and only the save can still hold it.
                 return InBag(gift.propType) == gift.propNum;
             },
         .expectKept = [&gift] { EXPECT_EQ(InBag(gift.propType), gift.propNum); }},
    });
}

}  // namespace
