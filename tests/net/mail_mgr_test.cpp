/*
 * Runs a MailMgr against the test server and checks what claims pay, what the save remembers and
 * how templates turn into mails. A test usually has the server send mails, opens the mailbox and
 * then settles the requests, since answers reach the manager only there. The manager goes on
 * writing to `saved` after Init, so opening the mailbox again on the same `saved` stands for the
 * next start of the game. Payment is read from one counter of the game's user, which makes a claim
 * paid twice show as a doubled amount.
 */
#include "net/mail/mail_mgr.h"

#include <fmt/ranges.h>

#include "base/log.h"
#include "modes/arena/pvp_mgr.h"
#include "net_fixture.h"

namespace {

// `saved` is declared before `mails`, so it outlives the manager that keeps writing to it.
class Mail : public NetFixture {
protected:
    /// Has the content server publish other templates, each with the text "{ver} {seasonId}".
    void Publish(const std::string& templates) {
        WriteFileAtomically(content.Path() / "MailConfig.json", templates);
        // Only template 1 gets a text here. A test that publishes further ids must write this file
        // again after Publish.
        WriteFileAtomically(content.Path() / "MailCfg_en.json",
                            R"({"1":{"title":"T","context":"{ver} {seasonId}"}})");
        // The folder is named before Start, so that the server comes up with the templates just
        // written.
        host.options.contentDir = content.Path();
        host.Start();
    }

    void Open() {
        mails.Init(saved);
        Http::Settle();
    }

    // The mails are sent before the mailbox is asked for, so its first answer already holds them.
    // One Settle, that of Open, carries both.
    void OpenWithServerMails(std::initializer_list<int> templates) {
        for (int id : templates) Api().SendGmMail(this, id, {kMyId}, {});
        Open();
    }

    // Goes round the mailbox and hands the manager a single message. The templates must have been
    // loaded by Open, or there is nothing to fill the mail from.
    MailItemVo Parse(int64_t id, int tplId, const std::string& pms = "") const {
        message::MsgMailItem item;
        item.set_id(id);
        item.set_tplid(tplId);
        item.set_pms(pms);
        return mails.ParseMail(item);
    }

    // A reward of item 1002 raises this counter by its amount: "1002:7" takes it from 0 to 7.
    static int Diamonds() { return Game::user->AdCounter(); }

    TemporaryFolder content;
    MailVo saved;
    MailMgr mails;
};

TEST_F(Mail, AClaimPaysOnceWhateverOvertakesIt) {
    OpenWithServerMails({11001});
    const auto mail = mails.GetAllMails().at(0);
    EXPECT_EQ(mail->title, "From the harbour office");
    EXPECT_EQ(mails.GetCanClaimCount(), 1);

    mails.ClaimMail(this, mail, Note("granted"));
    // The first claim still awaits its answer here, so neither this call nor the two after it may
    // send or pay another.
    mails.ClaimMail(this, mail, Note("granted again"));
    mails.ReadAndClaimAll({});
    mails.ReadMail(mail);
    // Must come before TakeHeard, which settles the requests: until then the server has not
    // confirmed the claim and nothing is paid.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("granted"));
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(mail->state, MailState::Claimed);

    Open();
    EXPECT_EQ(mails.GetAllMails().at(0)->state, MailState::Claimed);
}

TEST_F(Mail, AClaimAwaitingItsAnswerWhenTheMailboxComesIsPaidOnceByTheAnswer) {
    OpenWithServerMails({11001});
    // The id is kept rather than the mail, because the mailbox on its way replaces the object that
    // the manager holds.
    const int64_t id = mails.GetAllMails().at(0)->id;
    Listen(mails, {MailMgr::Event::MailUpdated});
    // A mailbox asked for before the claim comes between the claim and its answer, and still
    // shows the mail unclaimed.
    mails.LoadMail();
    mails.ClaimMail(this, mails.GetMail(id), Note("granted"));
    // The mailbox is answered first and gives the first event. Then the claim's answer calls back
    // and gives the second.
    EXPECT_THAT(TakeHeard(), ElementsAre("MailUpdated", "granted", "MailUpdated"));
    EXPECT_EQ(Diamonds(), 50);
    // A claim's id stays in this list from its sending until its outcome is known, and left behind
    // it could be paid again by a later load.
    EXPECT_THAT(saved.claimsSent, IsEmpty());
    EXPECT_EQ(mails.GetMail(id)->state, MailState::Claimed) << "the mailbox's copy too";
    EXPECT_EQ(mails.GetCanClaimCount(), 0);

    mails.ClaimMail(this, mails.GetMail(id), Note("granted again"));
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "nothing is left to claim";
    Open();
    EXPECT_EQ(Diamonds(), 50) << "paid once";
}

TEST_F(Mail, AClaimWhoseAnswerNeverCameIsPaidByTheNextLoadIfTheServerTookIt) {
    OpenWithServerMails({11001, 11001});
    const int64_t taken = mails.GetAllMails().at(0)->id;
    const int64_t neverSent = mails.GetAllMails().at(1)->id;
    {
        // A game that dies with its claim on the way: the server takes it, nobody hears.
        MailMgr dying;
        // The claim is not settled inside this block, so the manager is gone by the time the
        // answer arrives, and only the id in `saved` tells of it.
        dying.Init(saved);
        Http::Settle();
        dying.ClaimMail(this, dying.GetMail(taken));
    }
    Http::Settle();
    EXPECT_THAT(saved.claimsSent, ElementsAre(taken));
    // And one that died before its claim left.
    saved.claimsSent.push_back(neverSent);

    // The mailbox decides both claims. The mail shown claimed is paid its 50, and the one shown
    // unclaimed is struck from the list unpaid and can be claimed again.
    Open();
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_THAT(saved.claimsSent, IsEmpty());
    EXPECT_EQ(mails.GetMail(taken)->state, MailState::Claimed);
    EXPECT_TRUE(mails.GetMail(neverSent)->CanClaim());
    Open();
    EXPECT_EQ(Diamonds(), 50) << "paid once";
}

TEST_F(Mail, ClaimAllWaitsForTheServerAndThenSettlesEverything) {
    OpenWithServerMails({11001});
    // The last argument is how long the mail lives on the game's clock.
    mails.AddLocalMail("title", "content", {RewardData(1002, 7.0)}, 100);
    host.Stop();
    mails.ReadAndClaimAll({});
    Http::Settle();
    // Even the local mail, which needs no server, stays unpaid while the claim of the server's
    // mail fails, so both are still there to claim.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(mails.GetCanClaimCount(), 2);

    host.Start();
    mails.ReadAndClaimAll({});
    Http::Settle();
    // 50 from the server's mail and 7 from the local one.
    EXPECT_EQ(Diamonds(), 57);
    EXPECT_EQ(mails.GetNewMailCount() + mails.GetCanClaimCount(), 0);
    EXPECT_EQ(saved.localMails.at(0)->state, MailState::Claimed);
}

// With nothing to claim, reading alone takes the mail out of the count of new ones, and it must
// not move to the claimable count.
TEST_F(Mail, ALetterWithoutAttachmentIsDoneWithOnceRead) {
    Publish(R"({"1":{"templateId":1,"type":4}})");
    OpenWithServerMails({1});
    EXPECT_EQ(mails.GetNewMailCount(), 1);
    mails.ReadMail(mails.GetAllMails().at(0));
    Http::Settle();
    EXPECT_EQ(mails.GetNewMailCount() + mails.GetCanClaimCount(), 0);
}

TEST_F(Mail, LocalMailsNeedNoServerAndLeaveTheSaveWhenTheyExpire) {
    Publish("{}");
    // Replaces the template list with text that is no JSON. Local mails carry their own title and
    // rewards and must work all the same.
    WriteFileAtomically(content.Path() / "MailConfig.json", "<html>");
    Open();
    mails.AddLocalMail("long", "", {RewardData(1002, 7.0)}, 200);
    mails.AddLocalMail("short", "", {}, 100);
    Listen(mails, {MailMgr::Event::MailUpdated});

    // A mail of lifetime 100 is still listed at exactly 100 and goes at 101. The single event
    // heard below shows that the first Tick announced nothing.
    Clock::Advance(100);
    mails.Tick(0);
    EXPECT_EQ(mails.GetAllMails().at(0)->title, "short");
    Clock::Advance(1);
    mails.Tick(0);
    EXPECT_EQ(saved.localMails.size(), 1u);
    EXPECT_THAT(TakeHeard(), ElementsAre("MailUpdated"));

    mails.ReadAndClaimAll({});
    // Paid without a Settle in between, since no server has a say in a local mail.
    EXPECT_EQ(Diamonds(), 7);
    // Nothing is left to claim, so this call raises no event: the one heard below belongs to the
    // first call.
    mails.ReadAndClaimAll({});
    EXPECT_THAT(TakeHeard(), ElementsAre("MailUpdated"));
}

TEST_F(Mail, TemplatesFillTheirTextsAndABadOneLeavesTheMailBlank) {
    // A text of "" marks a mail left blank. One bad item among the attachments voids the good ones
    // beside it, as with "1003:10000000;1003:1e18", while 2147483647 is the largest amount taken.
    const struct {
        const char *config, *pms, *content;
        bool canClaim;
    } cases[] = {
        {R"("type":1,"id":5,"attachment":"1002:1","clientParam":"verCode:3;ver:1.2")", "",
         "1.2 {seasonId}", true},
        {R"("type":1,"id":5,"attachment":"1002:1","clientParam":"verCode:4;ver:2")", "",
         "2 {seasonId}", false},
        {R"("type":1,"id":6,"attachment":"1002:1","clientParam":"verCode:3;ver:1")", "", "", false},
        {R"("type":1,"id":5,"attachment":"1002:1","clientParam":"verCode:x;ver:1")", "", "", false},
        {R"("type":2)", R"({"seasonId":"8"})", "{ver} 8", false},
        {R"("type":3)", R"({"score":"many"})", "", false},
        {R"("type":3)", "{broken", "", false},
        {R"("type":4,"attachment":"1002:lots")", "", "", false},
        // No reward of the tables comes near 2^31, which they are checked against as they are
        // packed: beyond it an amount is a forgery, or a slip that pays for ever.
        {R"("type":4,"attachment":"1002:1e300")", "", "", false},
        {R"("type":4,"attachment":"1002:9223372036854775807")", "", "", false},
        {R"("type":4,"attachment":"1001:1e300")", "", "", false},
        {R"("type":4,"attachment":"1003:10000000;1003:1e18")", "", "", false},
        {R"("type":4,"attachment":"1002:2147483648")", "", "", false},
        {R"("type":4,"attachment":"1002:-1")", "", "", false},
        {R"("type":4,"attachment":"1003:2147483647")", "", "{ver} {seasonId}", true},
        {R"("type":4},"2":{"templateId":1,"type":4,"attachment":"1002:1")", "", "{ver} {seasonId}",
         true},
    };
    for (const auto& [config, pms, text, canClaim] : cases) {
        // The case lands inside template "1". The last case closes that brace early and opens a
        // template "2" with the same templateId, so the list holds two and the later one, with its
        // attachment, must win.
        Publish(fmt::format(R"({{"1":{{"templateId":1,{}}}}})", config));
        Open();
        const MailItemVo mail = Parse(5, 1, pms);
        EXPECT_EQ(mail.content, text) << config;
        EXPECT_EQ(mail.CanClaim(), canClaim) << config;
    }
}

TEST_F(Mail, AMailOfMoreAttachmentsThanAMailHoldsPaysNoneOfThem) {
    const auto diamonds = [](size_t items) {
        std::vector<std::string> each(items, "1002:1");
        return fmt::format("{}", fmt::join(each, ";"));
    };
    // A separator at the end holds no item, so the first mail holds just what a mail can.
    Publish(fmt::format(R"({{"1":{{"templateId":1,"type":4,"attachment":"{};"}},)"
                        R"("2":{{"templateId":2,"type":4,"attachment":"{}"}},)"
                        R"("3":{{"templateId":3,"type":4,"attachment":"{}"}}}})",
                        diamonds(MailItemVo::kMostRewards), diamonds(MailItemVo::kMostRewards + 1),
                        diamonds(10'000)));
    // Replaces the text that Publish wrote, so that the titles tell the three mails apart whatever
    // their order in the list.
    WriteFileAtomically(content.Path() / "MailCfg_en.json",
                        R"({"1":{"title":"Full"},"2":{"title":"Over"},"3":{"title":"Flood"}})");
    OpenWithServerMails({1, 2, 3});
    ASSERT_EQ(mails.GetAllMails().size(), 3u);
    EXPECT_EQ(mails.GetCanClaimCount(), 1);

    mails.ReadAndClaimAll({});
    Http::Settle();
    // Each item is one diamond, so the total equals the number of items in the one mail that pays.
    EXPECT_EQ(Diamonds(), static_cast<int>(MailItemVo::kMostRewards));
    for (const auto& mail : mails.GetAllMails())
        EXPECT_EQ(mail->rewards.size(), mail->title == "Full" ? MailItemVo::kMostRewards : 0)
            << mail->title;
    Log::TakeWarnings();
}

TEST_F(Mail, TheEndOfASeasonPaysByTheFinalScore) {
    Open();
    // The score comes as a string within the parameters. Both the rank named in the text and the
    // rewards must follow from it as PvPMgr works them out.
    const MailItemVo mail = Parse(5, 10003, R"({"score":"1234"})");
    EXPECT_THAT(mail.content, testing::HasSubstr("1234 points, with the rank of " +
                                                 PvPMgr::GetPvPRankLevelNameByScore(1234)));
    EXPECT_TRUE(mail.CanClaim());
    EXPECT_EQ(mail.rewards, PvPMgr::GetSessionRewardByScore(1234));
}

}  // namespace
