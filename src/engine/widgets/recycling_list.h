#pragma once

#include <map>

#include "engine/widgets/scroll_view.h"

/// A scrolling list or grid of any length that keeps cells only for the items in view. The first
/// child of its content is the pattern for them; its child "emptyState" shows while it has no
/// items. Further children of the content may head sections of the list.
class RecyclingList : public ScrollView {
public:
    /// A section that starts a new line at `index`, below `header`: a child of the content after
    /// the pattern, as wide as the list. A header that is not active takes no room.
    struct Section {
        int index = 0;
        Node* header = nullptr;
    };

    /// Shows a copy of `items`, each through `fill(Cell&, item[, index])`. The cells in view have
    /// been filled when this returns. The list stays where it was scrolled to, as far as it can.
    template <class Cell, std::ranges::range Items, class FillCell>
    void Fill(const Items& items, FillCell fill) {
        std::vector<std::ranges::range_value_t<Items>> kept(items.begin(), items.end());
        const int itemCount = static_cast<int>(kept.size());
        FillNodes(itemCount, [kept = std::move(kept), fill](Node& node, int index) mutable {
            Layout::FillOne<Cell>(node, fill, kept[index], index);
        });
    }
    /// The same for cells that have `UpdateItem(item[, index])`.
    template <class Cell, std::ranges::range Items>
    void Fill(const Items& items) {
        Fill<Cell>(items, Layout::UpdateItem{});
    }
    /// Shows `itemCount` items, each through `fill(Cell&, index)`.
    template <class Cell, class FillCell>
    void Fill(int itemCount, FillCell fill) {
        Fill<Cell>(std::views::iota(0, std::max(itemCount, 0)), std::move(fill));
    }
    void Clear() { FillNodes(0, {}); }
    /// Builds, out of sight, as many cells as a view full of items takes, so that the first `Fill`
    /// only fills them in: for a list that a page shows at once and that is built ahead.
    void BuildCellsAhead();
    /// Fills the cells in view again.
    void Refresh();

    int Count() const { return count; }
    /// Gives items their own lengths along the list, from the next `Fill` on.
    void SetItemSize(std::function<float(int index)> sizeOf) { itemSize = std::move(sizeOf); }
    /// Cuts the items into sections, from the next `Fill` on; they are in the order of `index`.
    void SetSections(std::vector<Section> starts) { sections = std::move(starts); }

    /// Centres an item as far as the ends allow; a list that snaps to its start brings it instead
    /// as near the middle as whole lines from that edge allow.
    void ScrollToIndex(int index, float seconds = 0);
    /// Puts an item at the top or left.
    void ScrollIndexToStart(int index, float seconds = 0) { ScrollIndexTo(index, 0, seconds); }
    /// Puts an item's start this far into the view, as a fraction of it, as far as the ends allow.
    void ScrollIndexTo(int index, float place, float seconds = 0);
    /// The item nearest the middle of the view, or -1.
    int CenterIndex() const;
    int FirstVisibleIndex() const;

    /// The cell that shows an item now, or null.
    template <class Cell = Node>
    Cell* CellAt(int index) const {
        const auto found = shown.find(index);
        return found == shown.end() ? nullptr : Layout::As<Cell>(*found->second);
    }
    /// The cells that show items now, by index.
    template <class Cell = Node>
    std::vector<Cell*> VisibleCells() const {
        std::vector<Cell*> cells;
        for (const auto& [index, node] : shown) {
            if (Cell* cell = Layout::As<Cell>(*node)) cells.push_back(cell);
        }
        return cells;
    }

    /// Of a snapping list: another item has come nearest the middle.
    Signal<int> onCenterChanged;

    void Configure(LayoutAttributes& attributes) override;
    void LateUpdate() override;

protected:
    void Settle() override;
    void OnScrolled() override;
    std::optional<Vec2> SnapPoint(Vec2 natural) const override;

private:
    using FillNode = std::function<void(Node&, int)>;

    void FillNodes(int itemCount, FillNode fill);
    void Measure();
    void MeasureCell();
    void ShowItemsInView();
    void PlaceCell(Node& cell, int index) const;
    float MeasureHeader(Node& header) const;
    void PlaceHeader(Node& header, int line) const;
    void AddLine(int first, float length, Node* header);
    void KeepDrawingInItemOrder();
    void FillCellAt(int index);
    void ReleaseCellsOutside(int first, int end);
    Node* TakeCell();

    int LineCount() const { return static_cast<int>(lineStarts.size()) - 1; }
    int LineAt(float position) const;
    int LineOf(int index) const;
    int FirstItemOf(int line) const;
    float LineLength(int line) const {
        return lineStarts[line + 1] - lineStarts[line] - gap[MainAxis()];
    }
    Vec2 OffsetCentering(int line) const;
    /// The offset that puts a line at the leading edge, with the leading padding before it.
    float OffsetStarting(int line) const { return lineStarts[line] - lineStarts[0]; }
    int LineStartingNearest(float offset) const;
    /// What a list that snaps to its start adds after its last line, so that its end too rests
    /// with a whole line at the leading edge.
    float RoomToRestOnALine(float length) const;

    Insets padding;
    Vec2 gap;
    /// Cells across the list; 0 is as many as there is room for.
    int wantedLanes = 1;
    /// Lines of cells kept ready beyond each edge of the view, so a scroll shows them at once.
    int linesAhead = 0;
    /// Whether a line that leaves room across starts at the leading edge, or stands in the middle.
    bool packsAtStart = false;
    /// Whether a cell may reach over the one before it, as a mark that joins two does; then the
    /// cells are drawn in the order of their items.
    bool overlaps = false;
    /// Where a flung list comes to rest: anywhere, with an item in the middle, or with a whole
    /// line at its leading edge.
    enum class Snap { None, Center, Start };
    Snap snap = Snap::None;
    /// Whether items that do not fill the view stand in its middle.
    bool centers = false;
    Node* pattern = nullptr;
    Node* emptyState = nullptr;

    int count = 0;
    std::shared_ptr<FillNode> fillNode;
    std::function<float(int)> itemSize;
    std::vector<Section> sections;

    Vec2 measuredView;
    Vec2 cellSize;
    int lanes = 1;
    /// Where each line of cells starts along the list, and where one more would.
    std::vector<float> lineStarts{0};
    /// The first item of each line, and the count; a header's line has that of the line after it.
    std::vector<int> lineFirsts{0};
    /// Of each line, the header that it holds, or null.
    std::vector<Node*> lineHeaders;
    std::map<int, Node*> shown;
    std::vector<Node*> spare;
    int lastCenter = -1;
};
