#pragma once

#include <gmock/gmock.h>

#include "net/proto/arena.pb.h"
#include "net/proto/friend.pb.h"
#include "net/proto/gm.pb.h"
#include "net/proto/mail.pb.h"
#include "support/test_server.h"

using namespace message;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ServerCode;

class ServerFixture : public testing::Test, protected TestServer {
protected:
    ServerFixture() { Clock::UseVirtual(kStart); }

    /// Moves the clock on while the players' games stay open: they ping as games do, so their
    /// sessions, which end after a day without requests, stay open.
    static void PlayOn(int64_t seconds, std::initializer_list<WirePlayer*> players) {
        for (int64_t left = seconds; left > 0; left -= kPingEvery) {
            Clock::Advance(std::min(left, kPingEvery));
            for (WirePlayer* player : players) player->Call<Tick>();
        }
    }
    static constexpr int64_t kPingEvery = Clock::kDay / 2;

    /// Gives a player a save of `bytes`, and returns the size of its text in an answer.
    static size_t SaveOf(WirePlayer& player, size_t bytes) {
        player.Call<DataSet>(
            fmt::format("data {{key: 'big' value: '{}'}}", std::string(bytes, 'x')));
        EXPECT_EQ(player.code, ServerCode::OK);
        return bytes / 3 * 4;
    }

    /// A player's request for that save, as its reader posts it.
    static std::string SaveRequest(const WirePlayer& player) {
        DataGet::Up up;
        up.add_module("big");
        const std::string body = player.Sign({"DataGet", up.SerializeAsString()}).ToJson();
        return fmt::format(
            "POST /game/handle HTTP/1.1\r\nHost: harbour\r\nContent-Length: {}\r\n\r\n{}",
            body.size(), body);
    }

    template <class Profiles>
    static std::vector<int64_t> IdsOf(const Profiles& profiles) {
        std::vector<int64_t> ids;
        for (const auto& profile : profiles) ids.push_back(profile.playerid());
        return ids;
    }
};
