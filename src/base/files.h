#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, and has it on the disk when true is returned.
/// Missing folders are made. Only the user may read the file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The baked content, which lies beside the running program.
std::filesystem::path AssetsFolder();

/// A fresh folder that goes away, with all in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
