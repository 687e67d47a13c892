// pack-tables OUTPUT FOLDER...
//
// Packs the CSV files of the folders into the game's configuration file. "CardCfg.csv" and
// "CardCfg.enemies.csv" both feed the table CardCfg. The header row names the columns, in any
// order; a column left out is zero or empty, and a table without a file has no rows.

#include <bit>
#include <cstdio>

#include "base/codecs.h"
#include "base/files.h"
#include "base/numbers.h"
#include "config/config_error.h"
#include "config/sheet_gen_common_func.h"
#include "config/table_schema.h"
#include "csv_file.h"

namespace fs = std::filesystem;

namespace {

// Least significant byte first, whatever the host's byte order: 258 becomes 02 01 00 00.
void AppendInt(std::string& bytes, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

void AppendLong(std::string& bytes, int64_t value) {
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(value >> shift);
}

// The length counts bytes, not characters, and no terminator follows, so an empty text is just
// four zero bytes.
void AppendText(std::string& bytes, std::string_view text) {
    AppendInt(bytes, static_cast<int32_t>(text.size()));
    bytes += text;
}

template <class Number>
Number Require(std::optional<Number> parsed, const std::string& cell) {
    if (!parsed) throw ConfigError(fmt::format("\"{}\" is not a number of this kind", cell));
    return *parsed;
}

/// Lists go through the game's own parsers first, so what is packed can be read.
void AppendCell(std::string& bytes, CellType type, const std::string& cell) {
    // Lets an empty cell, or a column the file leaves out, pack as zero for numbers and flags;
    // texts and int lists take the cell itself and stay empty.
    const std::string number = cell.empty() ? "0" : cell;
    switch (type) {
        case CellType::Int: return AppendInt(bytes, Require(ParseInt(number), cell));
        case CellType::Long: return AppendLong(bytes, Require(ParseLong(number), cell));
        case CellType::Float:
            // Packs the float's bit pattern, not a rounded value: 1.0 goes out as 00 00 80 3F.
            return AppendInt(bytes, std::bit_cast<int32_t>(Require(ParseFloat(number), cell)));
        case CellType::Bool:
            if (number != "0" && number != "1") throw ConfigError("must be 0 or 1");
            return bytes.push_back(number == "1");
        case CellType::IntList:
            SheetGenCommonFunc::GetListInt(cell);
            return AppendText(bytes, cell);
        case CellType::FloatList:
            SheetGenCommonFunc::GetListFloat(number);
            return AppendText(bytes, number);
        case CellType::Text:
        case CellType::TextList: return AppendText(bytes, cell);
    }
}

/// Gathers one table's rows from its files.
class TableWriter {
public:
    explicit TableWriter(const TableSchema& schema) : schema(schema) {}

    // Each file brings its own header, so two files of one table may order or omit columns
    // differently, while keys must be unique across both.
    void AddFile(const fs::path& path) {
        const std::vector<CsvRow> rows = ReadCsv(path);
        for (const CsvRow& row : rows) {
            const std::string place = fmt::format("{}:{}", path.string(), row.line);
            try {
                // The header is told by its address, being the first row kept, and is checked
                // before any data row is read against it.
                if (&row == &rows.front()) {
                    CheckHeader(row.cells);
                } else {
                    AddRow(rows.front().cells, row.cells, place);
                }
            } catch (const ConfigError& error) {
                throw ConfigError(place + ": " + error.what());
            }
        }
    }

    /// All rows go into the table's first block; any further blocks stay empty.
    void AppendBlocks(std::string& packet) const {
        // The number of keys serves as the row count: AddRow refuses a repeated key, so each
        // packed row has exactly one entry.
        AppendInt(packet, static_cast<int32_t>(placeOfKey.size()));
        packet += rowBytes;
        for (int block = 1; block < schema.blocks; ++block) AppendInt(packet, 0);
    }

private:
    using Cells = std::vector<std::string>;

    void CheckHeader(const Cells& header) const {
        for (const std::string& name : header) {
            if (!std::ranges::count(schema.columns, name, &TableSchema::Column::name)) {
                throw ConfigError(fmt::format("{} has no column \"{}\"", schema.name, name));
            }
            // A repeated name would otherwise pass unnoticed, since cellOf takes the first match
            // and ignores the second column.
            if (std::ranges::count(header, name) > 1) throw ConfigError(name + " is named twice");
        }
    }

    void AddRow(const Cells& header, const Cells& cells, const std::string& place) {
        if (cells.size() != header.size()) {
            throw ConfigError(
                fmt::format("{} cells under {} columns", cells.size(), header.size()));
        }
        const auto cellOf = [&](const TableSchema::Column& column) {
            const auto found = std::ranges::find(header, column.name);
            return found == header.end() ? std::string() : cells[found - header.begin()];
        };

        // The schema's first column is the key. On a clash emplace keeps the earlier entry, so the
        // message can name the row that took it. A file without that column gives its rows the
        // empty key, so a second row fails.
        const auto [first, isNew] = placeOfKey.emplace(cellOf(schema.columns.front()), place);
        if (!isNew) throw ConfigError("the key " + first->first + " is taken by " + first->second);
        // Goes by the schema's order, not the header's, so rows are laid out alike whatever the
        // file's column order.
        for (const TableSchema::Column& column : schema.columns) {
            try {
                AppendCell(rowBytes, column.type, cellOf(column));
            } catch (const ConfigError& error) {
                throw ConfigError(fmt::format("{}: {}", column.name, error.what()));
            }
        }
    }

    // Only referred to, so the schema must outlive the writer.
    const TableSchema& schema;
    std::string rowBytes;
    std::map<std::string, std::string> placeOfKey;
};

/// The files of each table: folder by folder, and by name within a folder.
std::map<std::string, std::vector<fs::path>> FindSources(std::span<char*> folders) {
    std::map<std::string, std::vector<fs::path>> sources;
    for (const char* folder : folders) {
        // The set sorts the paths; a directory iterator promises no order, and the order of packed
        // rows follows from it.
        for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
            if (path.extension() != ".csv") continue;
            const std::string name = path.filename().string();
            const std::string table = name.substr(0, name.find('.'));
            // Stops a misspelt file name from being dropped silently, as PackFolders looks up only
            // known tables.
            if (!std::ranges::count(TableSchema::All(), table, &TableSchema::name)) {
                throw ConfigError(path.string() + ":1: there is no table " + table);
            }
            sources[table].push_back(path);
        }
    }
    return sources;
}

// Blocks carry no table name, so the order of TableSchema::All() alone tells them apart. A table
// without files still writes its zero counts, which keeps later tables in place.
std::string PackFolders(std::span<char*> folders) {
    auto sources = FindSources(folders);
    std::string packet;
    for (const TableSchema& schema : TableSchema::All()) {
        TableWriter table(schema);
        for (const fs::path& path : sources[std::string(schema.name)]) table.AddFile(path);
        table.AppendBlocks(packet);
    }
    std::string file;
    AppendText(file, Gzip(packet));
    return file;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw ConfigError("usage: pack-tables OUTPUT FOLDER...");
    // Packing finishes before the write starts, so a faulty table leaves an existing output as it
    // was.
    if (!WriteFileAtomically(argv[1], PackFolders({argv + 2, argv + argc}))) {
        throw ConfigError(fmt::format("cannot write {}", argv[1]));
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
