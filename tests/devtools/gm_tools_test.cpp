/*
 * Sends the game masters' commands to a running test server and checks their effect through bob, a
 * second player with his own connection. The commands return before the server has answered, hence
 * Settle before each check.
 */
#include "devtools/gm_tools.h"

#include "net/net_fixture.h"
#include "net/proto/mail.pb.h"
#include "support/wire_player.h"

namespace {

/// The game is the server's first player, and so one of its game masters.
struct GmCommands : NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        bob.LogIn();
    }
    WirePlayer bob{host.url, "bob"};
};

TEST_F(GmCommands, MailGoesToTheConfiguredPlayerEachTimeAndABanHolds) {
    GMTools::mailTargetId = bob.id;
    GMTools::ExcuteSendMail();
    GMTools::ExcuteSendMail();
    Http::Settle();
    const auto mails = bob.Call<message::MailLoad>().mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].tplid(), GMTools::kMailId);

    GMTools::ExcuteGmAccountInfo(bob.id);
    GMTools::ExcuteBlockAccount(bob.id);
    Http::Settle();
    // The ban shows in bob's next call, which the server now rejects.
    EXPECT_EQ(bob.Try<message::Tick>(), ServerCode::STATE_ERROR);
}

TEST_F(GmCommands, AServerThatCountsNobodyAsGameMasterRefusesThemAll) {
    // The list is emptied before the restart, after which both players log in again.
    host.options.gameMasters.clear();
    host.Stop();
    host.Start();
    ASSERT_EQ(LogIn(), ServerCode::OK);
    bob.LogIn();
    GMTools::mailTargetId = bob.id;
    GMTools::ExcuteSendMail();
    GMTools::ExcuteBlockAccount(bob.id);
    Http::Settle();
    // A call that succeeds and an empty mailbox show that neither command took effect.
    EXPECT_EQ(bob.Try<message::Tick>(), ServerCode::OK);
    EXPECT_EQ(bob.Call<message::MailLoad>().mails().size(), 0);
}

}  // namespace
