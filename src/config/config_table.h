#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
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
        if (slots.empty()) return nullptr;
        for (size_t at = SlotOf(key);; at = (at + 1) & (slots.size() - 1)) {
            const Row* row = slots[at];
            if (!row || KeyOf(*row) == key) return row;
        }
    }
    const Row* GetDataByid(const Key& key) const { return GetDataByID(key); }
    const Row* GetDataBygroup(const Key& key) const { return GetDataByID(key); }

    /// A row with a known key takes the place of the earlier one.
    void Add(Row row) {
        if ((rows.size() + 1) * 2 > slots.size()) Grow();
        Row*& place = PlaceOf(KeyOf(row));
        if (place) {
            *place = std::move(row);
        } else {
            place = &rows.emplace_back(std::move(row));
        }
    }

    void Clear() {
        slots.clear();
        rows.clear();
    }

private:
    ConfigTable() = default;

    /// Fibonacci hashing spreads keys that are all multiples of some stride.
    size_t SlotOf(const Key& key) const {
        constexpr uint64_t kGolden = 0x9e3779b97f4a7c15;
        const int bits = std::countr_zero(slots.size());
        return size_t((uint64_t(std::hash<Key>{}(key)) * kGolden) >> (64 - bits));
    }

    /// The slot that holds the row of `key`, or the empty one where it belongs.
    Row*& PlaceOf(const Key& key) {
        size_t at = SlotOf(key);
        while (slots[at] && KeyOf(*slots[at]) != key) at = (at + 1) & (slots.size() - 1);
        return slots[at];
    }

    void Grow() {
        slots.assign(std::max<size_t>(kFewestSlots, slots.size() * 2), nullptr);
        for (Row& row : rows) PlaceOf(KeyOf(row)) = &row;
    }

    static constexpr size_t kFewestSlots = 16;

    std::deque<Row> rows;
    /// The rows by key, open addressed and at most half full, which costs 16 to 32 bytes a row;
    /// a node for each of the tables' eighteen thousand rows had cost 40 to 70.
    std::vector<Row*> slots;
};
