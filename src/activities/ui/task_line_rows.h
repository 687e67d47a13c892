#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "islands/task/task.h"
#include "ui/ui.h"

/// Keeps a dialog's rows in step with an activity's live task lines, one row a line. Rows of lines
/// that have since closed, or of another activity, go: they would claim tasks that are no longer
/// live. A line whose task was dropped unfinished shows no row; the others get a row, made from
/// `layout` under `parent` when the line has none yet, and bound to its task anew.
template <class Row, class Claim>
void SyncTaskLineRows(std::vector<Row*>& rows, const std::map<int, std::shared_ptr<Task>>& live,
                      Node* parent, std::string_view layout, Claim onClaim) {
    const auto lineOf = [](const Row* row) { return row->GetTask()->DataVo()->taskLineIndex; };
    std::erase_if(rows, [&](Row* row) {
        const auto found = live.find(lineOf(row));
        if (found != live.end() && found->second == row->GetTask()) return false;
        row->GetNode()->Destroy();
        return true;
    });
    for (const auto& [line, task] : live) {
        if (!task->IsFinished() && task->IsDiscard()) continue;
        const auto found =
            std::ranges::find_if(rows, [&](const Row* row) { return lineOf(row) == line; });
        Row* row = found == rows.end() ? nullptr : *found;
        if (!row) {
            row = Layout::Instantiate<Row>(layout, parent);
            if (!row) continue;
            rows.push_back(row);
        }
        row->InitItem(task, onClaim);
    }
}
