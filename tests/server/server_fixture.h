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

    template <class Profiles>
    static std::vector<int64_t> IdsOf(const Profiles& profiles) {
        std::vector<int64_t> ids;
        for (const auto& profile : profiles) ids.push_back(profile.playerid());
        return ids;
    }
};
