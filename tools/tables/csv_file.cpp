/*
 * Turns a CSV file into rows of unescaped cells, reading it whole and then going through it line
 * by line. A quote-tracking scan splits each line by itself, so a quote still open at the line's
 * end fails the read instead of running on into the next line.
 */
#include "csv_file.h"

#include "base/files.h"
#include "base/pooled_list.h"
#include "base/strings.h"
#include "config/config_error.h"

namespace {

/// None when a quote is left open.
std::optional<std::vector<std::string>> SplitCells(std::string_view line) {
    static PooledList<std::string> cells;
    cells.Clear();
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Must come before the plain quote test, which would end the quoting: "a""b" yields a"b.
        if (quoted && line.substr(i).starts_with("\"\"")) {
            cell += line[++i];
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.Add(std::exchange(cell, {}));
        } else {
            cell += line[i];
        }
    }
    if (quoted) return std::nullopt;
    cells.Add(std::move(cell));
    return cells.ToArray();
}

}  // namespace

std::vector<CsvRow> ReadCsv(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) throw ConfigError(path.string() + ": cannot be read");

    std::vector<CsvRow> rows;
    int number = 0;
    for (std::string_view line : SplitViews(*bytes, '\n')) {
        // Counted before the skips, so that reported lines match the file.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        auto cells = SplitCells(line);
        if (!cells) throw ConfigError(fmt::format("{}:{}: unclosed quote", path.string(), number));
        rows.push_back({number, std::move(*cells)});
    }
    return rows;
}
