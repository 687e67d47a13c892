#pragma once

#include <gmock/gmock.h>

#include "net/client/net_utils.h"
#include "net/client/server_api.h"
#include "net/proto/friend.pb.h"
#include "net/proto/gm.pb.h"
#include "net/proto/mail.pb.h"
#include "support/game_test.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The game, booted against the real server. As its first player it is a game master.
class NetFixture : public GameTest, public Owner {
protected:
    static constexpr int64_t kMyId = TestServer::kFirstPlayer;

    NetFixture() {
        Clock::UseVirtual(TestServer::kStart);
        options.offline = false;
        options.serverUrl = host.url;
    }

    void SetUp() override {
        Boot();
        Http::Settle();
    }

    static ServerAPI& Api() { return *Game::serverAPI; }

    ServerCode LogIn() {
        std::optional<ServerCode> result;
        Api().LoginServer(this, Game::user->GetId(),
                          [&](ServerCode code, int64_t) { result = code; });
        Http::Settle();
        return result.value();
    }

    /// Lets the game hear of what other players did.
    static void Ping() {
        Api().SendPingTick();
        Http::Settle();
    }

    /// Callbacks that write their name into `heard`.
    auto Note(std::string name) {
        return [this, name](auto&&...) { heard.push_back(name); };
    }
    void Listen(ModelBase& model, std::initializer_list<EventKey> events) {
        for (EventKey event : events)
            model.On(event, this, std::function<void()>(Note(std::string(event))));
    }
    std::vector<std::string> TakeHeard() {
        Http::Settle();
        return std::exchange(heard, {});
    }

    /// From now on the game talks to a server that gives these answers in turn, the last for ever.
    void Script(std::vector<std::string> answers) {
        scripted.emplace(
            [this, answers](const httplib::Request& request, httplib::Response& response) {
                const std::scoped_lock lock(mutex);
                response.set_content(answers[std::min(asked.size(), answers.size() - 1)],
                                     "application/json");
                asked.push_back(
                    RequestFrame::FromBase64(RequestVo::FromJson(request.body)->data)->method);
            });
        asked.clear();
        NetUtils::UseServer(scripted->url);
    }
    /// The operations that the scripted server was asked for.
    std::vector<std::string> Asked() {
        Http::Settle();
        const std::scoped_lock lock(mutex);
        return asked;
    }

    TestServer host;
    std::vector<std::string> heard;
    std::mutex mutex;
    std::vector<std::string> asked;
    std::optional<ScriptedServer> scripted;
};
