/*
 * Turns a node's layout attributes into sizing rules and into the anchors, pivot, size and
 * position of the node. `Configure` reads margins and sizes before it calls `Anchor`, which
 * computes with them. `Anchor` also uses the parent's flow and padding, so the parent's box has to
 * be configured first. It leaves behind `heldPoint`, by which `Resize` later decides which way the
 * node grows.
 */
#include "engine/layout/layout_box.h"

#include "engine/layout/layout_attributes.h"

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// A side or corner by name, or two fractions from the bottom left.
bool ReadPoint(LayoutAttributes& attributes, std::string_view name, Vec2& point) {
    static const std::map<std::string, Vec2> kNamed = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},    {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", kMiddle},   {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}}, {"bottom-right", {1, 0}}};
    // Tries the value as a name first. A missing attribute reads as an empty word, which is no
    // name either, and the numeric read then answers false for it or logs a value that is not
    // numbers.
    const auto named = kNamed.find(attributes.Get<std::string>(name, {}));
    if (named == kNamed.end()) return attributes.Read(name, point);
    point = named->second;
    return true;
}

bool ReadAlignment(LayoutAttributes& attributes, std::string_view name, Alignment& alignment) {
    static const std::map<std::string, Alignment> kNamed = {
        {"start", Alignment::Start},   {"left", Alignment::Start},     {"top", Alignment::Start},
        {"end", Alignment::End},       {"right", Alignment::End},      {"bottom", Alignment::End},
        {"center", Alignment::Center}, {"between", Alignment::Between}};
    std::string word;
    if (!attributes.Read(name, word)) return false;
    const auto named = kNamed.find(word);
    if (named == kNamed.end())
        attributes.Report(name, "expected start, center, end or between");
    else
        alignment = named->second;
    return named != kNamed.end();
}

}  // namespace

void LayoutBox::Configure(LayoutAttributes& attributes) {
    attributes.Read("pad", padding);
    // An overlay does not read these, so writing "gap" on one leaves it unread and
    // `LayoutAttributes::ReportUnread` can name it. The same goes for "columns" outside a grid.
    if (flow != Flow::Overlay) {
        attributes.Read("gap", gap);
        ReadAlignment(attributes, "align", align);
        ReadAlignment(attributes, "justify", justify);
    }
    if (flow == Flow::Grid) attributes.Read("columns", columns);

    attributes.Read("margin", margin);
    attributes.Read("grow", grow);
    // Read into a local so that `selfAlign` stays empty unless a valid word was given.
    if (Alignment own{}; ReadAlignment(attributes, "self", own)) selfAlign = own;
    ReadSize(attributes, 0);
    ReadSize(attributes, 1);
    Anchor(attributes);
}

void LayoutBox::ReadSize(LayoutAttributes& attributes, int axis) {
    attributes.Read(axis == 0 ? "minW" : "minH", minSize[axis]);
    attributes.Read(axis == 0 ? "maxW" : "maxH", maxSize[axis]);
    const char* name = axis == 0 ? "w" : "h";
    const std::string word = attributes.Get<std::string>(name, "fit");
    // Any word but "fit" and "fill" counts as a fixed size and is read again as a number below:
    // "120" gives Fixed and a size of 120. Without the attribute the node fits its content.
    sizing[axis] = word == "fit" ? Sizing::Fit : word == "fill" ? Sizing::Fill : Sizing::Fixed;
    if (sizing[axis] != Sizing::Fixed) return;
    Vec2 size = GetNode()->SizeDelta();
    attributes.Read(name, size[axis]);
    GetNode()->SetSizeDelta(size);
}

void LayoutBox::Anchor(LayoutAttributes& attributes) {
    Node& node = *GetNode();
    Vec2 anchor = kMiddle;
    Vec2 pivot = kMiddle;
    floats = ReadPoint(attributes, "anchor", anchor);
    // Without a pivot the node is held by the point that matches its anchor, though its real pivot
    // stays in the middle. Anchored at "left", it therefore keeps its left edge in place.
    heldPoint = ReadPoint(attributes, "pivot", pivot) ? pivot : anchor;
    node.SetPivot(pivot);

    Vec2 position{attributes.Get("x", 0.0f), attributes.Get("y", 0.0f)};
    const auto* parent = node.Parent()->Get<LayoutBox>();
    const bool isInFlow = parent && parent->flow != Flow::Overlay && !floats;
    if (isInFlow) {
        if (position != Vec2{}) {
            attributes.Report(position.x != 0 ? "x" : "y",
                              "needs an anchor inside a row, column or grid");
        }
        // A node in a flow hangs from the parent's top left corner and is held by its own, so it
        // grows to the right and downward.
        node.SetAnchor({0, 1});
        heldPoint = {0, 1};
        return;
    }

    // Padding counts only in an overlay; a floating child of a row, column or grid is inset by its
    // margin alone.
    const Insets around = parent && parent->flow == Flow::Overlay ? parent->padding : Insets{};
    const Vec2 low{around.left + margin.left, around.bottom + margin.bottom};
    const Vec2 high{around.right + margin.right, around.top + margin.top};
    Vec2 anchorMin = anchor;
    Vec2 anchorMax = anchor;
    Vec2 size = node.SizeDelta();
    for (const int axis : {0, 1}) {
        if (sizing[axis] == Sizing::Fill) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
            // Between stretched anchors the size is relative to the parent's. Insets of 10 and 20
            // give -30, and with the pivot in the middle a shift of -5: in a parent 100 wide the
            // node spans 10 to 80.
            size[axis] = -low[axis] - high[axis];
            position[axis] += Lerp(low[axis], -high[axis], pivot[axis]);
        } else {
            // Puts the held point, not the pivot, at the inset anchor. At the left with an inset
            // of 10, a width of 100 and a middle pivot, the position is 10 + 0.5 * 100 = 60, so
            // the left edge lies at 10.
            position[axis] += Lerp(low[axis], -high[axis], anchor[axis]) +
                              (pivot[axis] - heldPoint[axis]) * size[axis];
        }
    }
    node.SetAnchors(anchorMin, anchorMax);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

void LayoutBox::Resize(int axis, float length) {
    Node& node = *GetNode();
    const float growth = length - node.Size()[axis];
    if (growth == 0) return;
    Vec2 size = node.SizeDelta();
    Vec2 position = node.AnchoredPosition();
    // With both anchors at one point the size is the length itself; between stretched anchors only
    // the growth is added, so going from 70 to 80 turns -30 into -20.
    size[axis] = node.AnchorMin()[axis] == node.AnchorMax()[axis] ? length : size[axis] + growth;
    // Growth spreads around the pivot, so the pivot moves to keep the held point still: held at
    // the left with a middle pivot, 10 more in width shifts it by 5.
    position[axis] += (node.Pivot()[axis] - heldPoint[axis]) * growth;
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}
