/*
 * Round-trips UserVo through its two serialised forms, JSON text and a map of texts by key in
 * which structured fields are gzipped JSON in Base64. The filler makes a record unlike the default
 * one, so a field dropped on either way shows up when the texts are compared. The remaining tests
 * feed the readers odd input and expect a bad field to fall back to its default while its
 * neighbours still load, with the refusals counted through the log.
 */
#include "app/user_vo.h"

#include <gtest/gtest.h>

#include "base/codecs.h"
#include "base/log.h"
#include "base/record_json.h"

namespace {

/// Gives every field, however deep, a value of its own, and every list and map two entries.
struct Filler {
    // Raised before each use, so numbers start at 2; one filler must serve the whole record to
    // keep them apart.
    int next = 1;

    // Picks a branch by type at compile time and recurses. Bool needs its own branch, as the final
    // cast would turn every count into true, which a default of true would hide.
    template <class T>
    void Fill(T& value) {
        if constexpr (Record<T>) {
            ForEachField(value, [this](std::string_view, auto& field) { Fill(field); });
        } else if constexpr (SharedValue<T>) {
            value = std::make_shared<typename T::element_type>();
            Fill(*value);
        } else if constexpr (ListValue<T>) {
            value = {Make<typename T::value_type>(), Make<typename T::value_type>()};
        } else if constexpr (MapValue<T>) {
            using Entry = typename T::Entry;
            for (int i = 0; i < 2; ++i) Fill(value[Make<typename Entry::first_type>()]);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = fmt::format("\"船長\"\n{}", ++next);
        } else if constexpr (std::is_same_v<T, BigDouble>) {
            // An exponent above 320 is out of a double's range, so a detour through double would
            // lose the value.
            value = BigDouble(2.5, 320 + ++next);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = ++next + T(0.25);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            // Above 2^53, or 9'007'199'254'740'992, a double holds only even integers, so odd
            // values here expose a reader that goes through one.
            value = 9'007'199'254'740'993 + ++next;
        } else {
            value = static_cast<T>(++next);
        }
    }

    template <class T>
    T Make() {
        // The braces zero plain types, which the bool branch relies on when it flips the value.
        T value{};
        Fill(value);
        return value;
    }
};

TEST(UserVo, AFullRecordSurvivesBothSerialisedForms) {
    const UserVo full = Filler().Make<UserVo>();
    const std::string text = full.ToText();

    EXPECT_EQ(text, ToJson(full).Dump()) << "the text is written without the tree that it reads as";
    EXPECT_EQ(UserVo::FromText(text).value().ToText(), text);

    UserVo fromServer;
    fromServer.FromKeyValues(full.ToKeyValues());
    EXPECT_EQ(fromServer.ToText(), text);
    EXPECT_EQ(fromServer.coin, full.coin);
}

TEST(UserVo, TheServerMapHasTheAgreedKeysAndTexts) {
    UserVo record;
    record.coin = BigDouble(2.5, 21);
    const auto map = record.ToKeyValues();

    EXPECT_EQ(map.Keys(), UserVo::GetAllKeys());
    ASSERT_EQ(map.Count(), 87);
    EXPECT_EQ(map.Keys().front(), "newVersion");
    EXPECT_EQ(map.Keys().back(), "latestServerTime");
    EXPECT_EQ(map.Get("name"), "001");
    EXPECT_EQ(map.Get("coin"), "2.5E+21");
    EXPECT_EQ(Gunzip(DecodeBase64(map.Get("battleTeam")).value()), "[0,0,0,0,0]");
}

// Changing the field and putting it back shows that the packed text follows the present value, not
// an earlier packing.
TEST(UserVo, AFieldThatChangesIsPackedAfresh) {
    UserVo record;
    const std::string before = record.ToKeyValues().Get("battleTeam");
    record.battleTeam[0] = 7;
    EXPECT_EQ(Gunzip(DecodeBase64(record.ToKeyValues().Get("battleTeam")).value()), "[7,0,0,0,0]");
    record.battleTeam[0] = 0;
    EXPECT_EQ(record.ToKeyValues().Get("battleTeam"), before);
}

TEST(UserVo, ABadServerFieldKeepsItsDefaultAndSparesTheOthers) {
    UserVo record;
    // The list begins with a valid 9, yet the team must stay all zeros: a field is taken whole or
    // not at all.
    record.FromKeyValues({{"stage", "seven"},
                          {"battleTeam", EncodeBase64(Gzip("[9,\"x\"]"))},
                          {"diamond", "40"},
                          {"noSuchField", "1"}});

    EXPECT_EQ(record.stage, 1);
    EXPECT_EQ(record.battleTeam, EmptyTeam());
    EXPECT_EQ(record.diamond, 40);
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
}

// What the game's own play never writes: a balance below nothing, or one that is no number.
TEST(UserVo, AServerFieldWithAnImpossibleBalanceKeepsItsDefault) {
    const auto packed = [](std::string_view json) { return EncodeBase64(Gzip(json)); };
    UserVo impossible;
    auto event = std::make_shared<EventVo>();
    event->rum = -1;
    impossible.eventMgrVo.eventVoDict["7"] = event;
    impossible.ownedCardVos = {CardVo::Make(55, 1, 1, 2), CardVo::Make(26, 1, 1, -3)};
    impossible.newPvpVo.leftBuyedChallengeCount = -5;
    // Writing does not check balances, so the packed text carries the negative ones and the
    // refusal falls to the reader.
    const auto field = [&](const char* name) { return *impossible.ToKeyValues().Find(name); };
    const std::pair<const char*, std::string> cases[] = {
        {"diamond", "-1000"},
        {"coin", "-1E+30"},
        {"coin", "NaN"},
        {"rum", "-1e9"},
        {"rum", "NaN"},
        {"bagPropVos", packed(R"([{"type":1005,"count":3},{"type":1301,"count":-5}])")},
        {"eventMgrVo", field("eventMgrVo")},
        {"ownedCardVos", field("ownedCardVos")},
        {"newPvpVo", field("newPvpVo")},
    };
    const auto fresh = UserVo().ToKeyValues();
    for (const auto& [name, text] : cases) {
        UserVo record;
        // False reports the refused field, though the stage beside it is still applied.
        EXPECT_FALSE(record.FromKeyValues({{name, text}, {"stage", "6"}})) << name << " " << text;
        EXPECT_EQ(*record.ToKeyValues().Find(name), *fresh.Find(name)) << name << " " << text;
        EXPECT_EQ(record.stage, 6);
        // One error on every pass also requires that taking the errors empties the log.
        EXPECT_EQ(Log::TakeErrors().size(), 1u);
    }
    UserVo record;
    // Zero is the lowest balance accepted.
    EXPECT_TRUE(record.FromKeyValues({{"diamond", "0"}, {"coin", "0"}, {"rum", "0"}}));
}

TEST(UserVo, MissingAndNullRecordsReadAsTheirDefaults) {
    const UserVo record = UserVo::FromText(R"({"stage":4,"newPvpVo":null,"midasVo":null})").value();

    EXPECT_EQ(record.stage, 4);
    EXPECT_EQ(record.newPvpVo.leftChallengeCount, 5);
    EXPECT_NE(record.midasVo, nullptr);
    EXPECT_EQ(record.coin, 100);
}

}  // namespace
