/*
 * Writes analytics reports as JSON lines to a file that is renamed and begun again once it is
 * full. Both sinks end in `Write`: the held one only keeps reports with the time they were made,
 * and `WriteTo` replays them into a new file sink.
 */
#include "platform/analytics_sink.h"

#include <fstream>

#include "base/clock.h"

namespace {

class FileAnalyticsSink final : public AnalyticsSink {
public:
    // `ate` puts the position at the end on opening, so `tellp` also counts what earlier runs
    // wrote.
    FileAnalyticsSink(const std::filesystem::path& path, size_t maxBytes)
        : path(path), maxBytes(maxBytes), file(path, std::ios::app | std::ios::ate) {}

    void Report(std::string_view service, std::string_view kind, std::string_view name,
                const Json::Object& properties) override {
        Write(Clock::NowSeconds(), service, kind, name, properties);
    }

    void Write(int64_t time, std::string_view service, std::string_view kind, std::string_view name,
               const Json::Object& properties) {
        // Checked before the line is written, so no line is split and a file may pass the limit by
        // one line: at 90 of 100 bytes, a 30-byte line still goes in, and the next report starts a
        // new file.
        if (file.tellp() >= static_cast<std::streamoff>(maxBytes)) StartAfresh();
        Json line;
        line.Set("time", time).Set("service", service).Set("kind", kind);
        line.Set("name", name).Set("properties", properties);
        file << line.Dump() << std::endl;
    }

private:
    void StartAfresh() {
        std::error_code ignored;
        // This replaces an earlier ".old" file, so only one former file is kept.
        std::filesystem::rename(path, path.string() + ".old", ignored);
        file = std::ofstream(path);
    }

    std::filesystem::path path;
    size_t maxBytes;
    std::ofstream file;
};

}  // namespace

std::unique_ptr<AnalyticsSink> MakeFileAnalyticsSink(const std::filesystem::path& file,
                                                     size_t maxBytes) {
    return std::make_unique<FileAnalyticsSink>(file, maxBytes);
}

void HeldAnalyticsSink::Report(std::string_view service, std::string_view kind,
                               std::string_view name, const Json::Object& properties) {
    held.push_back({Clock::NowSeconds(), std::string(service), std::string(kind), std::string(name),
                    properties});
}

std::unique_ptr<AnalyticsSink> HeldAnalyticsSink::WriteTo(const std::filesystem::path& file,
                                                          size_t maxBytes) {
    auto sink = std::make_unique<FileAnalyticsSink>(file, maxBytes);
    // `Write` and not `Report`, which would stamp the lines with the present time.
    for (const HeldReport& report : held) {
        sink->Write(report.time, report.service, report.kind, report.name, report.properties);
    }
    held.clear();
    return sink;
}
