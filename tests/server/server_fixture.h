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

    template <class Profiles>
    static std::vector<int64_t> IdsOf(const Profiles& profiles) {
        std::vector<int64_t> ids;
        for (const auto& profile : profiles) ids.push_back(profile.playerid());
        return ids;
    }
};
