#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

/// The rows of a CSV file, its header first. Blank lines and lines that begin with "#" are
/// skipped. A quoted cell may hold commas and doubled quotes, but no line break.
/// Throws `ConfigError` with file and line.
std::vector<CsvRow> ReadCsv(const std::filesystem::path& path);
