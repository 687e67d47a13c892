#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/fields.h"

template <auto KeyField>
class ConfigTable;

/// All rows of one design table, keyed by their first column. Filled at start-up and read-only
/// from then on; rows never move, so the rules keep plain pointers to them.
template <class RowType, class Key, Key RowType::*KeyField>
class ConfigTable<KeyField> {
public:
    using Row = RowType;

    static ConfigTable& Instance() {
        static ConfigTable table;
        return table;
    }

    /// The rows in the order of the file, which decides "first match" and breaks ties.
    const std::deque<Row>& Dict() const { return rows; }
    int GetDataCount() const { return static_cast<int>(rows.size()); }
    static const Key& KeyOf(const Row& row) { return row.*KeyField; }

    /// Null when there is no such row. The lookup is spelt after the table's first column.
    const Row* GetDataByID(const Key& key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    }
    const Row* GetDataByid(const Key& key) const { return GetDataByID(key); }
    const Row* GetDataBygroup(const Key& key) const { return GetDataByID(key); }

    /// A row with a known key takes the place of the earlier one.
    void Add(Row row) {
        Row*& place = byKey[row.*KeyField];
        if (place) {
            *place = std::move(row);
        } else {
            place = &rows.emplace_back(std::move(row));
        }
    }

    void Clear() {
        byKey.clear();
        rows.clear();
    }

private:
    ConfigTable() = default;

    std::deque<Row> rows;
    std::unordered_map<Key, Row*> byKey;
};
