#pragma once

#include <string>
#include <string_view>
#include <vector>

class DynamicPacket;

enum class CellType { Int, Float, Bool, Text, IntList, FloatList, TextList };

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
};
