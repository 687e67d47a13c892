#include "config/config_manager.h"

#include <fmt/format.h>

#include "base/codecs.h"
#include "base/files.h"
#include "config/dynamic_packet.h"
#include "config/table_schema.h"

namespace {

void ReadBlock(const TableSchema& table, DynamicPacket& packet) {
    const int32_t count = packet.PackReadInt32();
    if (count > 0 && static_cast<size_t>(count) > packet.Remaining()) {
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
    const std::string body = DecompressGzip(file.substr(sizeof length, length));
    DynamicPacket packet(body);
    Deserialize(packet);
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
            for (int block = 0; block < table.blocks; ++block) ReadBlock(table, packet);
        } catch (const ConfigError& error) {
            throw ConfigError(fmt::format("{}: {}", table.name, error.what()));
        }
    }
}
