#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

/// Where analytics go. A sink never fails in a way that its caller would notice.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// `service` names who the report is for, and `kind` what it is: "event", "user_set"...
    virtual void Report(std::string_view service, std::string_view kind, std::string_view name,
                        const Json::Object& properties) = 0;
};

/// Keeps every report on this machine, one JSON line each. A full file becomes "<file>.old", so
/// the two never hold much more than twice `maxBytes`.
std::unique_ptr<AnalyticsSink> MakeFileAnalyticsSink(const std::filesystem::path& file,
                                                     size_t maxBytes = 1 << 20);

/// Holds reports back, each with its time, until `WriteTo` keeps them as a file sink does: a start
/// that is refused before then writes none of them.
class HeldAnalyticsSink final : public AnalyticsSink {
public:
    void Report(std::string_view service, std::string_view kind, std::string_view name,
                const Json::Object& properties) override;
    /// A file sink on `file`, which holds what came before it first.
    std::unique_ptr<AnalyticsSink> WriteTo(const std::filesystem::path& file,
                                           size_t maxBytes = 1 << 20);

private:
    struct HeldReport {
        int64_t time;
        std::string service, kind, name;
        Json::Object properties;
    };
    std::vector<HeldReport> held;
};
