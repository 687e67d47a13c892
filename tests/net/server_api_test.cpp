/*
 * Drives the game's server calls from outside, either against a host that a test can stop and
 * restart or against a scripted list of answers. A test sends requests through Api() with
 * callbacks that note a text each. Asked() then names the requests the server got, and TakeHeard()
 * gives the noted texts, so a test can check what was sent apart from what the caller was told.
 * The later fixtures change the host before the game starts: down at first, speaking TLS, or short
 * of connections.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "base/codecs.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "events/event_rank_vo.h"
#include "net_fixture.h"
#include "platform/platform.h"
#include "support/throwaway_certificate.h"
#include "ui/tip_mgr.h"

namespace {

using enum ServerCode;

class Session : public NetFixture {
protected:
    // The login payload is serialized first and then wrapped in the JSON envelope, as a server
    // would send it. It carries kMyId, so a scripted login lets the same player in again.
    static std::string LoginAnswer() {
        message::Login::Down down;
        down.mutable_res()->set_userid(kMyId);
        return ResponseVo{.data = down.SerializeAsString()}.ToJson();
    }

    void Save() { Api().SaveData(this, {{"stage", "6"}}, Note("saved"), Note("failed")); }

    static bool IsBusy() { return Scene::Canvas()->Find("loadingGo")->IsActiveSelf(); }
    // Looks at the newest toast alone. One that is no longer active counts as no toast, so the
    // text of an earlier message is not taken for a new one.
    static std::string LastToast() {
        const Node* toast = Scene::Canvas()->Find("toasts")->Children().back();
        return toast->IsActiveSelf() ? toast->GetInChildren<Text>()->GetText() : "";
    }

    // The same answer is paired with NEED_LOGIN in the table of login answers below.
    const std::string kNeedLogin = R"({"code":1006})";
};

TEST_F(Session, SurvivesARestartOfTheServerUnnoticed) {
    EXPECT_EQ(Game::user->Uid(), kMyId);
    host.Start();
    // Neither save may report a failure, though the session was begun before the host started
    // again.
    Save();
    Save();
    EXPECT_THAT(TakeHeard(), ElementsAre("saved", "saved"));

    ServerAPI::SaveFields loaded;
    Api().LoadData(this, {"stage", "coin"}, [&](const auto& fields) { loaded = fields; }, {});
    Http::Settle();
    // Of the two fields asked for, "coin" was never saved. It is left out of the result, not
    // returned as an empty value.
    EXPECT_EQ(loaded, (ServerAPI::SaveFields{{"stage", "6"}}));
}

TEST_F(Session, ALoginAlwaysEndsWhateverTheServerSays) {
    // "{}" is enough for an upload to succeed, but a login needs its payload and so fails on it. A
    // code without a name, such as 7, comes back to the caller unchanged.
    const std::pair<std::string, ServerCode> cases[] = {
        {"", RequestFail},   {"<html>", RequestFail},  {R"({"data":"//8="})", RequestFail},
        {"{}", RequestFail}, {kNeedLogin, NEED_LOGIN}, {R"({"code":7,"msg":"No"})", ServerCode{7}},
    };
    for (const auto& [answer, code] : cases) {
        Script({answer});
        EXPECT_EQ(LogIn(), code) << answer;
        // A login that is told to log in does not try again, or it could go round for ever.
        EXPECT_THAT(Asked(), ElementsAre("Login"));
    }
}

TEST_F(Session, ARequestIsResentOnceAndThenFails) {
    // The save is refused, the login works, and the save sent again is refused too. That second
    // refusal ends it, with no further login and one "failed".
    Script({kNeedLogin, LoginAnswer(), kNeedLogin});
    Save();
    EXPECT_THAT(Asked(), ElementsAre("DataSet", "Login", "DataSet"));
    EXPECT_THAT(TakeHeard(), ElementsAre("failed"));

    Script({LoginAnswer(), kNeedLogin});
    LogIn();
    Api().LoadData(this, {"stage"}, Note("loaded"), Note("failed"));
    // This time the login after the refusal brings no success, so DataGet is not sent a second
    // time and the load fails at once.
    EXPECT_THAT(Asked(), ElementsAre("Login", "DataGet", "Login"));
    EXPECT_THAT(TakeHeard(), ElementsAre("failed"));
}

TEST_F(Session, OnlyAFailedPingTakesTheGameOffline) {
    host.Stop();
    Save();
    EXPECT_THAT(TakeHeard(), ElementsAre("failed"));
    EXPECT_TRUE(Api().IsOnline());

    // Nothing is sent through the 59th tick; the 60th sends the ping. Its failure, unlike that of
    // the save above, takes the game offline.
    Api().Ticks(59);
    EXPECT_TRUE(Http::IsIdle());
    Api().Ticks(1);
    Http::Settle();
    EXPECT_FALSE(Api().IsOnline());

    // Offline, each call ends without a request, but not alike: the removal stays silent, the load
    // calls its success callback, and the save calls its failure callback.
    Api().DelFriend(this, 5, Note("removed"));
    Api().LoadData(this, {"stage"}, Note("nothing"), Note("failed"));
    Save();
    EXPECT_TRUE(Http::IsIdle());
    EXPECT_THAT(TakeHeard(), ElementsAre("nothing", "failed"));
}

TEST_F(Session, EventsFollowTheCallbackAndOutliveItsOwnerButNotAnError) {
    Listen(Api(), {"Ahoy"});
    message::Tick::Down queue;
    queue.add_events()->set_type("Ahoy");
    const ResponseVo ok{.events = queue.SerializeAsString()};
    // Carries the same events as the good answer, so that their absence after "failed" can be due
    // to the error code alone.
    const ResponseVo error{.code = OPERATE_FAIL, .msg = "No", .events = ok.events};
    Script({ok.ToJson(), ok.ToJson(), error.ToJson()});
    Save();
    // The owner dies at the end of this statement, before the answer is delivered. "orphan" is
    // therefore never noted, yet the event in the same answer still reaches its listener: it is
    // the second "Ahoy" below.
    Api().SaveData(std::make_unique<Owner>().get(), {}, Note("orphan"));
    Save();
    EXPECT_THAT(TakeHeard(), ElementsAre("saved", "Ahoy", "Ahoy", "failed"));
}

TEST_F(Session, LikeServerEventsAreHeardOnceAndOnlyAHundredAreRead) {
    Listen(Api(), {"Ahoy", "Belay", "Late"});
    message::Tick::Down queue;
    // Fifty pairs make exactly 100 events, so the first "Late" is number 101 and falls outside
    // what is read. The 50 of each kind that are read collapse into one call per listener.
    for (int i = 0; i < 50; ++i) {
        queue.add_events()->set_type("Ahoy");
        queue.add_events()->set_type("Belay");
    }
    for (int i = 0; i < 1000; ++i) queue.add_events()->set_type("Late");
    Script({ResponseVo{.events = queue.SerializeAsString()}.ToJson(), "{}"});
    Save();
    EXPECT_THAT(TakeHeard(), ElementsAre("saved", "Ahoy", "Belay"));
}

TEST_F(Session, AServerThatAsksForTheMailOnEveryAnswerHasItLoadedOneAtATime) {
    message::Tick::Down queue;
    // Each scripted answer repeats the request a thousand times over; three such answers still
    // lead to just two loads.
    for (int i = 0; i < 1000; ++i) queue.add_events()->set_type("MailLoad");
    Script({ResponseVo{.events = queue.SerializeAsString()}.ToJson()});
    // The second and third saves are answered while the mail is on its way: it is loaded once
    // more after it, and its own answers ask for nothing new.
    Save();
    Save();
    Save();
    EXPECT_THAT(Asked(), ElementsAre("DataSet", "DataSet", "DataSet", "MailLoad", "MailLoad"));
}

TEST_F(Session, APageStopsWaitingAfterTheTimeOutButAnUploadDoesNot) {
    std::promise<void> release;
    // Each handler thread waits on its own share of one future, so a single set_value later lets
    // all the held answers go together.
    scripted.emplace([released = release.get_future().share()](auto&, httplib::Response& response) {
        released.wait();
        response.set_content("{}", "application/json");
    });
    NetUtils::UseServer(scripted->url);
    // In lockstep a frame would wait for the held answers, and the game's clock could not run on
    // past the time-out.
    Http::SetLockstep(false);
    Api().GetRecordList(this, Note("late"), Note("failed"));
    Save();
    Play(2);
    Api().GetRecordList(this, Note("in time"), Note("failed"));
    // The first list has now waited 2 + 9 = 11 and the second 9, with the time-out between the
    // two. The first one's answer comes too late for either of its callbacks, while the save, just
    // as old, still reports.
    Play(9);
    release.set_value();
    EXPECT_THAT(TakeHeard(), testing::UnorderedElementsAre("saved", "in time"));
}

TEST_F(Session, AnAnswerThatIsNoSuccessLiftsTheBusyOverlayAtOnce) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{R"({"code":1011,"msg":"No"})"}, "No"},
        {{"<html>"}, "Internet connection error! Please check your network"},
        {{kNeedLogin, LoginAnswer(), kNeedLogin}, ""},
    };
    for (const auto& [answers, toast] : cases) {
        // Gives the toast of the case before time to go, since the last case expects none.
        Play(4);
        TipMgr::ShowLoading();
        Script(answers);
        Save();
        EXPECT_THAT(TakeHeard(), ElementsAre("failed")) << answers[0];
        // No frame is played between the answer and this check, so the overlay has to go with the
        // answer itself.
        EXPECT_FALSE(IsBusy()) << answers[0];
        EXPECT_EQ(LastToast(), toast) << answers[0];
    }
}

TEST_F(Session, AnAnswerWithoutItsProfileIsAFailure) {
    // The answer counts as a success by its code, but there is no profile in it to hand to the
    // success callback.
    Script({"{}"});
    Api().GetProfile(this, kMyId, PlayerTeamType::Normal, Note("empty"), Note("failed"));
    EXPECT_THAT(TakeHeard(), ElementsAre("failed"));
}

TEST_F(Session, TheIdentifierNeverReachesTheLog) {
    const std::string identifier = Game::user->GetId();
    Log::OpenFile(folder.Path() / "log");
    LogIn();
    Api().SaveData(this, {{"userId", identifier}}, {});
    Api().LoadData(this, {"userId"}, {}, {});
    Api().GetGmAccountInfo(this, kMyId, {});
    Http::Settle();
    Log::Warn("The end");

    const std::string log = ReadFile(folder.Path() / "log").value();
    // Shows that the answers were logged at all; without this the searches below could pass on an
    // empty log.
    EXPECT_THAT(log, testing::HasSubstr("ReceivedFromServer<=&&&&GmGetAccountInfo"));
    EXPECT_EQ(log.find(identifier), std::string::npos);
    // Base64 encodes three bytes at a time, so the identifier's encoding depends on where it
    // starts in a message. One of the three shifts lands on a group boundary: from offset 4, shift
    // 2 reaches offset 6. Twelve bytes fill four groups, which leaves no padding to spoil the
    // match.
    for (size_t shift : {0, 1, 2})
        EXPECT_EQ(log.find(EncodeBase64(identifier.substr(shift, 12))), std::string::npos);
}

TEST_F(Session, ABanEndsTheGameBehindADialog) {
    // The next player to join has to get the id after kMyId, or the change below would not be
    // allowed.
    host.options.gameMasters = {kMyId + 1};
    host.Start();
    WirePlayer master = host.Join("master");
    ASSERT_EQ(master.ActOn<message::GmChangeUserStat>(kMyId, "stat: 1"), ServerCode::OK);
    TipMgr::ShowLoading();
    Save();
    // The ban takes the place of both callbacks: the save reports neither success nor failure.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(Platform::IsQuitRequested());
    EXPECT_FALSE(IsBusy()) << "the dialog waits for the player, not for the server";
    Play(1);
    std::map<std::string, Vec2> buttons;
    for (const ReachableControl& control : Input::ReachableControls())
        buttons[control.node->Name()] = control.point;
    // The dialog offers no way back into the game.
    EXPECT_FALSE(buttons.contains("cancelBtn"));
    Input::PointerDown(Input::kMouseFinger, buttons.at("okBtn"));
    Play(0.1);
    Input::PointerUp(Input::kMouseFinger, buttons.at("okBtn"));
    Play(1);
    EXPECT_TRUE(Platform::IsQuitRequested());
}

/// A game whose first start found its server down, so that its record has no player id yet.
class OfflineStart : public NetFixture {
protected:
    // The host must be down while the base class starts the game and up again before the test logs
    // in.
    void SetUp() override {
        host.Stop();
        NetFixture::SetUp();
        host.Start();
    }
};

TEST_F(OfflineStart, ALaterLoginLendsThePlayerItsId) {
    EXPECT_FALSE(Api().IsOnline());
    EXPECT_EQ(Game::user->Uid(), 0);
    ASSERT_EQ(LogIn(), OK);
    EXPECT_EQ(Game::user->Data().uid, 0) << "only a start weighs the record against the server's";
    EXPECT_EQ(Game::user->Uid(), kMyId);

    std::vector<EventRankVo> rows;
    Api().UploadEventRankScore(this, "race_1", 4, {});
    Api().GetEventRankList(this, "race_1", 1, 1,
                           [&](std::vector<EventRankVo> got, int64_t, double) { rows = got; }, {});
    Http::Settle();
    ASSERT_EQ(rows.size(), 1u);
    // The row is known as the player's own through the lent id, as the record still holds 0.
    EXPECT_TRUE(rows[0].IsSelf());
}

/// The game against a server that speaks HTTPS only, with a certificate that the game is told to
/// trust.
class OverHttps : public NetFixture {
protected:
    // Runs before SetUp, so the certificate, the address and the trust are in place when the game
    // starts and logs in.
    OverHttps() : made(host.folder.Path()) {
        host.options.tlsCertificate = made.certificate;
        host.options.tlsKey = made.key;
        host.Start();
        options.serverUrl = host.url;
        Http::TrustOnly(made.certificate);
    }
    // The trusted certificate is a setting of Http as a whole and would otherwise carry over into
    // the next test.
    ~OverHttps() override { Http::TrustOnly(""); }

    ThrowawayCertificate made;
};

TEST_F(OverHttps, AGamePlaysAgainstItAndTrustsNoOtherCertificate) {
    ASSERT_TRUE(host.url.starts_with("https://127.0.0.1:"));
    EXPECT_TRUE(Api().IsOnline()) << "the start logged in";
    EXPECT_EQ(Game::user->Uid(), kMyId);
    ServerAPI::SaveFields loaded;
    Api().SaveData(this, {{"stage", "7"}}, Note("saved"));
    Api().LoadData(this, {"stage"}, [&](const ServerAPI::SaveFields& fields) { loaded = fields; },
                   {});
    EXPECT_THAT(TakeHeard(), ElementsAre("saved"));
    ASSERT_TRUE(loaded.Find("stage"));
    EXPECT_EQ(*loaded.Find("stage"), "7");

    std::string plainUrl = host.url;
    // Swaps the five letters of "https" for "http" and keeps the host and port, so the same
    // listener is spoken to without TLS.
    plainUrl.replace(0, 5, "http");
    httplib::Client plain(plainUrl);
    plain.set_read_timeout(2);
    const httplib::Result answer = plain.Get("/content/version.json");
    EXPECT_FALSE(answer && answer->status == 200) << "plain HTTP is not served";

    Http::TrustOnly("");
    EXPECT_NE(LogIn(), OK) << "nor is a certificate that nobody vouched for";
}

class CrowdedOverHttps : public OverHttps {
protected:
    // The base constructor has already started the host, so the new limits need another start.
    CrowdedOverHttps() {
        host.options.limits.maxConnections = 4;
        host.options.limits.idleWhenCrowded = std::chrono::milliseconds(300);
        host.Start();
    }
};

TEST_F(CrowdedOverHttps, ConnectionsThatNeverBeginTheirHandshakeMakeRoom) {
    // Five silent sockets, each from an address of its own, take every thread and more.
    std::vector<int> silent;
    // Every 127.x.x.x address is local on Linux, so each socket can bind to a different one. Five
    // of them exceed the limit of four connections.
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"}) {
        const int sock = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &address.sin_addr);
        ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The structure that held the source address is reused for the destination.
        address.sin_port = htons(static_cast<uint16_t>(host.options.port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ASSERT_EQ(connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(sock);
    }
    const auto start = std::chrono::steady_clock::now();
    Api().SaveData(this, {{"stage", "7"}}, Note("saved"));
    EXPECT_THAT(TakeHeard(), ElementsAre("saved"));
    // Room is made after about 300 ms of silence, which leaves a wide margin below one second. The
    // silent sockets stay open until after this check, so the save cannot profit from their
    // closing.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    for (int sock : silent) close(sock);
}

}  // namespace
