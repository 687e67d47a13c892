#pragma once

#include <string_view>

#include "base/log.h"

/// A table row with every column empty.
template <class Row>
const Row* BlankRow() {
    static const Row blank{};
    return &blank;
}

/// A table row that a card cannot do without. A missing one is a fault of the content: it is
/// reported, and a blank row stands in so that the game carries on.
template <class Row, class Key>
const Row* RowOrBlank(const Row* row, std::string_view what, const Key& key) {
    if (row) return row;
    Log::Error("The tables have no {} {}", what, key);
    return BlankRow<Row>();
}
