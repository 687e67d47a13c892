/*
 * Unpacks a gzip body piece by piece and feeds it to the tables' row readers in the order of the
 * schema list, then answers questions about what the tables hold. Loading from a path only adds
 * reading the file to loading from memory. The tables are shared state that loading, the checks
 * and clearing all work on, so the keys to compare a new load with have to be taken before those
 * tables are cleared.
 */
#include "config/config_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "base/codecs.h"
#include "base/files.h"
#include "config/card_tables.h"
#include "config/dynamic_packet.h"
#include "config/island_tables.h"
#include "config/reward_tables.h"
#include "config/table_schema.h"
#include "config/task_tables.h"

namespace {

void ReadBlock(const TableSchema& table, DynamicPacket& packet) {
    const int32_t count = packet.PackReadInt32();
    // A row is taken to need at least one byte, so a count of 1000 with 200 bytes left is refused
    // before its first row is read. A count of zero or less reads nothing.
    if (count > 0 && !packet.HasAtLeast(count)) {
        throw ConfigError(fmt::format("{} rows cannot fit in the rest of the data", count));
    }
    for (int32_t i = 0; i < count; ++i) table.readRow(packet);
}

}  // namespace

void ConfigManager::LoadConfig(const std::string& path) {
    const auto file = ReadFile(path);
    if (!file) throw ConfigError("cannot read " + path);
    LoadBytes(*file);
}

void ConfigManager::LoadBytes(std::string_view file) {
    const int32_t length = DynamicPacket(file).PackReadInt32();
    if (length < 0) throw ConfigError("the body has a negative length");
    // Read as it unpacks, a piece at a time: the tables had been unpacked whole first, a
    // megabyte of fresh memory to be let go once they were read.
    constexpr size_t kPiece = 64 << 10;
    // The length was read from the first four bytes, so this offset lies within the file. substr
    // clamps a length that runs past the end, and bytes after the body are ignored.
    GunzipStream body(file.substr(sizeof length, length));
    // The source refers to the body, which therefore has to be declared first and outlive the
    // packet.
    DynamicPacket packet([&body](std::string& window) { return body.AppendTo(window, kPiece); });
    Deserialize(packet);
    // This can only be asked after the rows were read, so a failure here finds them already in the
    // tables.
    if (!body.Finish()) throw ConfigError("the body is not a gzip stream of a sane size");
}

std::optional<std::string> ConfigManager::MissingEssentials() {
    constexpr int kFirstIsland = 1;
    const std::pair<bool, const char*> essentials[] = {
        {IslandCfgMgr::Instance().GetDataByID(kFirstIsland) != nullptr, "the first island"},
        {BuildingCfgMgr::Instance().GetDataCount() > 0, "the buildings"},
        {BuildingInfoCfgMgr::Instance().GetDataCount() > 0, "the buildings' levels"},
        {IslandTaskCfgMgr::Instance().GetDataCount() > 0, "the islands' tasks"},
        {CardCfgMgr::Instance().GetDataCount() > 0, "the captains"},
        {CardLevelCfgMgr::Instance().GetDataCount() > 0, "the captains' levels"},
        {PropCfgMgr::Instance().GetDataCount() > 0, "the items"},
        {RewardCfgMgr::Instance().GetDataCount() > 0, "the rewards"},
    };
    for (const auto& [isThere, what] : essentials)
        if (!isThere) return what;
    return std::nullopt;
}

ConfigManager::Contents ConfigManager::TakeContents() {
    Contents contents;
    // Position is the only link between a key list and its table; MissingFrom pairs them by index.
    for (const TableSchema& table : TableSchema::All()) contents.push_back(table.keys());
    return contents;
}

std::optional<std::string> ConfigManager::MissingFrom(const Contents& expected) {
    const std::vector<TableSchema>& tables = TableSchema::All();
    for (size_t index = 0; index < std::min(expected.size(), tables.size()); ++index) {
        const std::vector<std::string> held = tables[index].keys();
        // These are views into the strings of the list above, which has to live as long as the
        // set.
        const std::unordered_set<std::string_view> heldKeys(held.begin(), held.end());
        const auto isMissing = [&](const std::string& key) { return !heldKeys.contains(key); };
        const auto missing = std::ranges::count_if(expected[index], isMissing);
        if (missing == 0) continue;
        const std::string_view name = tables[index].name;
        // Reached only if keys were expected, so a table that was empty before as well is not
        // reported.
        if (held.empty()) return fmt::format("the table {}", name);
        // With 1, 2 and 3 expected and 1 and 3 held, this says 1 of the 3 rows, such as 2.
        return fmt::format("{} of the {} rows of {}, such as {}", missing, expected[index].size(),
                           name, *std::ranges::find_if(expected[index], isMissing));
    }
    return std::nullopt;
}

void ConfigManager::Clear() {
    for (const TableSchema& table : TableSchema::All()) table.clear();
}

std::string ConfigManager::DecompressGzip(std::string_view bytes) {
    auto unpacked = Gunzip(bytes);
    if (!unpacked) throw ConfigError("the body is not a gzip stream of a sane size");
    return std::move(*unpacked);
}

void ConfigManager::Deserialize(DynamicPacket& packet) {
    for (const TableSchema& table : TableSchema::All()) {
        try {
            // Each block starts with its own row count. No table name is read from the data, so
            // one block too many or too few would shift every later table.
            for (int block = 0; block < table.blocks; ++block) ReadBlock(table, packet);
        } catch (const ConfigError& error) {
            throw ConfigError(fmt::format("{}: {}", table.name, error.what()));
        }
    }
}
