/*
 * Builds configuration files byte by byte, loads them through ConfigManager and looks at the
 * tables that result. A file is a length followed by a gzip body, which unpacks to 121 blocks in a
 * fixed order, each a row count and its rows. The helpers below nest in that order: Int and Text
 * make cells, Reward a row, Packet the blocks and File the whole. The tables are shared by the
 * whole process, so rows stay from one load to the next until Clear. The last tests check the
 * schema, text decoding and list parsing by themselves.
 */
#include "config/config_manager.h"

#include <gmock/gmock.h>

#include "base/codecs.h"
#include "base/files.h"
#include "base/strings.h"
#include "config/card_tables.h"
#include "config/dynamic_packet.h"
#include "config/event_tables.h"
#include "config/island_tables.h"
#include "config/profile_tables.h"
#include "config/reward_tables.h"
#include "config/sheet_gen_common_func.h"
#include "config/shop_tables.h"
#include "config/table_schema.h"
#include "config/world_tables.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

namespace {

// Four bytes, lowest first. A negative argument wraps to its two's complement, so Int(-3) gives FD
// FF FF FF.
std::string Int(uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// The length counts bytes, not characters: a text of one Chinese character has the length 3.
std::string Text(const std::string& text) {
    return Int(text.size()) + text;
}

/// The 121 blocks, empty but for those given by number.
std::string Packet(const std::map<int, std::string>& blocks) {
    std::string packet;
    for (int block = 1; block <= 121; ++block) {
        packet += blocks.contains(block) ? blocks.at(block) : Int(0);
    }
    return packet;
}

// The leading length is that of the compressed body, not of what it unpacks to.
std::string File(const std::string& packet) {
    return Text(Gzip(packet));
}

std::string Reward(int id, const std::string& amounts) {
    return Int(id) + Text("1002") + Text(amounts) + Text("NULL");
}

// Without the Clear, rows loaded by one test would still be in the tables when the next one counts
// or looks them up.
class ConfigFile : public testing::Test {
    void SetUp() override { ConfigManager::Clear(); }
};

TEST_F(ConfigFile, AFileMadeByteByByteIsReadRight) {
    // One row with the key "7". The literals are split because an escape ends with its literal:
    // written together, a zero byte followed by the 7 would be read as the single octal escape
    // \07. The suffix s keeps the zero bytes, at which a plain C string would end. The lone byte
    // FF in the name becomes U+FFFD, and the final 2 shows that a flag is true for more than the
    // value 1.
    const std::string frames =
        "\x01\0\0\0"
        "\x01\0\0\0"
        "7"
        "\xFE\xFF\xFF\xFF"
        "\x04\0\0\0"
        "\x2C\x01\0\0"
        "\x04\0\0\0"
        "\xE6\xB5\xB7\xFF"
        "\0\0\0\0"
        "\x02"s;
    const std::string talentSlots = Int(1) + Text("1") + Int(5) + "\0\0\xC0\x3F\0\0\x20\xC1"s;
    // The first 1 is the row count and 9 the key, which is why a lookup of 1 must find nothing at
    // the end.
    const std::string tradeRanks =
        Int(1) + Int(9) + Int(0) + Int(0) + Int(0) + Text("0.5;1") + Text(" 4 ;5") + Text("2e1");
    const TemporaryFolder folder;
    const auto path = folder.Path() / "Config_2.data";
    // Block 1 claims -3 rows. It has to count as empty and take up four bytes only, or every later
    // block would be read from the wrong place.
    const std::string packet =
        Packet({{1, Int(-3)}, {32, frames}, {46, talentSlots}, {120, tradeRanks}});
    // Bytes left over after the last block, and after the compressed body, are ignored.
    ASSERT_TRUE(WriteFileAtomically(path, File(packet + "after the blocks") + "after the body"));

    ConfigManager::LoadCachedConfig(path);

    const AvatarFrameCfg* frame = AvatarFrameCfgMgr::Instance().GetDataByid("7");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWay, -2);
    EXPECT_EQ(frame->diamond, 300);
    EXPECT_EQ(frame->name, "海\uFFFD");
    EXPECT_EQ(frame->desc, "");
    EXPECT_TRUE(frame->isSkeleton);
    const CardTalentSlotCfg* slot = CardTalentSlotCfgMgr::Instance().GetDataByID("1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->slotMultiple, 1.5f);
    EXPECT_EQ(slot->awakeSlotMultiple, -10.0f);
    const TradeRankCfg* rank = TradeRankCfgMgr::Instance().GetDataByID(9);
    ASSERT_NE(rank, nullptr);
    EXPECT_THAT(rank->condition, ElementsAre(0.5f, 1.0f));
    EXPECT_THAT(rank->quality, ElementsAre(4, 5));
    EXPECT_THAT(rank->rewardMultiple, ElementsAre(20.0f));
    EXPECT_EQ(TradeRankCfgMgr::Instance().GetDataByID(1), nullptr);
}

TEST_F(ConfigFile, ARepeatedKeyReplacesItsRowInPlaceAcrossBlocksAndLoads) {
    const RewardCfgMgr& rewards = RewardCfgMgr::Instance();
    // Blocks 96, 100 and 109 all feed the same table. The order goes from 3a 1b to 3d 1b 2c, as
    // the second row 3 takes the place of the first, and the next load turns 1b into 1e.
    ConfigManager::LoadBytes(File(Packet({{96, Int(2) + Reward(3, "a") + Reward(1, "b")},
                                          {109, Int(2) + Reward(2, "c") + Reward(3, "d")}})));
    const RewardCfg* held = rewards.GetDataByID(1);
    ConfigManager::LoadBytes(File(Packet({{100, Int(1) + Reward(1, "e")}})));

    std::string walked;
    for (const RewardCfg& row : rewards.Dict()) walked += std::to_string(row.ID) + row.num[0];
    EXPECT_EQ(walked, "3d1e2c");
    EXPECT_EQ(rewards.GetDataByID(1), held);
}

// Keys on a stride of a power of two, below zero and far apart, as ids built from parts are;
// the rows are long enough that many lie across the pieces in which the file is unpacked.
TEST_F(ConfigFile, EveryRowOfALargeTableIsFoundByItsKeyAndStaysWhereItWas) {
    constexpr int kRows = 3000;
    // Odd rows get negative keys: row 4 becomes 16388 and row 5 becomes -20475. No two rows share
    // a key, so the count at the end must be exactly kRows.
    const auto keyOf = [](int row) { return (row % 2 ? -1 : 1) * row * 4096 + row % 7; };
    const auto amountOf = [](int row) { return std::string(row % 90, 'x') + std::to_string(row); };
    std::string rows = Int(kRows);
    for (int row = 0; row < kRows; ++row) rows += Reward(keyOf(row), amountOf(row));
    const RewardCfgMgr& rewards = RewardCfgMgr::Instance();
    // One row is loaded first so that a pointer to it exists while the table grows to 3000 rows.
    // The pointer must still be the row's address afterwards, though its amounts are replaced.
    ConfigManager::LoadBytes(File(Packet({{96, Int(1) + Reward(keyOf(5), "first")}})));
    const RewardCfg* first = rewards.GetDataByID(keyOf(5));

    ConfigManager::LoadBytes(File(Packet({{96, rows}})));

    ASSERT_EQ(rewards.GetDataCount(), kRows);
    EXPECT_EQ(rewards.GetDataByID(keyOf(5)), first);
    for (int row = 0; row < kRows; ++row) {
        const RewardCfg* found = rewards.GetDataByID(keyOf(row));
        ASSERT_NE(found, nullptr) << row;
        EXPECT_EQ(found->num, std::vector<std::string>{amountOf(row)}) << row;
    }
    // Near misses of real keys: 4096 lacks because row 1 has the key -4095, and -8192 because row
    // 2 has 8194.
    for (const int missing : {kRows * 4096, 4096, -4096 * 2, 7, 1 << 30})
        EXPECT_EQ(rewards.GetDataByID(missing), nullptr) << missing;
}

TEST_F(ConfigFile, ADamagedFileIsRefused) {
    const std::string whole = Packet({});
    // Each entry breaks one rule. The cut at 14 bytes leaves the length and ten bytes of the body.
    // Dropping four bytes from a packet of empty blocks removes exactly one row count, leaving
    // 120. The last entry holds all its blocks and zeros after them, which is allowed in small
    // amounts, so only the 65 MiB it unpacks to can be the reason for refusing it.
    const std::pair<const char*, std::string> files[] = {
        {"no length", "\1\0"s},
        {"negative length", Int(-1) + Gzip(whole)},
        {"not gzip", Text(whole)},
        {"body cut short", File(whole).substr(0, 14)},
        {"last block missing", File(whole.substr(4))},
        {"more rows than bytes", File(Packet({{96, Int(0x7FFFFFFF)}}))},
        {"text longer than the file", File(Packet({{1, Int(1) + Int(0x7FFFFFFF)}}))},
        {"negative text length", File(Packet({{1, Int(1) + Int(-1)}}))},
        {"unpacks without end", File(whole + std::string(65 << 20, '\0'))},
    };
    for (const auto& [fault, file] : files) {
        EXPECT_THROW(ConfigManager::LoadBytes(file), ConfigError) << fault;
    }
    EXPECT_THROW(ConfigManager::LoadConfig("/no/such/file"), ConfigError);
}

TEST_F(ConfigFile, RowsReadBeforeAFailureStayUntilCleared) {
    // Block 96 is complete, but block 120 promises a row that has no bytes, so the load fails
    // after the reward is already in its table.
    const std::string packet = Packet({{96, Int(1) + Reward(1, "5")}, {120, Int(1)}});
    EXPECT_THROW(ConfigManager::LoadBytes(File(packet)), ConfigError);
    EXPECT_EQ(RewardCfgMgr::Instance().GetDataCount(), 1);
    ConfigManager::Clear();
    EXPECT_EQ(RewardCfgMgr::Instance().GetDataByID(1), nullptr);
}

TEST_F(ConfigFile, ANewerFileMustHoldEveryRowOfTheOlderByItsKeyWhateverItsCount) {
    // Clearing first makes each load a file of its own; otherwise rows of the previous one would
    // hide what the new one lacks.
    const auto load = [](const std::string& rewards) {
        ConfigManager::Clear();
        ConfigManager::LoadBytes(File(Packet({{96, rewards}})));
    };
    load(Int(2) + Reward(1, "a") + Reward(2, "b"));
    // These contents have to outlast the Clear in each later load, as all the comparisons are made
    // against them.
    const ConfigManager::Contents older = ConfigManager::TakeContents();

    load(Int(3) + Reward(2, "c") + Reward(3, "d") + Reward(1, "e"));
    EXPECT_EQ(ConfigManager::MissingFrom(older), std::nullopt) << "rows added and changed";
    load(Int(2) + Reward(1, "a") + Reward(3, "b"));
    EXPECT_THAT(ConfigManager::MissingFrom(older),
                Optional(HasSubstr("1 of the 2 rows of RewardCfg, such as 2")))
        << "as many rows, one of them another";
    load(Int(1) + Reward(2, "b"));
    EXPECT_THAT(ConfigManager::MissingFrom(older), Optional(HasSubstr("such as 1")));
    // A table that has lost all its rows is reported by its name alone, without an example key.
    load(Int(0));
    EXPECT_THAT(ConfigManager::MissingFrom(older), Optional(HasSubstr("the table RewardCfg")));
}

TEST_F(ConfigFile, AFileWithoutTheFirstIslandOrAnyOtherEssentialTableIsUnplayable) {
    const std::string packaged =
        ReadFile(AssetsFolder().concat(ConfigManager::kPackagedFile)).value();
    ConfigManager::LoadBytes(packaged);
    EXPECT_EQ(ConfigManager::MissingEssentials(), std::nullopt);

    IslandCfgMgr& islands = IslandCfgMgr::Instance();
    std::vector<IslandCfg> others;
    std::ranges::copy_if(islands.Dict(), std::back_inserter(others),
                         [](const IslandCfg& island) { return island.ID != 1; });
    // Makes sure the first island was there to be left out; without it the check below would prove
    // nothing.
    ASSERT_LT(others.size(), islands.Dict().size());
    islands.Clear();
    for (IslandCfg& island : others) islands.Add(std::move(island));
    EXPECT_THAT(ConfigManager::MissingEssentials(), Optional(std::string("the first island")))
        << "every later island is there";

    const std::pair<std::string_view, const char*> essentials[] = {
        {"BuildingCfg", "the buildings"},
        {"BuildingInfoCfg", "the buildings' levels"},
        {"IslandTaskCfg", "the islands' tasks"},
        {"CardCfg", "the captains"},
        {"CardLevelCfg", "the captains' levels"},
        {"PropCfg", "the items"},
        {"RewardCfg", "the rewards"}};
    for (const auto& [table, what] : essentials) {
        // The whole file is loaded afresh each round, so that the table emptied below is the only
        // one missing and the message can be tied to it.
        ConfigManager::Clear();
        ConfigManager::LoadBytes(packaged);
        const auto schema = std::ranges::find(TableSchema::All(), table, &TableSchema::name);
        ASSERT_NE(schema, TableSchema::All().end()) << table;
        schema->clear();
        EXPECT_THAT(ConfigManager::MissingEssentials(), Optional(std::string(what))) << table;
    }
}

TEST_F(ConfigFile, WindowsRunPast2038AndThoseThatOpenTooLateAreLeftOut) {
    const std::string packaged = AssetsFolder().concat(ConfigManager::kPackagedFile).string();
    const auto latestStart = [] {
        int64_t latest = 0;
        for (const EventCfg& row : EventCfgMgr::Instance().Dict())
            latest = std::max(latest, row.startTime);
        return latest;
    };
    ConfigManager::LoadConfig(packaged);
    // Such a start exceeds 2'147'483'647, the largest signed 32-bit number, so it survives only if
    // the seconds are kept in 64 bits.
    EXPECT_GT(latestStart(), 4'102'444'800) << "the fairs go on until 2100";
    const int everyWindow = EventCfgMgr::Instance().GetDataCount();

    ConfigManager::Clear();
    constexpr int64_t kJanuary2037 = 2'114'380'800;
    TableSchema::latestWindowStart = kJanuary2037;
    ConfigManager::LoadConfig(packaged);
    // The limit is static and would go on cutting the tables of every later load in this process.
    TableSchema::latestWindowStart.reset();
    EXPECT_LE(latestStart(), kJanuary2037);
    // The last window kept opens less than 30 days before the limit, so the limit does not cut
    // away more than it must.
    EXPECT_GT(latestStart(), kJanuary2037 - 30 * 86'400);
    EXPECT_LT(EventCfgMgr::Instance().GetDataCount(), everyWindow / 3);
    // A row without a window, or whose window opened long ago, stays.
    EXPECT_EQ(SignInCfgMgr::Instance().GetDataCount(), 2);
}

TEST(ConfigFormat, KeepsItsShape) {
    int columns = 0;
    int textKeys = 0;
    for (const TableSchema& table : TableSchema::All()) {
        // Cells carry no names or types in the file, so a column added, dropped or retyped shifts
        // the reading of everything behind it. These totals make such a change show up; the first
        // column of a table is its key.
        columns += table.columns.size();
        textKeys += table.columns.front().type == CellType::Text;
    }
    EXPECT_EQ(TableSchema::All().size(), 105u);
    EXPECT_EQ(columns, 832);
    EXPECT_EQ(textKeys, 37);
}

// Well-formed texts are taken as they lie; any other is rebuilt, each character decoded and
// encoded again, which makes malformed bytes U+FFFD and long forms short.
TEST(ConfigTexts, ReadAsTheirCharactersEncodedAgain) {
    // Among the malformed ones are long forms (C0 80 for zero, E0 81 BF for 7F), sequences cut
    // short or broken by another character, a stray continuation byte, a surrogate (ED A0 80) and
    // a value above U+10FFFF (F4 90 80 80).
    for (const std::string& bytes :
         {"plain"s, "海盗 \uFFFD ok"s, "\xF0\x9F\xA6\x9C"s, "\xC0\x80"s, "\xE0\x81\xBF"s,
          "\xF0\x80\x81\xBF"s, "\xE6\xB5"s, "\xF0\x9F\xA6"s, "\xF0\x9F\xA6x"s, "\xBF"s, "\xFF"s,
          "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s, "a\0b"s}) {
        std::string expected;
        // The loop has no step of its own because DecodeUtf8 moves the position past what it has
        // read.
        for (size_t at = 0; at < bytes.size();) AppendUtf8(expected, DecodeUtf8(bytes, at));
        const std::string packet = Text(bytes);
        DynamicPacket reading(packet);
        EXPECT_EQ(reading.PackReadString(), expected) << testing::PrintToString(bytes);
    }
}

TEST(ConfigLists, DifferOnNullAndEmptyParts) {
    EXPECT_THAT(SheetGenCommonFunc::GetListInt("NULL"), IsEmpty());
    // Lists of whole numbers skip empty parts and allow spaces, a plus sign and leading zeros.
    // Only NULL in capitals means an empty list, and 2147483648 is refused for being one too
    // large.
    EXPECT_THAT(SheetGenCommonFunc::GetListInt(";5;;-7;"), ElementsAre(5, -7));
    EXPECT_THAT(SheetGenCommonFunc::GetListInt(" 4 ;+5;-0;007;2147483647;-2147483648"),
                ElementsAre(4, 5, 0, 7, INT_MAX, INT_MIN));
    for (const char* bad : {"1.5", "null", "2147483648", "-", "1-2", "+-3", "12345678901"}) {
        EXPECT_THROW(SheetGenCommonFunc::GetListInt(bad), ConfigError) << bad;
    }
    // Lists of fractions are stricter: an empty part is an error here, and so is NULL.
    for (const char* bad : {"", "NULL", "1;;2"}) {
        EXPECT_THROW(SheetGenCommonFunc::GetListFloat(bad), ConfigError) << bad;
    }
    // Lists of texts drop nothing, so an empty cell is one empty text, NULL is an ordinary word
    // and a final semicolon adds an empty part.
    EXPECT_THAT(SheetGenCommonFunc::GetListString(""), ElementsAre(""));
    EXPECT_THAT(SheetGenCommonFunc::GetListString("NULL;;b;"), ElementsAre("NULL", "", "b", ""));
}

}  // namespace
