#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_error.h"

class DynamicPacket;

/// Fills the design tables from a configuration file: a 32-bit length, then one gzip stream of
/// row blocks in the order of `TableSchema::All`. Every failure throws `ConfigError` and leaves
/// the rows read so far; a load into filled tables merges by key.
class ConfigManager {
public:
    /// Where the packaged file lies below the assets folder.
    static constexpr std::string_view kPackagedFile = "/Config/Config.data";

    static void LoadConfig(const std::string& path);
    /// A downloaded copy, which is framed like the packaged one.
    static void LoadCachedConfig(const std::string& path) { LoadConfig(path); }
    /// A whole file that is already in memory.
    static void LoadBytes(std::string_view file);

    /// What a loaded configuration lacks of the rows that the game cannot be played without, or
    /// none. A file can be well formed and still hold no islands, buildings or captains; a game
    /// started on it would earn nothing and give blank rewards. A cheap subset of what the build's
    /// content check knows.
    static std::optional<std::string> MissingEssentials();

    /// The keys of every table's rows, in the order of `TableSchema::All`.
    using Contents = std::vector<std::vector<std::string>>;
    static Contents TakeContents();
    /// What the loaded tables lack of `expected`: a whole table, or rows of one. A newer file may
    /// add and change rows, but never drop one, since the saves and the rules name rows by key
    /// and a feature without its rows would forget what the player has done in it.
    static std::optional<std::string> MissingFrom(const Contents& expected);

    /// Empties every table, after a failed load. No pointer to a row may be held across it.
    static void Clear();

    static std::string DecompressGzip(std::string_view bytes);
    static void Deserialize(DynamicPacket& packet);
};
