/*
 * Sends each log line to standard error and to the opened files, and keeps recent warnings and
 * errors in memory until they are taken. All calls share one journal, made on first use. Write
 * formats the line, passes it to the sinks, which filter and lock for themselves, and then stores
 * it under `errorsLock`, which guards just the two lists.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace {

constexpr size_t kMaxFileBytes = 1 << 20;
constexpr size_t kKeptErrors = 100;
// Indexed by Log::Level, so the order here must match that enum.
constexpr std::array kLevels = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::off};

struct Journal {
    Journal() {
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        sinks->add_sink(console);
        logger.flush_on(spdlog::level::warn);
    }

    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    // Built from `sinks`, so it must be declared after it. Sinks added there later get its lines
    // too.
    spdlog::logger logger{"saltwind", sinks};
    std::mutex errorsLock;  // the embedded servers log from their own threads
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

/// Never destroyed, because destructors of other statics may still log.
Journal& TheJournal() {
    static auto* journal = new Journal;
    return *journal;
}

}  // namespace

void Log::SetConsoleLevel(Level level) {
    TheJournal().console->set_level(kLevels[static_cast<size_t>(level)]);
}

void Log::OpenFile(const std::filesystem::path& path) {
    try {
        // One older file is kept beside the current one, so the log takes about 2 MiB at most.
        TheJournal().sinks->add_sink(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, 1));
    } catch (const spdlog::spdlog_ex& failure) {
        Warn("No log file: {}", failure.what());
    }
}

std::vector<std::string> Log::TakeErrors() {
    std::scoped_lock lock(TheJournal().errorsLock);
    return std::exchange(TheJournal().errors, {});
}

std::vector<std::string> Log::TakeWarnings() {
    std::scoped_lock lock(TheJournal().errorsLock);
    return std::exchange(TheJournal().warnings, {});
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    Journal& journal = TheJournal();
    std::string line = fmt::vformat(format, args);
    // The finished line goes in as a plain string, so braces in it are not read as a format again.
    journal.logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(line));
    if (level == Level::Info) return;

    std::scoped_lock lock(journal.errorsLock);
    std::vector<std::string>& kept = level == Level::Error ? journal.errors : journal.warnings;
    // A full list drops its oldest line: the 101st error pushes out the first.
    if (kept.size() == kKeptErrors) kept.erase(kept.begin());
    kept.push_back(std::move(line));
}
