#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The diagnostic log. An error is a fault of the program or its content, and fails a driven run;
/// what may go wrong in ordinary play (a server that is down, say) is a warning.
class Log {
public:
    enum class Level { Info, Warn, Error, Off };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warn, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// The lowest level that reaches standard error: warnings, unless changed.
    static void SetConsoleLevel(Level level);
    /// Also writes every line to a file of bounded size.
    static void OpenFile(const std::filesystem::path& path);
    /// The latest errors logged since the last call, oldest first.
    static std::vector<std::string> TakeErrors();
    /// The same for warnings: what a test expects the game to have refused, say.
    static std::vector<std::string> TakeWarnings();

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};
