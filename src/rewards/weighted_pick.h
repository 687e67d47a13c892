#pragma once

#include <vector>

#include "shell/tools.h"

/// One of the table rows, each as likely as its `weight`; null when there are none.
template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows) {
    if (rows.empty()) return nullptr;
    std::vector<int> weights;
    for (const Row* row : rows) weights.push_back(row->weight);
    return rows[Tools::GetRandomIndex(weights)];
}
