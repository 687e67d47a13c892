#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DynamicPacket;

enum class CellType { Int, Long, Float, Bool, Text, IntList, FloatList, TextList };

/// A table's place and shape in the configuration file, taken from its row's field list. The
/// reader and the packer both work from it, so they cannot disagree.
struct TableSchema {
    struct Column {
        std::string_view name;
        CellType type;
    };

    /// Every table, in the order of the file.
    static const std::vector<TableSchema>& All();

    std::string_view name;
    int blocks;
    std::vector<Column> columns;
    /// Reads one row and adds it to the table.
    void (*readRow)(DynamicPacket&);
    void (*clear)();
    /// The keys of the rows that the table holds, as text.
    std::vector<std::string> (*keys)();

    /// Rows of a window that opens after this moment are left out as they are read; none keeps
    /// every row. The schedules run for decades, and a game needs only the years before it.
    static inline std::optional<int64_t> latestWindowStart;
    /// Reads the windows that open within ten years of `now`: several times the years that a
    /// game plays through without a restart, and a fraction of the schedules' rows.
    static void ReadWindowsNear(int64_t now) { latestWindowStart = now + kWindowsAhead; }
    static constexpr int64_t kWindowsAhead = int64_t{10} * 366 * 86'400;
};
