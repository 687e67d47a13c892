#include "engine/widgets/recycling_list.h"

#include "engine/layout/layout_box.h"

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Configure(LayoutAttributes& attributes) {
    ScrollView::Configure(attributes);
    attributes.Read("inset", padding);
    attributes.Read("gap", gap);
    attributes.Read("lanes", wantedLanes);
    attributes.Read("snap", snaps);
    attributes.Read("center", centers);
    for (Node* child : GetNode()->Children()) {
        if (child->Name() == "emptyState") emptyState = child;
    }
    pattern = Content()->Child(0);
    if (!pattern) {
        attributes.Report("name", "a list needs one child, the pattern of its cells");
        pattern = Content()->AddChild("cell");
    }
    pattern->SetActive(false);
    Content()->SetNameScope(true);
    Content()->SetAnchor({0, 1});
    Content()->SetPivot({0, 1});
}

void RecyclingList::FillNodes(int itemCount, FillNode fill) {
    count = itemCount;
    fillNode = std::make_shared<FillNode>(std::move(fill));
    if (emptyState) emptyState->SetActive(count == 0);
    Layout::Rebuild(*GetNode());
    Measure();
    // The cells keep their places, so the one under a finger is still there when it lifts.
    ReleaseCellsOutside(0, count);
    Refresh();
    const Vec2 limit = MaxOffset();
    if (Offset()[MainAxis()] > limit[MainAxis()]) {
        StopMovement();
        SetOffset(limit);
    }
    ShowItemsInView();
    Layout::Rebuild(*GetNode());
}

void RecyclingList::Refresh() {
    for (const auto& entry : std::map(shown)) FillCellAt(entry.first);
}

void RecyclingList::FillCellAt(int index) {
    // A cell may refill the whole list while it is being filled.
    const std::shared_ptr<FillNode> fill = fillNode;
    if (Node* cell = CellAt(index)) (*fill)(*cell, index);
}

void RecyclingList::Settle() {
    ScrollView::Settle();
    if (GetNode()->Size() == measuredView) return;
    Measure();
    ShowItemsInView();
}

void RecyclingList::LateUpdate() {
    if (GetNode()->Size() != measuredView) Settle();
    ScrollView::LateUpdate();
}

void RecyclingList::MeasureCell() {
    const int across = 1 - MainAxis();
    const float room = measuredView[across] - padding.Total()[across];
    auto* box = pattern->Get<LayoutBox>();
    if (box && box->sizing[across] == Sizing::Fill) {
        // Its height may depend on the width that it is about to get.
        lanes = std::max(wantedLanes, 1);
        Vec2 size = pattern->Size();
        size[across] = (room - gap[across] * float(lanes - 1)) / float(lanes);
        pattern->SetAnchor({0, 1});
        pattern->SetSizeDelta(size);
    }
    Layout::Rebuild(*pattern);
    cellSize = pattern->Size() * pattern->Scale();
    const float pitch = std::max(cellSize[across] + gap[across], 1.0f);
    lanes = wantedLanes > 0 ? wantedLanes : std::max(1, int((room + gap[across] + 0.5f) / pitch));
}

void RecyclingList::Measure() {
    const int axis = MainAxis();
    measuredView = GetNode()->Size();
    MeasureCell();

    lineStarts.assign(1, Leading(padding, axis));
    for (int first = 0; first < count; first += lanes) {
        const float length = itemSize ? itemSize(first) : cellSize[axis];
        lineStarts.push_back(lineStarts.back() + std::max(length, 1.0f) + gap[axis]);
    }
    float length = lineStarts.back() - gap[axis] + Trailing(padding, axis);

    // A snapping list leaves room for its first and last item to reach the middle.
    const float slack = snaps     ? measuredView[axis] - cellSize[axis] - padding.Total()[axis]
                        : centers ? measuredView[axis] - length
                                  : 0;
    if (slack > 0) {
        for (float& start : lineStarts) start += slack / 2;
        length += slack;
    }
    Vec2 contentSize = measuredView;
    contentSize[axis] = length;
    Content()->SetSize(contentSize);
    for (const auto& [index, cell] : shown) {
        if (index < count) PlaceCell(*cell, index);
    }
}

int RecyclingList::LineAt(float position) const {
    const auto linesBefore = std::ranges::upper_bound(lineStarts, position) - lineStarts.begin();
    return std::clamp(static_cast<int>(linesBefore) - 1, 0, std::max(LineCount() - 1, 0));
}

void RecyclingList::OnScrolled() {
    ShowItemsInView();
    if (!snaps) return;
    const int center = CenterIndex();
    if (std::exchange(lastCenter, center) != center) onCenterChanged.Emit(center);
}

void RecyclingList::ShowItemsInView() {
    const float viewStart = Offset()[MainAxis()];
    const int first = LineAt(viewStart) * lanes;
    const int end = std::min(count, (LineAt(viewStart + measuredView[MainAxis()]) + 1) * lanes);
    ReleaseCellsOutside(first, end);
    for (int index = first; index < std::min(end, count); ++index) {
        if (shown.contains(index)) continue;
        Node* cell = shown[index] = TakeCell();
        PlaceCell(*cell, index);
        cell->SetActive(true);
        FillCellAt(index);
    }
}

void RecyclingList::ReleaseCellsOutside(int first, int end) {
    std::erase_if(shown, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->SetActive(false);
        spare.push_back(entry.second);
        return true;
    });
}

Node* RecyclingList::TakeCell() {
    if (spare.empty()) return Layout::Clone(*pattern, Content(), false);
    Node* cell = spare.back();
    spare.pop_back();
    return cell;
}

void RecyclingList::PlaceCell(Node& cell, int index) const {
    const int axis = MainAxis();
    const int across = 1 - axis;
    const int lanesUsed = centers ? std::min(lanes, count) : lanes;
    const float pitch = cellSize[across] + gap[across];
    const float unused =
        measuredView[across] - padding.Total()[across] - (pitch * float(lanesUsed) - gap[across]);

    Vec2 corner;
    Vec2 size = cellSize;
    corner[axis] = lineStarts[index / lanes];
    corner[across] = Leading(padding, across) + unused / 2 + pitch * float(index % lanes);
    size[axis] = LineLength(index / lanes);

    if (auto* box = cell.Get<LayoutBox>()) box->sizing = {Sizing::Fixed, Sizing::Fixed};
    const Vec2 pivot = cell.Pivot();
    cell.SetAnchor({0, 1});
    cell.SetSizeDelta(size / pattern->Scale());
    cell.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

Vec2 RecyclingList::OffsetCentering(int line) const {
    Vec2 target;
    target[MainAxis()] = lineStarts[line] + (LineLength(line) - measuredView[MainAxis()]) / 2;
    return target;
}

void RecyclingList::ScrollToIndex(int index, float seconds) {
    if (count == 0) return;
    Settle();
    ScrollTo(OffsetCentering(std::clamp(index, 0, count - 1) / lanes), seconds);
}

void RecyclingList::ScrollIndexToStart(int index, float seconds) {
    if (count == 0) return;
    Settle();
    Vec2 target;
    target[MainAxis()] = lineStarts[std::clamp(index, 0, count - 1) / lanes] - lineStarts[0];
    ScrollTo(target, seconds);
}

int RecyclingList::CenterIndex() const {
    const int axis = MainAxis();
    return count == 0 ? -1 : LineAt(Offset()[axis] + (measuredView[axis] + gap[axis]) / 2) * lanes;
}

int RecyclingList::FirstVisibleIndex() const {
    return count == 0 ? -1 : LineAt(Offset()[MainAxis()] + gap[MainAxis()]) * lanes;
}

std::optional<Vec2> RecyclingList::SnapPoint(Vec2 natural) const {
    if (!snaps || count == 0) return std::nullopt;
    const int axis = MainAxis();
    return OffsetCentering(LineAt(natural[axis] + (measuredView[axis] + gap[axis]) / 2));
}
