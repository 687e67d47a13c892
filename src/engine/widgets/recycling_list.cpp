/*
 * Shows a long list with about as many cells as the view needs, and hands cells that scroll out to
 * items that scroll in. `Measure` turns items and section headers into lines, noting where a line
 * starts and with which item; placing, scrolling and snapping look positions up there, so it must
 * run again when the count or the size changes. A cell is either in `shown`, under its item's
 * index, or waiting in `spare`. The fill function may call back into the list, so cells are looked
 * up anew before they are filled.
 */
#include "engine/widgets/recycling_list.h"

#include "engine/layout/layout_box.h"

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Configure(LayoutAttributes& attributes) {
    ScrollView::Configure(attributes);
    attributes.Read("inset", padding);
    attributes.Read("gap", gap);
    attributes.Read("lanes", wantedLanes);
    attributes.ReadChoice("snap", snap, {"false", "true", "start"});
    attributes.Read("center", centers);
    attributes.Read("ahead", linesAhead);
    attributes.Read("overlap", overlaps);
    packsAtStart = attributes.Get<std::string>("justify", "center") == "start";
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
    // The lines must suit the new count before cells are placed. Cells beyond it are let go next,
    // so that `Refresh` asks for no item that is gone.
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

void RecyclingList::BuildCellsAhead() {
    Layout::Rebuild(*GetNode());
    measuredView = GetNode()->Size();
    MeasureCell();
    // As many lines as `ShowItemsInView` shows, wherever the view stands.
    const int axis = MainAxis();
    const float pitch = std::max(cellSize[axis] + gap[axis], 1.0f);
    // A view of 500 over lines of 90 with gaps of 10 spans 5, and touches a sixth when it stands
    // between two. One line ahead on both sides makes 8, or 16 cells in 2 lanes.
    const int lines = int(std::ceil(measuredView[axis] / pitch)) + 1 + 2 * linesAhead;
    std::vector<Node*> built;
    for (size_t cells = shown.size() + spare.size(); cells < size_t(lines * lanes); ++cells) {
        built.push_back(Layout::Clone(*pattern, Content(), false));
    }
    // The first item takes the first of them, so that the cells lie in the order of their items,
    // as those built while filling do.
    spare.insert(spare.end(), built.rbegin(), built.rend());
}

void RecyclingList::Refresh() {
    // Filling may change `shown`, so the loop walks a copy, and an index that has lost its cell
    // meanwhile is passed over.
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
    // The last lane has no gap after it, so one is added to the room: with room 640, cells of 200
    // and gaps of 20, 660.5 over 220 gives 3. The 0.5 takes up rounding.
    lanes = wantedLanes > 0 ? wantedLanes : std::max(1, int((room + gap[across] + 0.5f) / pitch));
}

void RecyclingList::Measure() {
    const int axis = MainAxis();
    measuredView = GetNode()->Size();
    MeasureCell();

    lineStarts.assign(1, Leading(padding, axis));
    lineFirsts.clear();
    lineHeaders.clear();
    auto section = sections.begin();
    for (int first = 0; first < count || section != sections.end();) {
        // With 3 lanes, 8 items and a section at 4, the lines start with items 0, 3, 4 for the
        // header, 4 and 7. Item 3 stands alone, since a section begins a new line even where its
        // header is missing or inactive.
        if (section != sections.end() && (section->index <= first || first >= count)) {
            Node* header = section++->header;
            if (header && header->IsActiveSelf()) AddLine(first, MeasureHeader(*header), header);
            continue;
        }
        AddLine(first, itemSize ? itemSize(first) : cellSize[axis], nullptr);
        const int sectionEnd = section != sections.end() ? std::min(section->index, count) : count;
        first = std::min(first + lanes, sectionEnd);
    }
    // This closing entry tells where the last line's items end, and gives an empty list something
    // to read.
    lineFirsts.push_back(count);
    float length = lineStarts.back() - gap[axis] + Trailing(padding, axis);

    // A list that snaps to the middle leaves room for its first and last item to reach it.
    const float slack = snap == Snap::Center
                            ? measuredView[axis] - cellSize[axis] - padding.Total()[axis]
                        : centers ? measuredView[axis] - length
                                  : 0;
    // For a view of 500 and cells of 100 without padding, snapping to the middle gives a slack of
    // 400. The first line then starts at 200 and has its middle at 250, that of the view.
    if (slack > 0) {
        for (float& start : lineStarts) start += slack / 2;
        length += slack;
    }
    if (snap == Snap::Start) length += RoomToRestOnALine(length);
    Vec2 contentSize = measuredView;
    contentSize[axis] = length;
    Content()->SetSize(contentSize);
    for (const auto& [index, cell] : shown) {
        // While `FillNodes` measures, cells beyond the new count are still in `shown`.
        if (index < count) PlaceCell(*cell, index);
    }
    for (int line = 0; line < LineCount(); ++line) {
        if (lineHeaders[line]) PlaceHeader(*lineHeaders[line], line);
    }
}

// Without it, the end would stand at the far edge and cut the line at the near one.
float RecyclingList::RoomToRestOnALine(float length) const {
    // A length of 1050 in a view of 500 scrolls to 550. If lines can rest every 100, the first at
    // or past that is at 600, so 50 is added.
    const float farthest = length - measuredView[MainAxis()];
    if (farthest <= 0) return 0;
    for (int line = 0; line < LineCount(); ++line) {
        if (OffsetStarting(line) >= farthest) return OffsetStarting(line) - farthest;
    }
    return 0;
}

void RecyclingList::AddLine(int first, float length, Node* header) {
    // `LineAt` searches by rising starts, so a line of length 0 counts as 1.
    lineStarts.push_back(lineStarts.back() + std::max(length, 1.0f) + gap[MainAxis()]);
    lineFirsts.push_back(first);
    lineHeaders.push_back(header);
}

float RecyclingList::MeasureHeader(Node& header) const {
    const int across = 1 - MainAxis();
    if (auto* box = header.Get<LayoutBox>()) box->sizing[across] = Sizing::Fixed;
    Vec2 size = header.Size();
    size[across] = measuredView[across] - padding.Total()[across];
    header.SetAnchor({0, 1});
    header.SetSizeDelta(size);
    Layout::Rebuild(header);
    return header.Size()[MainAxis()];
}

void RecyclingList::PlaceHeader(Node& header, int line) const {
    const int axis = MainAxis();
    Vec2 corner;
    corner[axis] = lineStarts[line];
    corner[1 - axis] = Leading(padding, 1 - axis);
    const Vec2 size = header.Size();
    const Vec2 pivot = header.Pivot();
    // Corners are counted downwards and positions upwards: a corner at 100 with height 40 and
    // pivot 0.5 gives -120.
    header.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

int RecyclingList::LineAt(float position) const {
    const auto linesBefore = std::ranges::upper_bound(lineStarts, position) - lineStarts.begin();
    return std::clamp(static_cast<int>(linesBefore) - 1, 0, std::max(LineCount() - 1, 0));
}

int RecyclingList::LineOf(int index) const {
    // A header's line has the first item of the line below it, so the last line to start at or
    // before the item is the one that holds it.
    const auto linesUpTo = std::upper_bound(lineFirsts.begin(), lineFirsts.end() - 1, index);
    return std::clamp(static_cast<int>(linesUpTo - lineFirsts.begin()) - 1, 0,
                      std::max(LineCount() - 1, 0));
}

int RecyclingList::FirstItemOf(int line) const {
    // A header after the last item has `count` for its first item, hence the bound.
    return std::min(lineFirsts[line], count - 1);
}

void RecyclingList::OnScrolled() {
    ShowItemsInView();
    if (snap != Snap::Center) return;
    const int center = CenterIndex();
    if (std::exchange(lastCenter, center) != center) onCenterChanged.Emit(center);
}

void RecyclingList::ShowItemsInView() {
    const float viewStart = Offset()[MainAxis()];
    const int firstLine = std::max(LineAt(viewStart) - linesAhead, 0);
    const int lastLine =
        std::min(LineAt(viewStart + measuredView[MainAxis()]) + linesAhead, LineCount() - 1);
    const int first = lineFirsts[firstLine];
    const int end = std::min(count, lineFirsts[lastLine + 1]);
    // Cells are let go first, so those leaving can serve the items coming in.
    ReleaseCellsOutside(first, end);
    bool added = false;
    for (int index = first; index < end; ++index) {
        if (shown.contains(index)) continue;
        // The cell is entered in `shown` before it is filled, since `FillCellAt` looks it up by
        // its index.
        Node* cell = shown[index] = TakeCell();
        PlaceCell(*cell, index);
        cell->SetActive(true);
        FillCellAt(index);
        added = true;
    }
    if (added && overlaps) KeepDrawingInItemOrder();
}

void RecyclingList::KeepDrawingInItemOrder() {
    int previous = -1;
    const bool inOrder = std::ranges::all_of(shown, [&previous](const auto& entry) {
        const int sibling = entry.second->SiblingIndex();
        // `shown` runs in item order, so the sibling index must rise from cell to cell. A reused
        // cell keeps its old place among the siblings, which can break this.
        return std::exchange(previous, sibling) < sibling;
    });
    if (inOrder) return;
    for (const auto& [index, cell] : shown) cell->SetAsLastSibling();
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
    // Cells of 200 with gaps of 20 in room for 640: if `centers` is set and there are 2 items for
    // 3 lanes, they take 420 and leave 220, of which 110 goes before them.
    const float unused =
        measuredView[across] - padding.Total()[across] - (pitch * float(lanesUsed) - gap[across]);
    const int line = LineOf(index);

    Vec2 corner;
    Vec2 size = cellSize;
    corner[axis] = lineStarts[line];
    corner[across] = Leading(padding, across) + (packsAtStart ? 0 : unused / 2) +
                     pitch * float(index - lineFirsts[line]);
    size[axis] = LineLength(line);

    if (auto* box = cell.Get<LayoutBox>()) box->sizing = {Sizing::Fixed, Sizing::Fixed};
    const Vec2 pivot = cell.Pivot();
    cell.SetAnchor({0, 1});
    // `cellSize` includes the pattern's scale, so it is divided out here.
    cell.SetSizeDelta(size / pattern->Scale());
    cell.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

Vec2 RecyclingList::OffsetCentering(int line) const {
    Vec2 target;
    // Start 200, length 100 and view 500 give 0: with the slack from `Measure`, the first line is
    // centred at the very start.
    target[MainAxis()] = lineStarts[line] + (LineLength(line) - measuredView[MainAxis()]) / 2;
    return target;
}

void RecyclingList::ScrollToIndex(int index, float seconds) {
    if (count == 0) return;
    Settle();
    const Vec2 centring = OffsetCentering(LineOf(std::clamp(index, 0, count - 1)));
    ScrollTo(SnapPoint(centring).value_or(centring), seconds);
}

void RecyclingList::ScrollIndexTo(int index, float place, float seconds) {
    if (count == 0) return;
    Settle();
    const int axis = MainAxis();
    Vec2 target;
    // `place` is a share of the view: for a line at 610, a first line at 10, a view of 400 and
    // place 0.25, the target is 600 - 100 = 500.
    target[axis] = lineStarts[LineOf(std::clamp(index, 0, count - 1))] - lineStarts[0] -
                   place * measuredView[axis];
    ScrollTo(target, seconds);
}

int RecyclingList::CenterIndex() const {
    const int axis = MainAxis();
    // Half a gap is added so that the border between two lines is the middle of their gap, as in
    // `SnapPoint`. An empty list has no centre and gives -1.
    return count == 0 ? -1
                      : FirstItemOf(LineAt(Offset()[axis] + (measuredView[axis] + gap[axis]) / 2));
}

int RecyclingList::FirstVisibleIndex() const {
    // With the whole gap added, a line of which nothing but its gap is left in view is passed
    // over.
    return count == 0 ? -1 : FirstItemOf(LineAt(Offset()[MainAxis()] + gap[MainAxis()]));
}

std::optional<Vec2> RecyclingList::SnapPoint(Vec2 natural) const {
    if (snap == Snap::None || count == 0) return std::nullopt;
    const int axis = MainAxis();
    if (snap == Snap::Center) {
        return OffsetCentering(LineAt(natural[axis] + (measuredView[axis] + gap[axis]) / 2));
    }
    Vec2 rest;
    rest[axis] = OffsetStarting(LineStartingNearest(natural[axis]));
    return rest;
}

int RecyclingList::LineStartingNearest(float offset) const {
    const int line = LineAt(offset + lineStarts[0]);
    // A tie stays with the earlier line: between 0 and 100, an offset of 50 keeps the first, and
    // 60 takes the next, 40 against 60.
    const bool isNextNearer =
        line + 1 < LineCount() && OffsetStarting(line + 1) - offset < offset - OffsetStarting(line);
    return line + int(isNextNearer);
}
