/*
 * Runs a real server through the fixture and talks to it as players who sign their requests,
 * checking accounts, sessions, saves, profiles, mail and the files it serves over HTTP. Join gives
 * a logged-in player; Call returns the answer, while Try and LogIn return the code. Start restarts
 * the server, and is also what makes changed options count. Time moves by Clock::Advance, or by
 * PlayOn where a session has to live through a long wait. Many tests check both sides of a limit:
 * the last value that passes and the first that does not.
 */
#include "base/json.h"
#include "net/proto/account_code.h"
#include "net/proto/mail_templates.h"
#include "server/game/new_accounts.h"
#include "server/game/sessions.h"
#include "server_fixture.h"

namespace {

using Accounts = ServerFixture;

TEST_F(Accounts, KeepTheirIdAndSaveAcrossARestartButNotTheirSession) {
    WirePlayer ann = Join("ann"), bob = Join("bob");
    EXPECT_EQ(ann.id, 100'000'001);
    EXPECT_EQ(bob.id, 100'000'002);
    ann.Call<DataSet>("data {key: 'stage' value: '4'} data {key: 'diamond' value: '10'}");
    // The quote in this value would end a SQL string and begin a statement of its own. It has to
    // be stored as plain text and come back character for character.
    ann.Call<DataSet>("data {key: 'diamond' value: \"7'); DROP TABLE saves; --\"}");

    Start();
    EXPECT_EQ(ann.Try<Tick>(), NEED_LOGIN);
    ASSERT_EQ(ann.LogIn(), OK);  // signed with the stale session
    EXPECT_EQ(ann.id, 100'000'001);
    const auto saved = ann.Call<DataGet>("module: ['stage', 'diamond', 'coin']").data();
    // The coin field was never stored, so it is left out of the answer instead of coming back
    // empty.
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.at("stage"), "4");
    EXPECT_EQ(saved.at("diamond"), "7'); DROP TABLE saves; --");
    bob.LogIn();
    EXPECT_TRUE(bob.Call<DataGet>("module: 'stage'").data().empty());
    EXPECT_EQ(bob.code, OK);
}

TEST_F(Accounts, ASessionOutlivesANewLoginAndServesOnlyItsOwnPlayer) {
    WirePlayer ann = Join("ann"), annAgain = Join("ann"), thief = Join("thief");
    EXPECT_NE(ann.sessionId, annAgain.sessionId);
    EXPECT_EQ(ann.Try<Tick>(), OK);
    // The thief keeps a valid session and signature of their own and changes just the id, so the
    // server must compare the id with the session's owner.
    thief.id = ann.id;
    EXPECT_EQ(thief.Try<DataGet>("module: 'stage'"), NEED_LOGIN);
}

TEST_F(Accounts, BadRequestsAreRefusedWithTheirOwnCode) {
    WirePlayer ann = Join("ann");
    // Both start as copies of one valid request and are then spoilt in a single field each, so
    // that each refusal has one cause. The changed sid no longer fits the signature.
    RequestVo forged = ann.Sign({"Tick", ""}), truncated = forged;
    forged.sid += 1;
    truncated.data = "AAmr";
    // Each code tells how far a request got. Data that cannot be read is a PARAMETER_ERROR even
    // under a signature that no longer fits, and a well signed request for a method that is not
    // served is a METHOD_ERROR.
    const std::pair<std::string, ServerCode> cases[] = {
        {"<html>", PARAMETER_ERROR},
        {R"({"data":7})", PARAMETER_ERROR},
        {truncated.ToJson(), PARAMETER_ERROR},
        {std::string(5 << 20, ' '), PARAMETER_ERROR},
        {forged.ToJson(), SIGN_ERROR},
        {ann.Sign({"FriendFightEnd", ""}).ToJson(), METHOD_ERROR},
        {ann.Sign({"DataSet", "\xff\xff"}).ToJson(), PARAMETER_ERROR},
        {ann.Sign({"Login", ""}).ToJson(), PARAMETER_ERROR},
    };
    for (const auto& [body, code] : cases)
        EXPECT_EQ(ann.Post(body).code, code) << body.substr(0, 80);
}

TEST_F(Accounts, TextsThatAreNotUtf8AreRefusedAndLoggedOnlyNowAndThen) {
    WirePlayer ann = Join("ann");
    // A search for a name of one byte that begins no character of UTF-8.
    const RequestFrame search{"FriendSearch", std::string("\x12\x01\xff", 3)};
    testing::internal::CaptureStderr();
    // Each request is signed anew, so none of them is a repeat of another.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(ann.Post(ann.Sign(search).ToJson()).code, PARAMETER_ERROR);
    const std::string logged = testing::internal::GetCapturedStderr();
    // Ten lines in the minute, and not one more.
    size_t lines = 0;
    for (size_t at = logged.find("protobuf: "); at != std::string::npos;
         at = logged.find("protobuf: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 10u) << logged.substr(0, 400);
}

TEST_F(Accounts, AProfileFollowsTheSaveUntilOneIsUploaded) {
    WirePlayer ann = Join("ann"), bob = Join("bob");
    // Bob does the looking, so these requests do not count as activity of Ann's, which the times
    // at the end depend on.
    const auto look = [&](int type) {
        return bob.Call<ProfileGet>(fmt::format("playerId: {} type: {}", ann.id, type))
            .msgplayerprofiledetail();
    };
    // The default name ends in the last five digits of the id, 100'000'001.
    EXPECT_EQ(look(1).name(), "Hero_00001");
    ann.Call<DataSet>("data {key: 'name' value: 'Ann'} data {key: 'stage' value: '3'}");
    EXPECT_EQ(look(1).name(), "Ann");
    EXPECT_EQ(look(1).rank(), 3);

    // The playerId and arenaScore sent here are not taken over: the profile keeps Ann's own id and
    // a score of 0.
    ann.Call<ProfileSet>(
        "info {name: 'Annie' rank: 12 playerId: 5 arenaScore: 9000"
        " defenceCards: 'battle' pvpDefenceCards: 'defence'}");
    ann.Call<DataSet>("data {key: 'name' value: 'Stale'}");
    EXPECT_EQ(look(1).name(), "Annie");
    EXPECT_EQ(look(1).playerid(), ann.id);
    EXPECT_EQ(look(1).arenascore(), 0);
    // Type 1 shows the defence team and type 0 the one for player fights.
    EXPECT_EQ(look(1).defencecards(), "battle");
    EXPECT_EQ(look(0).defencecards(), "defence");

    // Ann's last request was at kStart. Up to 120 seconds later the answer is -1, and from 121 it
    // is the time of that request.
    Clock::Advance(120);
    EXPECT_EQ(look(1).lastactivetime(), -1);
    Clock::Advance(1);
    EXPECT_EQ(look(1).lastactivetime(), kStart);
    EXPECT_EQ(bob.Try<ProfileGet>("playerId: 42"), NOT_EXIST);
}

TEST_F(Accounts, OnlyAGameMasterBansLooksUpAndSendsMail) {
    WirePlayer master = Join("master"), bob = Join("bob");
    EXPECT_EQ(bob.ActOn<GmChangeUserStat>(master.id, "stat: 1"), NO_PERMISSION);
    EXPECT_EQ(bob.ActOn<GmGetAccountInfo>(master.id), NO_PERMISSION);
    EXPECT_EQ(bob.ActOn<GmSendMail>(bob.id, "mailId: 11001"), NO_PERMISSION);
    // The master has the permission, so now the target counts: an unknown player or an unknown
    // mail template is NOT_EXIST.
    EXPECT_EQ(master.ActOn<GmChangeUserStat>(42, "stat: 1"), NOT_EXIST);
    EXPECT_EQ(master.ActOn<GmSendMail>(bob.id, "mailId: 42"), NOT_EXIST);
    EXPECT_EQ(master.ActOn<GmSendMail>(bob.id, "targetPlayerId: 42 mailId: 11001"), NOT_EXIST);
    EXPECT_THAT(bob.Call<MailLoad>().mails(), IsEmpty());

    EXPECT_EQ(master.ActOn<GmChangeUserStat>(master.id, "stat: 1"), NO_PERMISSION);
    EXPECT_EQ(master.Try<Tick>(), OK) << "a game master cannot ban themselves";
    master.ActOn<GmChangeUserStat>(bob.id, "stat: 1");
    // A ban works at once on the session that is already open, as well as on a new login.
    EXPECT_EQ(bob.Try<Tick>(), STATE_ERROR);
    EXPECT_EQ(bob.LogIn(), STATE_ERROR);
    // Without a stat the field has its default of 0, which lifts the ban. Bob's old session works
    // again with no new login.
    master.ActOn<GmChangeUserStat>(bob.id);
    EXPECT_EQ(bob.Try<Tick>(), OK);
}

TEST_F(Accounts, NobodyIsAGameMasterUnlessNamed) {
    // The fixture's options name a game master, so the list is emptied and the server restarted.
    // Being the first account must give no rights either.
    options.gameMasters.clear();
    Start();
    WirePlayer first = Join("first"), bob = Join("bob");
    EXPECT_EQ(first.ActOn<GmGetAccountInfo>(bob.id), NO_PERMISSION);
    EXPECT_EQ(first.ActOn<GmChangeUserStat>(bob.id, "stat: 1"), NO_PERMISSION);
}

TEST_F(Accounts, ALookUpShowsTheIdentifierMaskedWithTheCodeOfTheBanText) {
    const std::string identifier = "8c1f0e52-d3a7-4b9e-a6f1-2e7d90c4b5aa";
    WirePlayer master = Join("master"), bob = Join(identifier), tiny = Join("tiny");
    const std::string code = AccountCode::Of(identifier);
    EXPECT_EQ(code.size(), 8u);
    EXPECT_NE(code, AccountCode::Of("tiny"));
    // A long identifier shows its first and last three characters. One of four characters shows
    // none, since three from each end would give it all away.
    EXPECT_EQ(master.Call<GmGetAccountInfo>(fmt::format("targetPlayerId: {}", bob.id)).account(),
              "8c1…5aa (" + code + ")");
    EXPECT_EQ(master.Call<GmGetAccountInfo>(fmt::format("targetPlayerId: {}", tiny.id)).account(),
              "… (" + AccountCode::Of("tiny") + ")");
}

TEST_F(Accounts, AMailsStateOnlyRisesAndOnlyForItsOwner) {
    WirePlayer master = Join("master"), bob = Join("bob");
    master.ActOn<GmSendMail>(bob.id, "mailId: 11001");
    // The id 42 is not in Bob's mailbox; it goes along in each request to show that an unknown id
    // does not hinder the known one.
    const std::string mail = fmt::format("ids: [{}, 42]", bob.Call<MailLoad>().mails().at(0).id());
    const auto status = [&] { return bob.Call<MailLoad>().mails().at(0).status(); };

    // The master sent this mail but does not own it, so the claim changes nothing.
    master.Call<MailClaim>(mail);
    EXPECT_EQ(status(), 0);
    bob.Call<MailRead>(mail);
    EXPECT_EQ(status(), 1);
    bob.Call<MailClaim>(mail);
    // Claiming twice is no error, and reading a claimed mail must not bring its status back from 2
    // to 1.
    EXPECT_EQ(bob.Try<MailClaim>(mail), OK);
    bob.Call<MailRead>(mail);
    EXPECT_EQ(status(), 2);
    bob.Call<MailDel>(mail);
    EXPECT_THAT(bob.Call<MailLoad>().mails(), IsEmpty());

    master.ActOn<GmSendMail>(bob.id, "mailId: 10001");
    EXPECT_EQ(bob.Call<MailLoad>().mails().at(0).id(), 1)
        << "a version update has its template's id";
    // Bob is played on through the week because his session would otherwise end after a day
    // without requests, and MailLoad would fail for that reason.
    PlayOn(7 * Clock::kDay - 1, {&bob});
    EXPECT_EQ(bob.Call<MailLoad>().mails_size(), 1) << "a second before its seventh day is over";
    Clock::Advance(1);
    EXPECT_THAT(bob.Call<MailLoad>().mails(), IsEmpty());
    EXPECT_EQ(bob.code, OK);
}

TEST_F(Accounts, ARequestIsServedOnceThoughItMayComeOutOfOrder) {
    WirePlayer ann = Join("ann");
    const RequestVo first = ann.Sign({"Tick", ""}), second = ann.Sign({"Tick", ""});
    std::vector<RequestVo> later;
    // With kWindow more requests signed, the first of them is kWindow - 1 behind the last and can
    // still be told from a repeat. The request called first is kWindow + 1 behind, so it is
    // refused whether or not it was seen.
    for (int i = 0; i < server::Sessions::kWindow; ++i) later.push_back(ann.Sign({"Tick", ""}));
    const std::pair<const RequestVo*, ServerCode> cases[] = {
        {&second, OK},
        {&first, OK},  // overtaken on its way
        {&first, REPEATED_MESSAGE},
        {&second, REPEATED_MESSAGE},
        {&later.back(), OK},
        {&later.front(), OK},
        {&first, REPEATED_MESSAGE},  // too far behind to tell
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(ann.Post(request->ToJson()).code, code) << request->sid;

    ann.LogIn();
    // This request belongs to the session from before the login, whose record of served requests
    // must not be lost when a new one opens.
    EXPECT_EQ(ann.Post(later.front().ToJson()).code, REPEATED_MESSAGE)
        << "the old session is still open, and remembers";
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

TEST_F(Accounts, ASessionEndsAfterADayWithoutRequests) {
    WirePlayer ann = Join("ann"), bob = Join("bob");
    // Exactly kIdleSeconds of silence is still allowed; the session ends one second later. Bob,
    // silent for both waits, is past the limit by the second check.
    Clock::Advance(server::Sessions::kIdleSeconds);
    EXPECT_EQ(ann.Try<Tick>(), OK);
    Clock::Advance(server::Sessions::kIdleSeconds);
    EXPECT_EQ(ann.Try<Tick>(), OK) << "each request keeps it open";
    EXPECT_EQ(bob.Try<Tick>(), NEED_LOGIN) << "but only its own";
    Clock::Advance(server::Sessions::kIdleSeconds + 1);
    EXPECT_EQ(ann.Try<Tick>(), NEED_LOGIN);
    EXPECT_EQ(ann.LogIn(), OK);
    EXPECT_EQ(ann.Try<Tick>(), OK);
}

TEST_F(Accounts, APlayersLatestThirtyTwoSessionsStayOpen) {
    WirePlayer bob = Join("bob");
    std::vector<WirePlayer> logins;
    // The 33rd login closes the oldest session, so the first is refused and the other 32 still
    // answer.
    for (int i = 0; i < 33; ++i) logins.push_back(Join("ann"));
    EXPECT_EQ(logins.front().Try<Tick>(), NEED_LOGIN);
    for (size_t i = 1; i < logins.size(); ++i) EXPECT_EQ(logins[i].Try<Tick>(), OK) << i;
    EXPECT_EQ(bob.Try<Tick>(), OK) << "another player's are his own";
}

using Growth = ServerFixture;

TEST_F(Growth, NewAccountsFromEachAddressAreBoundedByTheHourThroughARestart) {
    options.newAccountsPerHour = 3;
    Start();
    const char* const addresses[] = {"127.0.0.1", "127.0.0.2"};
    // The address is part of the identifier, so the same name from two addresses makes two
    // accounts. It has to be set before LogIn, which is when the account is made.
    const auto newcomer = [&](const char* from, const std::string& name) {
        WirePlayer player(url, fmt::format("{} from {}", name, from));
        player.from = from;
        return player.LogIn();
    };
    // Each address's three in turn, so that each account is made between the other's.
    for (const char* hour : {"first", "second"}) {
        for (int i = 0; i < 3; ++i)
            for (const char* from : addresses)
                EXPECT_EQ(newcomer(from, fmt::format("{} {}", hour, i)), OK) << from << " " << hour;
        // A refused login leaves no account behind, so "late" is still a newcomer at each later
        // try.
        for (const char* from : addresses)
            EXPECT_EQ(newcomer(from, "late"), OPERATE_FAIL) << from << " " << hour;
        EXPECT_EQ(Join("first 0 from 127.0.0.1", 0, "127.0.0.2").code, OK)
            << "an account that is there logs in as ever, from anywhere";
        Start();
        // The clock stands still while the accounts are made, so all three of an address leave the
        // count at the same second.
        Clock::Advance(server::NewAccounts::kPeriodSeconds - 1);
        for (const char* from : addresses)
            EXPECT_EQ(newcomer(from, "late"), OPERATE_FAIL)
                << from << " " << hour << ": the hour is not yet over, and a restart ends nothing";
        Clock::Advance(1);
    }
}

TEST_F(Growth, APlayersSaveIsBounded) {
    WirePlayer ann = Join("ann");
    const auto store = [&](const std::string& key, size_t bytes) {
        return ann.Try<DataSet>(
            fmt::format("data {{key: '{}' value: '{}'}}", key, std::string(bytes, 'x')));
    };
    // Of 1,048,576 bytes the first field takes 614,400, which leaves 434,176 for the second. The
    // names are not counted, or the two values could not fill the limit exactly.
    constexpr size_t kMost = 1 << 20, kFirst = 600 << 10;
    EXPECT_EQ(store("a", kFirst), OK);
    EXPECT_EQ(store("b", kMost - kFirst + 1), PARAMETER_ERROR);
    EXPECT_EQ(ann.Call<DataGet>("module: ['a', 'b']").data().size(), 1u) << "and changes nothing";
    EXPECT_EQ(store("b", kMost - kFirst), OK);
    // The save is full here, so this passes only if the old value is taken off before the new one
    // is added.
    EXPECT_EQ(store("a", kFirst), OK) << "a field that is replaced counts once";

    // 256 fields, each with a name of 64 bytes at most.
    std::string fields;
    // With a and b these make 255 fields. The name of 64 bytes is the 256th, and the next new one
    // is refused. Their values are empty because no bytes are left.
    for (int i = 0; i < 253; ++i) fields += fmt::format("data {{key: 'f{}' value: ''}}", i);
    EXPECT_EQ(ann.Try<DataSet>(fields), OK);
    EXPECT_EQ(store(std::string(65, 'k'), 0), PARAMETER_ERROR);
    EXPECT_EQ(store(std::string(64, 'k'), 0), OK);
    EXPECT_EQ(store("one too many", 0), PARAMETER_ERROR);
    // Replacing a field adds none, so it still works when all 256 are in use.
    EXPECT_EQ(store("a", 1), OK);
}

TEST_F(Growth, ALoginAndAProfileAreBoundedInSize) {
    EXPECT_EQ(WirePlayer(url, std::string(256, 'i')).LogIn(), OK);
    EXPECT_EQ(WirePlayer(url, std::string(257, 'i')).LogIn(), PARAMETER_ERROR);

    WirePlayer ann = Join("ann");
    const struct {
        const char* field;
        size_t most;
    } fields[] = {{"name", 96}, {"defenceCards", 64 << 10}, {"pvpDefenceCards", 64 << 10}};
    // Each limit is tried exactly and one byte over, so a list of 65,536 bytes passes and one of
    // 65,537 does not.
    for (const auto& [field, most] : fields) {
        const auto set = [&](size_t bytes) {
            return ann.Try<ProfileSet>(
                fmt::format("info {{{}: '{}'}}", field, std::string(bytes, 'x')));
        };
        EXPECT_EQ(set(most), OK) << field;
        EXPECT_EQ(set(most + 1), PARAMETER_ERROR) << field;
    }
}

using ContentServer = ServerFixture;

TEST_F(ContentServer, ServesItsOwnFilesAndNothingElse) {
    httplib::Client client(url);
    EXPECT_EQ(
        Json::Parse(client.Get("/content/version.json?t=5")->body).value()["code_ver"].AsString(),
        std::to_string(ConstDefine::CodeVersion));
    const auto templates =
        MailTemplates::ParseConfigs(client.Get("/content/MailConfig.json")->body).value();
    for (const char* language : {"en", "cn", "hk"}) {
        auto texts = MailTemplates::ParseTexts(
                         client.Get("/content/" + MailTemplates::TextFile(language))->body)
                         .value();
        // Each template must have a text in each language, or a player would get a blank mail.
        for (const MailConfig& config : templates)
            EXPECT_NE(texts[config.templateId].context, "") << language << config.templateId;
    }
    // Two of these paths climb out of the content folder, once plainly and once with the dots
    // written as %2e, so the check has to hold after decoding too.
    for (const char* path : {"/content/nothing", "/content/../../build.ninja",
                             "/content/%2e%2e/%2e%2e/build.ninja", "/game/handle"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    // Three overlapping ranges would each repeat the whole file, and get an empty body instead.
    EXPECT_EQ(client.Get("/content/version.json", {{"Range", "bytes=0-,0-,0-"}})->body, "");
}

TEST_F(ContentServer, WillNotShareItsPort) {
    // The fixture's server already listens with these same options.
    EXPECT_THROW(server::WebServer second(options), std::runtime_error);
}

}  // namespace
