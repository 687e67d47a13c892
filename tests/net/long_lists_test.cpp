// A server's lists, however long, cost the game no more than the lists that its rules allow.

#include <fstream>

#include <fmt/ranges.h>

#include "base/log.h"
#include "battle/fight/fight.h"
#include "events/event_rank_vo.h"
#include "modes/arena/pvp_rank_vo.h"
#include "modes/arena/pvp_record_vo.h"
#include "net/proto/arena.pb.h"
#include "net/proto/player.pb.h"
#include "net_fixture.h"
#include "shell/const_define.h"

namespace {

/// Rows enough to overrun every list.
constexpr int kManyRows = 5'000;
/// The game's peak memory grows by this at most while it reads an answer of some 30 MB, of which
/// it keeps a few KB. Built whole, such an answer took 600 MB.
constexpr int64_t kMostGrowthMiB = 250;

std::string Varint(uint64_t number) {
    std::string bytes;
    for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
    return bytes + static_cast<char>(number);
}

/// `count` entries of the list `field`, written on the wire one after another. Written by hand,
/// since a message of a million rows would cost the test what the game must not spend.
std::string Entries(int field, const google::protobuf::Message& entry, int count) {
    const std::string one =
        Varint(field << 3 | 2) + Varint(entry.ByteSizeLong()) + entry.SerializeAsString();
    std::string bytes;
    bytes.reserve(one.size() * count);
    for (int i = 0; i < count; ++i) bytes += one;
    return bytes;
}

/// The same for a list of ids, packed into one field.
std::string PackedIds(int field, int count) {
    std::string ids;
    for (int i = 0; i < count; ++i) ids += Varint(TestServer::kFirstPlayer + i);
    return Varint(field << 3 | 2) + Varint(ids.size()) + ids;
}

message::MsgPlayerProfile Stranger() {
    message::MsgPlayerProfile profile;
    profile.set_name("Cutthroat");
    profile.set_playerid(TestServer::kFirstPlayer + 77);
    return profile;
}

int64_t StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stoll(line.substr(key.size() + 1)) / 1024;
    return -1;
}

class LongLists : public NetFixture {
protected:
    /// Answers every request with this `Down`, and plays `load` against it. The peak memory is
    /// counted from there on.
    void Answer(const std::string& down, const std::function<void()>& load) {
        Script({ResponseVo{.data = down}.ToJson()});
        std::ofstream("/proc/self/clear_refs") << "5";
        const int64_t before = StatusMiB("VmRSS");
        load();
        Http::Settle();
        growthMiB = StatusMiB("VmHWM") - before;
        Script({"{}"});
    }

    void ExpectLittleMemorySpent() const {
#ifndef __SANITIZE_ADDRESS__  // which keeps what is freed for a while
        EXPECT_LT(growthMiB, kMostGrowthMiB);
#endif
    }

    template <class... Values>
    auto Into(Values&... values) {
        return [&values...](auto... arguments) { std::tie(values...) = std::tie(arguments...); };
    }

    int64_t growthMiB = 0;
};

TEST_F(LongLists, EachListIsReadNoFurtherThanItHolds) {
    using namespace message;
    const auto rows = [](int field, const google::protobuf::Message& entry) {
        return Entries(field, entry, kManyRows);
    };
    MsgFightInfoItem fight;
    fight.set_fightreport(R"({"attacker":{},"defender":{}})");
    MsgMailItem mail;
    mail.set_id(1);
    MsgActivityPlayerProfile eventRow;
    eventRow.set_name("Cutthroat");
    // Fields of the copy, each under a key of its own.
    std::string fields;
    for (int i = 0; i < kManyRows; ++i) {
        const std::string key = Varint(1 << 3 | 2) + Varint(7) + fmt::format("k{:06}", i);
        fields += Varint(1 << 3 | 2) + Varint(key.size()) + key;
    }

    size_t read = 0;
    const auto count = [&read](const auto& list, auto&&...) { read = list.size(); };
    const auto countFields = [&read](const ServerAPI::SaveFields& fields) {
        read = fields.Count();
    };
    const struct {
        const char* list;
        std::string down;
        int most;
        std::function<void()> load;
    } cases[] = {
        {"friends", rows(1, Stranger()), ConstDefine::MaxFriendCount,
         [&] { Api().LoadFriendList(this, count); }},
        {"requests", rows(1, Stranger()), ConstDefine::MaxFriendRequestCount,
         [&] { Api().LoadFriendRequest(this, count); }},
        {"blocked", rows(1, Stranger()), ConstDefine::MaxBlackListFriendCount,
         [&] { Api().LoadFriendBlack(this, count); }},
        // One more than the dialog shows, for the player's own entry, which is left out.
        {"recommendations", rows(1, Stranger()), ConstDefine::FriendsFoundShown + 1,
         [&] { Api().LoadFriendRecommendList(this, "", count, {}); }},
        {"search", rows(1, Stranger()), ConstDefine::FriendsFoundShown + 1,
         [&] { Api().LoadFriendRecommendList(this, "Cut", count, {}); }},
        {"gifts", PackedIds(1, kManyRows), ConstDefine::MaxGiftIdCount,
         [&] { Api().LoadFriendCardReceived(this, count); }},
        {"opponents", rows(1, Stranger()), ConstDefine::PvpOpponentsShown,
         [&] { Api().GetChallengeList(this, count, {}); }},
        {"history", rows(1, fight), ConstDefine::PvpHistoryLength,
         [&] { Api().GetRecordList(this, count, {}); }},
        {"ranks", rows(1, Stranger()), 20, [&] { Api().GetRankList(this, 21, 40, count, {}); }},
        {"event ranks", rows(1, eventRow), 20,
         [&] { Api().GetEventRankList(this, "peach", 1, 20, count, {}); }},
        {"mails", rows(1, mail), ConstDefine::MaxMailCount, [&] { Api().LoadMail(this, count); }},
        // Of the server's copy of the save, as many fields as were asked for.
        {"copy", fields, 2,
         [&] {
             Api().LoadData(this, {"stage", "coin"}, countFields, {});
         }},
    };
    for (const auto& [list, down, most, load] : cases) {
        read = 0;
        Answer(down, load);
        EXPECT_EQ(read, static_cast<size_t>(most)) << list;
        EXPECT_THAT(Log::TakeWarnings(), testing::Contains(testing::HasSubstr("skipped"))) << list;
    }
}

TEST_F(LongLists, AMillionRowsCostNoMoreThanTheRowsKept) {
    std::vector<PlayerProfileVo> friends;
    Answer(Entries(1, Stranger(), 1'000'000), [&] { Api().LoadFriendList(this, Into(friends)); });
    EXPECT_EQ(friends.size(), size_t{ConstDefine::MaxFriendCount});
    ExpectLittleMemorySpent();
    Log::TakeWarnings();
}

TEST_F(LongLists, EveryListOfTheFriendsAtOnceIsReadNoFurtherThanItHolds) {
    using Down = message::FriendLoad::Down;
    constexpr int kRows = 300'000;
    std::string down;
    for (int field : {Down::kFriendsFieldNumber, Down::kRequestsFieldNumber,
                      Down::kBlackFieldNumber, Down::kInvitedFriendsFieldNumber})
        down += Entries(field, Stranger(), kRows);
    for (int field : {Down::kReceivedPlayerIdsFieldNumber, Down::kSentPlayerIdsFieldNumber,
                      Down::kCollectedPlayerIdsFieldNumber})
        down += PackedIds(field, kRows);
    // Some servers send the ids one at a time rather than packed, and those count as well.
    for (int i = 0; i < kRows; ++i)
        down += Varint(Down::kSentPlayerIdsFieldNumber << 3) + Varint(i);
    down += Varint(Down::kInviteLinkFieldNumber << 3 | 2) + Varint(4) + "link";

    FriendsInfo info;
    Answer(down, [&] { Api().LoadFriendsInfo(this, Into(info)); });
    const auto sizes = [](const auto&... lists) { return std::vector<size_t>{lists.size()...}; };
    EXPECT_EQ(sizes(info.friends, info.requests, info.black, info.invitedFriends),
              (std::vector<size_t>{ConstDefine::MaxFriendCount, ConstDefine::MaxFriendRequestCount,
                                   ConstDefine::MaxBlackListFriendCount,
                                   ConstDefine::MaxInvitedFriendCount}));
    EXPECT_THAT(sizes(info.receivedPlayerIds, info.sentPlayerIds, info.collectedPlayerIds),
                testing::Each(size_t{ConstDefine::MaxGiftIdCount}));
    EXPECT_EQ(info.receivedPlayerIds.back(), TestServer::kFirstPlayer + 999);
    EXPECT_EQ(info.inviteLink, "link") << "what follows the lists is still read";
    ExpectLittleMemorySpent();
    Log::TakeWarnings();
}

TEST_F(LongLists, ATeamOrAReportBeyondWhatAGameSendsIsLeftOut) {
    const auto gaps = [](int count) {
        std::vector<std::string> each(count, "null");
        return fmt::format("[{}]", fmt::join(each, ","));
    };
    const std::string atFive = gaps(Fight::kSlots), atSix = gaps(Fight::kSlots + 1),
                      huge = gaps(20'000);
    const auto report = [](const std::string& cards) {
        return fmt::format(R"({{"attacker":{{"cards":{}}},"defender":{{}}}})", cards);
    };
    for (const auto& [team, kept] : {std::pair(atFive, Fight::kSlots), {atSix, 0}, {huge, 0}}) {
        message::MsgPlayerProfile profile = Stranger();
        profile.set_defencecards(team);
        std::vector<PlayerProfileVo> friends;
        Answer(Entries(1, profile, 1), [&] { Api().LoadFriendList(this, Into(friends)); });
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(std::ssize(friends[0].cards), kept) << team.size();

        message::MsgFightInfoItem fight;
        fight.set_fightreport(report(team));
        std::vector<PvpRecordVo> records;
        Answer(Entries(1, fight, 1), [&] { Api().GetRecordList(this, Into(records), {}); });
        EXPECT_EQ(records.size(), kept > 0 ? 1u : 0u) << team.size();
    }
    Log::TakeWarnings();
}

TEST_F(LongLists, AnAnswerCutShortInAListIsNoAnswer) {
    const std::string whole = Entries(1, Stranger(), 3);
    bool failed = false;
    for (const std::string& broken :
         {whole.substr(0, whole.size() - 1), whole + '\x0a', PackedIds(1, 3).substr(0, 5)}) {
        failed = false;
        Answer(broken, [&] {
            Api().LoadFriendRecommendList(this, "", Note("loaded"), [&] { failed = true; });
        });
        EXPECT_TRUE(failed);
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

}  // namespace
