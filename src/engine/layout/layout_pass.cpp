/*
 * Computes the sizes and positions of nodes from their LayoutBox components. Each frame's run
 * follows the dirty marks down from the world and the canvas, and hands the topmost box on each
 * way to a tree of Items that lives for one solve. For each axis, Measure works from the leaves up
 * to find preferred and least lengths, then Arrange works from the root down and gives out the
 * actual room. Axis 0 is the width and is finished before axis 1, the height, is measured.
 */
#include "engine/layout/layout_pass.h"

#include "engine/draw/image.h"
#include "engine/layout/layout_box.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace {

/// How far a text gives way when its row or column is too short; it then wraps or shrinks.
constexpr float kNarrowestText = 60;
constexpr float kLowestTextShare = 0.6f;

// The share of the free room that goes before the content. Alignments other than Center and End
// give 0, so Between begins at the leading edge.
float Fraction(Alignment alignment) {
    return alignment == Alignment::Center ? 0.5f : alignment == Alignment::End ? 1.0f : 0.0f;
}

/// A node while it is being arranged. Lengths leave out its margin, "outer" lengths include it.
class Item {
public:
    Item(Node& node, const Node* wanted) : node(&node), box(node.Get<LayoutBox>()) {
        children.reserve(node.Children().size());
        for (Node* child : node.Children()) {
            // A child that does not count gets no Item at all, so it takes up neither room nor a
            // gap.
            const bool counts = child->IsActiveSelf() || (wanted && wanted->IsInside(child));
            if (counts) children.emplace_back(*child, wanted);
        }
    }

    void Solve() {
        for (const int axis : {0, 1}) {
            Measure(axis);
            // No parent sizes the root here, so a Fit root takes its full preferred length. With
            // another sizing it keeps the size it has.
            FitInto(axis, 0);
            Arrange(axis);
        }
        MarkClean();
    }

private:
    Flow GetFlow() const { return box ? box->flow : Flow::Overlay; }
    Sizing GetSizing(int axis) const { return box ? box->sizing[axis] : Sizing::Fixed; }
    // A node without a box always floats, so code that goes through Flowing() may use a child's
    // `box` without a check.
    bool Floats() const { return !box || box->floats; }
    float Margin(int axis) const { return box->margin.Total()[axis]; }
    float Outer(int axis) const { return preferred + Margin(axis); }
    float Inner(int axis) const { return node->Size()[axis] - box->padding.Total()[axis]; }
    bool FlowsAlong(int axis) const { return GetFlow() == (axis == 0 ? Flow::Row : Flow::Column); }

    auto Flowing() {
        return children | std::views::filter([](const Item& item) { return !item.Floats(); });
    }
    int FlowingCount() { return static_cast<int>(std::ranges::distance(Flowing())); }
    float Gaps(int axis, int count) const { return box->gap[axis] * float(std::max(count - 1, 0)); }

    void Measure(int axis) {
        for (Item& child : children) child.Measure(axis);
        preferred = least = 0;
        if (box) MeasureContent(axis);
        // A fixed length overrides that of the content. The content is still measured before,
        // because MeasureGrid leaves `cell` and `columns` for ArrangeGrid. Nodes without a box
        // return here, so `box` is valid below.
        if (GetSizing(axis) == Sizing::Fixed) {
            preferred = least = node->Size()[axis];
            return;
        }
        const float padding = box->padding.Total()[axis];
        // The maximum is applied last and wins over a larger minimum. Capping `least` by
        // `preferred` keeps the two in order, which the later clamps between them need.
        preferred = std::min(std::max(preferred + padding, box->minSize[axis]), box->maxSize[axis]);
        least = std::min(std::max(least + padding, box->minSize[axis]), preferred);
    }

    void MeasureContent(int axis) {
        if (box->text) return MeasureText(axis);
        if (box->image && GetSizing(axis) == Sizing::Fit) return MeasureImage(axis);
        if (FlowsAlong(axis)) return MeasureLine(axis);
        // Overlays, grids and the cross axis of rows and columns start from the largest child; a
        // grid then multiplies it.
        for (const Item& child : Flowing()) {
            preferred = std::max(preferred, child.Outer(axis));
            least = std::max(least, child.least + child.Margin(axis));
        }
        if (GetFlow() == Flow::Grid) MeasureGrid(axis);
    }

    void MeasureText(int axis) {
        if (GetSizing(axis) == Sizing::Fixed) return;
        const Text& text = *box->text;
        // The height is asked for at the node's width, which is final by now because axis 0 has
        // been arranged.
        preferred =
            std::ceil(axis == 0 ? text.PreferredWidth() : text.PreferredHeight(node->Size().x));
        // A text 200 wide may yield down to 60, one 40 wide not at all. A height of 50 may yield
        // to 30.
        least = axis == 0 ? std::min(preferred, kNarrowestText) : preferred * kLowestTextShare;
    }

    /// With one side given, the other keeps the picture's proportions.
    void MeasureImage(int axis) {
        const Vec2 native = box->image->NativeSize();
        const int other = 1 - axis;
        const bool isScaled = GetSizing(other) == Sizing::Fixed && native[other] > 0;
        // A picture of 200 by 100 with a fixed width of 50 gets a height of 100 * (50 / 200) = 25.
        preferred = least = native[axis] * (isScaled ? node->Size()[other] / native[other] : 1);
    }

    void MeasureLine(int axis) {
        float shares = 0;
        float perShare = 0;
        for (const Item& child : Flowing()) {
            least += child.least + child.Margin(axis);
            if (child.GetSizing(axis) == Sizing::Fill) {
                shares += child.box->grow;
                // The neediest filler sets the length of one share. Fillers of 40 and 60 with
                // `grow` 1 and 2 need 40 and 30 per share, so the line asks for 3 * 40 = 120.
                // `grow` must not be 0 here.
                perShare = std::max(perShare, child.Outer(axis) / child.box->grow);
            } else {
                preferred += child.Outer(axis);
            }
        }
        const float gaps = Gaps(axis, FlowingCount());
        preferred += shares * perShare + gaps;
        least += gaps;
    }

    /// Every cell is as large as the largest child, whose length `preferred` holds on entry.
    void MeasureGrid(int axis) {
        cell = preferred;
        const int count = FlowingCount();
        // Without a given number of columns, the preferred width puts all children in one row. At
        // least one column is kept even when empty, as the count is divided by it.
        if (axis == 0) columns = std::max(1, box->columns > 0 ? box->columns : count);
        // Rounds up: 7 children in 3 columns need 3 rows.
        const int lines = axis == 0 ? columns : (count + columns - 1) / columns;
        preferred = cell * float(lines) + Gaps(axis, lines);
        // A grid that chooses its own columns can shrink to the width of one cell, since
        // ArrangeGrid then breaks it into more rows.
        least = axis == 0 && box->columns == 0 ? cell : preferred;
    }

    /// Sizes a node that is placed by its anchors; `room` of 0 does not limit it.
    void FitInto(int axis, float room) {
        if (GetSizing(axis) != Sizing::Fit) return;
        box->Resize(axis, room > 0 ? std::clamp(room - Margin(axis), least, preferred) : preferred);
    }

    void Arrange(int axis) {
        if (FlowsAlong(axis))
            ArrangeAlong(axis);
        else if (GetFlow() == Flow::Grid)
            ArrangeGrid(axis);
        else if (GetFlow() != Flow::Overlay)
            ArrangeAcross(axis);

        for (Item& child : children) {
            // Children in rows, columns and grids got their length from their parent just above.
            // Floating ones take their preferred size, and those in an overlay are limited to the
            // room inside the padding.
            if (child.Floats())
                child.FitInto(axis, 0);
            else if (GetFlow() == Flow::Overlay)
                child.FitInto(axis, box ? Inner(axis) : 0);
            child.Arrange(axis);
        }
    }

    void ArrangeAlong(int axis) {
        const int count = FlowingCount();
        float spare = Inner(axis) - Gaps(axis, count);
        float shares = 0;
        float yield = 0;
        float keptForFillers = 0;
        for (const Item& child : Flowing()) {
            if (child.GetSizing(axis) == Sizing::Fill) {
                shares += child.box->grow;
                spare -= child.Margin(axis);
                keptForFillers += child.least;
            } else {
                spare -= child.Outer(axis);
                yield += child.preferred - child.least;
            }
        }
        // The part of their yield that the other children give up so that fillers reach their
        // least length. With 120 of room for preferred lengths of 80 and 60 that may each yield
        // 20, `spare` is -20 and `yield` 40, so the squeeze is 0.5 and they become 70 and 50.
        const float squeeze = yield > 0 ? Clamp01((keptForFillers - spare) / yield) : 0;
        spare += squeeze * yield;

        // Fillers take up all that is spare, which leaves nothing to justify.
        const float unused = shares > 0 ? 0 : spare;
        const bool spreads = box->justify == Alignment::Between && count > 1;
        // The maximum keeps an overfull line from getting smaller gaps: only free room is spread,
        // so 30 unused among 4 children adds 10 to each gap.
        const float gap =
            box->gap[axis] + (spreads ? std::max(unused, 0.0f) / float(count - 1) : 0);
        float start = Leading(box->padding, axis) + unused * Fraction(box->justify);
        for (Item& child : Flowing()) {
            const float length = child.GetSizing(axis) == Sizing::Fill
                                     ? std::max(spare, 0.0f) * child.box->grow / shares
                                     : Lerp(child.preferred, child.least, squeeze);
            child.Place(axis, start, length);
            start += length + child.Margin(axis) + gap;
        }
    }

    void ArrangeAcross(int axis) {
        for (Item& child : Flowing()) {
            child.PlaceWithin(axis, Leading(box->padding, axis), Inner(axis), box->align);
        }
    }

    void ArrangeGrid(int axis) {
        const int count = FlowingCount();
        if (count == 0) return;
        const float room = Inner(axis);
        if (axis == 0 && box->columns == 0) {
            // As many columns as fit, the last one needing no gap after it: cells of 100 with gaps
            // of 10 in a room of 320 give 330.5 / 110, so 3. The extra half absorbs rounding
            // errors, and the lower limit of 1 avoids dividing by 0.
            const float pitch = std::max(cell + box->gap.x, 1.0f);
            columns = std::max(1, static_cast<int>((room + box->gap.x + 0.5f) / pitch));
        }
        const int lines = axis == 0 ? columns : (count + columns - 1) / columns;
        // The first child decides for the whole grid whether cells stretch to fill the room.
        if (Flowing().front().GetSizing(axis) == Sizing::Fill) {
            cell = (room - Gaps(axis, lines)) / float(lines);
        }
        int index = 0;
        for (Item& child : Flowing()) {
            const int row = index / columns;
            float start = Leading(box->padding, axis) +
                          float(axis == 0 ? index % columns : row) * (cell + box->gap[axis]);
            if (axis == 0) {
                // The last row may be short and is justified by its own count: of 7 children in 3
                // columns, it holds 1.
                const int inRow = std::min(columns, count - row * columns);
                start += (room - cell * float(inRow) - Gaps(0, inRow)) * Fraction(box->justify);
            }
            child.PlaceWithin(axis, start, cell, box->align);
            ++index;
        }
    }

    void PlaceWithin(int axis, float start, float room, Alignment alignment) {
        room -= Margin(axis);
        // A filler takes the room up to its maximum. Others stay between their least and preferred
        // lengths, so they may stick out of a room that is too small.
        const float length = GetSizing(axis) == Sizing::Fill
                                 ? std::clamp(room, 0.0f, box->maxSize[axis])
                                 : std::clamp(room, least, preferred);
        Place(axis, start + (room - length) * Fraction(box->selfAlign.value_or(alignment)), length);
    }

    /// `start` runs from the parent's left or top edge to the node's margin.
    void Place(int axis, float start, float length) {
        // Pins the node to its parent's top left corner. The size is read before the anchors
        // change and written back as the delta, so the other axis keeps its length.
        if (node->AnchorMin() != Vec2{0, 1} || node->AnchorMax() != Vec2{0, 1}) {
            const Vec2 size = node->Size();
            node->SetAnchor({0, 1});
            node->SetSizeDelta(size);
        }
        Vec2 size = node->SizeDelta();
        size[axis] = length;
        node->SetSizeDelta(size);

        start += Leading(box->margin, axis);
        const Vec2 pivot = node->Pivot();
        // Heights count downwards here but positions go up, hence the minus. With start 20, length
        // 40 and a pivot of 0.5, x is 40 and y is -40.
        const float slot = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
        // The position is written only when the slot changes, so a node that was moved by other
        // code stays there until then.
        if (std::exchange(box->slot[axis], slot) == slot) return;
        Vec2 position = node->AnchoredPosition();
        position[axis] = slot;
        node->SetAnchoredPosition(position);
    }

    void MarkClean() {
        for (Item& child : children) child.MarkClean();
        node->ClearLayoutDirty();
    }

    Node* node;
    LayoutBox* box;
    std::vector<Item> children;
    // Along the axis that is being solved.
    float preferred = 0;
    // The shortest length the node can be squeezed to; not above `preferred` once Measure is done.
    float least = 0;
    float cell = 0;
    // Kept from axis 0 to axis 1, where the number of rows follows from it.
    int columns = 1;
};

// Does not look below a clean node, so a change deep down is found only if the nodes above it are
// marked too. It stops at the first box, since Arrange covers everything active below that.
void ArrangeChanged(Node& node) {
    if (!node.IsActiveSelf() || !node.IsLayoutDirty()) return;
    if (node.Get<LayoutBox>()) return LayoutPass::Arrange(node);
    for (Node* child : node.Children()) ArrangeChanged(*child);
    node.ClearLayoutDirty();
}

}  // namespace

void LayoutPass::Install() {
    static bool isInstalled = false;
    if (!std::exchange(isInstalled, true)) Scene::AddHook(FramePhase::Layout, Run);
}

void LayoutPass::Run() {
    ArrangeChanged(*Scene::World());
    ArrangeChanged(*Scene::Canvas());
}

void LayoutPass::Arrange(Node& root, const Node* wanted) {
    Item(root, wanted).Solve();
}
