/*
 * Checks the saved form of records: fields are written as JSON in declared order, the base
 * record's first, and reading fills gaps with defaults but refuses text that is wrong. Later tests
 * cover string escaping and the codecs, gzip, Base64 and MD5, with round trips and damaged input.
 */
#include "base/record_json.h"

#include <gtest/gtest.h>

#include "base/codecs.h"
#include "base/enum_names.h"

using namespace std::string_literals;

namespace {

// Brig follows Sloop and so is 3, the number the text carries for it.
NAMED_ENUM(Rig, Sloop = 2, Brig, Galleon = 7);

struct Boat {
    RECORD(Boat);
    std::string FIELD(name, "Gull");
    float FIELD(draught, 0.1f);
};

struct Ship : Boat {
    RECORD_EXTENDS(Ship, Boat);
    Rig FIELD(rig, Rig::Brig);
    BigDouble FIELD(cargo, 1500);
    std::vector<bool> FIELD(flags);
    OrderedMap<int, std::shared_ptr<Boat>> FIELD(boats);
    // Not declared through FIELD, so it does not appear in the text.
    int unsaved = 0;
};

}  // namespace

TEST(RecordJson, WritesFieldsInOrderAndReadsThemBack) {
    Ship ship;
    ship.flags = {true};
    // The keys go in unsorted, and with 1 removed the text must give 5, 3: the order of insertion.
    for (int key : {5, 1, 3}) ship.boats[key] = std::make_shared<Boat>(Boat{"\"海\"\n", 2});
    ship.boats.Remove(1);
    const std::string boat = R"({"name":"\"海\"\u000a","draught":2})";
    const std::string text = ToJsonText(ship);
    EXPECT_EQ(text, R"({"name":"Gull","draught":0.1,"rig":3,"cargo":{"mantissa":1.5,"exponent":3},)"
                    R"("flags":[true],"boats":{"keys":[5,3],"values":[)" +
                        boat + "," + boat + "]}}");
    EXPECT_EQ(ToJsonText(FromJsonText<Ship>(text).value()), text);
    EXPECT_EQ(EnumName(ship.rig), "Brig");
    EXPECT_EQ(ParseEnum<Rig>("Galleon"), Rig::Galleon);
}

TEST(RecordJson, ForgivesWhatIsMissingButNotWhatIsWrong) {
    // The unknown field is passed over, key 2 has no value and is dropped, and the null boat
    // becomes one with default fields.
    const auto ship = FromJsonText<Ship>(R"({"extra":1,"boats":{"keys":[1,2],"values":[null]}})");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->cargo, 1500);
    EXPECT_EQ(ship->boats.Count(), 1);
    EXPECT_EQ(ship->boats.Get(1)->name, "Gull");

    for (const std::string& bad : std::vector<std::string>{
             "", "null", "[]", R"({"name":5})", R"({"name":"x")", std::string(100000, '['),
             R"({"boats":{"keys":[1,1],"values":[{},{}]}})"}) {
        EXPECT_FALSE(FromJsonText<Ship>(bad)) << bad.substr(0, 50);
    }
}

TEST(RecordJson, BrokenTextAndNumbersDoNotSpoilASave) {
    // The bytes after the "a" are not valid UTF-8, and NaN has no form in JSON. The text written
    // must still read back.
    const Boat boat{"a\xFF\xED\xA0\x80", std::nanf("")};
    EXPECT_TRUE(FromJsonText<Boat>(ToJsonText(boat)));
}

TEST(RecordJson, TextIsEscapedWhereJsonNeedsItAndOtherwiseWrittenAsItIs) {
    const std::pair<std::string, std::string> kCases[] = {
        {"", R"("")"},
        {"Gull and Tern ~", R"("Gull and Tern ~")"},
        {"say \"ahoy\"\\", R"("say \"ahoy\"\\")"},
        {"tab\there\x7f\x01", "\"tab\\u0009here\x7f\\u0001\""},
        {"é海𝄞 at sea", "\"é海𝄞 at sea\""},
        {"cut \xE6\xB5 off", "\"cut \uFFFD off\""},
        {"half \xED\xA0\x80", "\"half \uFFFD\""},
    };
    for (const auto& [value, written] : kCases) {
        std::string text;
        Json::AppendQuoted(text, value);
        EXPECT_EQ(text, written) << value;
    }
}

TEST(Codecs, RoundTripAndRefuseDamage) {
    const std::string bytes(100000, 'x');
    const std::string packed = Gzip(bytes);
    EXPECT_EQ(Gunzip(packed), bytes);
    // The second argument caps the output, so a cap one byte under the real size is refused.
    EXPECT_FALSE(Gunzip(packed, bytes.size() - 1));
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 3)));
    EXPECT_FALSE(Gunzip(""));
    // The size at a stream's end makes its room, and is checked as well.
    for (const std::string& said : {"\x01\0\0\0"s, "\xFF\xFF\xFF\xFF"s, "\xA1\x86\x01\0"s}) {
        // The last of the sizes is little-endian 0x186A1, or 100001: one more than the real
        // 100000.
        EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 4) + said));
    }

    for (const char* text : {"", "a", "ab", "abc"})
        EXPECT_EQ(DecodeBase64(EncodeBase64(text)), text);
    for (const char* bad : {"YQ", "Y!==", "====", "YQ=x"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
    EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}
