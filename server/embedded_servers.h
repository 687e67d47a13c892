#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The game server and the content server inside the game's own process, so that playing needs
/// nothing else. They listen on a free loopback port, and generated residents live there.
class EmbeddedServers {
public:
    /// Keeps the servers' data below the game's data folder and points the game at them.
    /// False when they cannot start; the game then finds itself without a connection.
    static bool Start(const std::filesystem::path& dataDir, std::vector<int64_t> gameMasters = {});
    static void Stop();
};
