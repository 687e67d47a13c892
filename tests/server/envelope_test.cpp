#include "net/proto/envelope.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace {

TEST(Envelope, ARequestIsWrittenExactlyAsServersExpectIt) {
    RequestVo ping{.data = RequestFrame{"Tick", ""}.ToBase64(), .sid = 1, .gameId = 10};
    ping.sign = ping.Signature();
    EXPECT_EQ(ping.ToJson(), R"({"data":"AASrlpyU","userId":0,"method":null,"sessionId":null,)"
                             R"("sign":"726E2F063F2DEEDFB1D8DC9D83ED760A","sid":1,"gameId":10})");
    ping.userId = 100'000'001;
    ping.sessionId = "abc";
    EXPECT_EQ(ping.Signature(), "DD7815B9F85F9F5815D4C3F4697233D8");
}

TEST(Envelope, AnAnswerIsReadLenientlyButMustBeOne) {
    const ResponseVo bare =
        ResponseVo::FromJson(R"({"DATA":"aGk=","events":null,"extra":1})").value();
    EXPECT_EQ(bare.code, ServerCode::OK);
    EXPECT_EQ(bare.data, "hi");
    EXPECT_EQ(ResponseVo::FromJson(R"({"Code":1006})")->code, ServerCode::NEED_LOGIN);
    for (const char* text : {"", "<html>", "[]", "null", R"({"code":[]})", R"({"data":"*"})"})
        EXPECT_FALSE(ResponseVo::FromJson(text)) << text;
}

TEST(Envelope, ARequestIsReadFromItsOwnMembersAndAnythingElseIsNoRequest) {
    RequestVo ping{.data = RequestFrame{"Tick", ""}.ToBase64(), .sid = 1, .gameId = 10};
    ping.sign = ping.Signature();
    // Members of any other name, whatever they hold, are passed over; names go in any case, and
    // the last of a name counts.
    std::string text = ping.ToJson();
    text.insert(1, R"("pad":[[0,{"data":"x"}],{}],)");
    text.insert(text.size() - 1, R"(,"Sid":2)");
    const std::optional<RequestVo> read = RequestVo::FromJson(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data, ping.data);
    EXPECT_EQ(read->sid, 2);
    EXPECT_EQ(read->sign, ping.sign);

    std::string zeros = "[0";
    for (int i = 0; i < 1000; ++i) zeros += ",0";
    zeros += "]";
    for (const std::string& bad : {zeros, std::string("\"data\""), std::string(R"({"sid":[]})"),
                                   std::string(R"({"data":{"data":"x"}})"), std::string("{")})
        EXPECT_FALSE(RequestVo::FromJson(bad)) << bad.substr(0, 20);
}

TEST(Envelope, AMemberHoldingObjectsOrArraysIsHandedOverEmptied) {
    std::vector<std::string> seen;
    EXPECT_TRUE(Json::ReadMembers(R"({"a":[1,[2],{"b":3}],"c":{"d":[4]},"e":5})",
                                  [&](std::string& name, Json value) {
                                      seen.push_back(name + "=" + value.Dump());
                                      return true;
                                  }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a=[]", "c={}", "e=5"}));
    // Refused at the first sign: the array is never read, nor the rest after it.
    seen.clear();
    const auto take = [&](std::string& name, Json) {
        seen.push_back(name);
        return true;
    };
    EXPECT_FALSE(Json::ReadMembers("[0,0,0", take));
    EXPECT_FALSE(Json::ReadMembers(std::string(100, '[') + std::string(100, ']'), take));
    EXPECT_FALSE(
        Json::ReadMembers(R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}", take))
        << "nested absurdly deep";
    EXPECT_FALSE(Json::ReadMembers(R"({"a":1,"b":2})",
                                   [&](std::string& name, Json) { return name != "a"; }));
}

TEST(Envelope, AnAnswerWrittenInPiecesIsItsWholeText) {
    // Data of every length modulo three, around the size of a piece too.
    for (const size_t size : {0, 1, 2, 3, 5, 49'151, 49'152, 49'153, 200'000}) {
        ResponseVo answer{
            .code = ServerCode::NOT_EXIST, .msg = "\"Nobody\" é", .events = "\x01\xff", .sid = 7};
        for (size_t i = 0; i < size; ++i) answer.data += static_cast<char>(i * 131 % 251);
        const std::string whole = answer.ToJson();
        for (const size_t most : {1, 7, 16'384, 1 << 20}) {
            ResponseJson pieces(answer);
            std::string text;
            while (text.size() < pieces.Size()) {
                const std::string_view piece = pieces.Piece(text.size(), most);
                ASSERT_FALSE(piece.empty());
                ASSERT_LE(piece.size(), most);
                text += piece;
            }
            EXPECT_EQ(text, whole) << size << " in pieces of " << most;
        }
    }
}

}  // namespace
