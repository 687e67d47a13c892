/*
 * Flattens the node tree into one back-to-front list, depth first, with each entry carrying the
 * transform, alpha, clip and flags gathered from the nodes above it. While the list grows,
 * stretches of equal sorting are noted as runs, and a group's runs are sorted as soon as its
 * subtree is complete, so an outer group moves an inner one as a finished block. Drawing order and
 * picking share this list, and picking reads it from the end. `DepthOf` reaches a comparable key
 * for a single node by climbing its parents instead, so its grouping rules must change together
 * with those of the walk.
 */
#include "engine/draw/draw_order.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace {

/// A `dynamic_cast` that fails compares the names of classes, so each class is asked only once.
/// A frame walks thousands of components, so the answer for a class is first looked for in a
/// small table that needs no division to index.
Graphic* AsGraphic(Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        bool isGraphic = false;
    };
    static std::array<Known, 64> recent;
    const std::type_info* const type = &typeid(component);
    // The lowest address bits vary little between aligned objects, so they are dropped before
    // indexing. Two classes may land in one slot; the later one then replaces the earlier, whose
    // answer is still in the map.
    Known& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % recent.size()];
    if (slot.type != type) {
        static std::unordered_map<const std::type_info*, bool> isGraphic;
        const auto [known, isNew] = isGraphic.try_emplace(type);
        if (isNew) known->second = dynamic_cast<Graphic*>(&component) != nullptr;
        slot = {type, known->second};
    }
    // The static cast relies on the cached answer: it runs only for a class whose `dynamic_cast`
    // has succeeded once.
    return slot.isGraphic ? static_cast<Graphic*>(&component) : nullptr;
}

}  // namespace

/// Lists graphics in tree order, then rearranges each sorting group's stretch of the list.
struct DrawOrder::Walk {
    /// Neighbouring entries of the list that are sorted as one.
    struct Run {
        Sorting sorting;
        size_t begin;
        size_t end;
    };

    // Layer and order are inherited separately: a node that sets only order 5 below a layer of 2
    // sorts as layer 2, order 5.
    static Sorting SortingOf(const Node& node, Sorting inherited) {
        return {node.group.sortingLayer.value_or(inherited.layer),
                node.group.sortingOrder.value_or(inherited.order)};
    }

    // Starts from a copy of the parent, so what is not changed here is inherited. Alpha multiplies
    // (0.5 inside 0.5 gives 0.25), grey stays on once it is on, and touchable stays off once it is
    // off.
    static PlacedGraphic Place(const Node& node, const PlacedGraphic& parent) {
        PlacedGraphic here = parent;
        here.toScreen = parent.toScreen * node.box.TransformIn(parent.rect);
        here.rect = node.box.RectIn(parent.rect.Size());
        here.alpha *= node.group.alpha;
        here.grey |= node.group.grey;
        here.touchable &= node.group.touchable;
        // Clip rectangles narrow with each level, but only one rounded window is kept: the
        // innermost that has a corner radius. A clipping node without a radius leaves the
        // inherited one in force.
        if (node.group.clips) {
            const Rect window = here.toScreen.Apply(here.rect);
            here.clip.rect = here.clip.rect.Intersection(window);
            if (node.group.cornerRadius > 0) {
                here.clip.rounded = window;
                here.clip.radius = node.group.cornerRadius * here.toScreen.Scale().y;
            }
        }
        return here;
    }

    void Visit(const Node& node, const PlacedGraphic& parent, Sorting sorting,
               std::vector<Run>& runs) {
        if (!node.activeInHierarchy) return;
        const PlacedGraphic here = Place(node, parent);
        // A clip can only shrink further down, so an empty one rules out the whole subtree.
        if (here.clip.rect.IsEmpty()) return;

        sorting = SortingOf(node, sorting);
        if (!node.group.sortsAsOne) return VisitContents(node, here, sorting, runs);

        // The contents start from a default sorting and are ordered among themselves. To the
        // outside they are then a single run with the group's own sorting, so nothing from outside
        // can come between them.
        const size_t begin = order.size();
        std::vector<Run> inner;
        VisitContents(node, here, {}, inner);
        Sort(inner);
        AddRun(runs, sorting, begin);
    }

    void VisitContents(const Node& node, const PlacedGraphic& here, Sorting sorting,
                       std::vector<Run>& runs) {
        // The node's own graphics are listed before its children's, so with equal sorting a parent
        // is drawn behind its children.
        const size_t begin = order.size();
        for (const auto& component : node.components) {
            if (!component->IsActiveAndEnabled()) continue;
            if (Graphic* graphic = AsGraphic(*component))
                order.emplace_back(here).graphic = graphic;
        }
        AddRun(runs, sorting, begin);
        for (const Node* child : node.children) Visit(*child, here, sorting, runs);
    }

    // Extends the last run if the sorting is the same. This needs the runs to adjoin, so it must
    // follow whatever is appended to the list. Graphics sorted 0, 0, 1, 0 give the runs [0, 2),
    // [2, 3) and [3, 4).
    void AddRun(std::vector<Run>& runs, Sorting sorting, size_t begin) {
        if (begin == order.size()) return;
        if (runs.empty() || runs.back().sorting != sorting) runs.push_back({sorting, begin, begin});
        runs.back().end = order.size();
    }

    // Runs [0, 2) of order 0, [2, 3) of order 1 and [3, 5) of order 0 turn the entries into 0, 1,
    // 3, 4, 2. The sort is stable, so equal sorting keeps tree order. An empty list counts as
    // sorted and returns before `front` is read.
    void Sort(std::vector<Run>& runs) {
        if (std::ranges::is_sorted(runs, {}, &Run::sorting)) return;
        // Read before sorting, which may put another run in front.
        const size_t begin = runs.front().begin;
        std::ranges::stable_sort(runs, {}, &Run::sorting);
        std::vector<PlacedGraphic> sorted;
        for (const Run& run : runs) {
            sorted.insert(sorted.end(), order.begin() + run.begin, order.begin() + run.end);
        }
        std::ranges::copy(sorted, order.begin() + begin);
    }

    void AddTree(const Node& root, const Transform& parentToScreen, const Rect& screen) {
        std::vector<Run> runs;
        Visit(root, {.toScreen = parentToScreen, .rect = root.ParentRect(), .clip = {screen}}, {},
              runs);
        Sort(runs);
    }

    std::vector<PlacedGraphic> order;
};

// The collapsed test must come before the inverse is taken. Of the clip only the rectangle counts,
// not its rounded corners.
bool PlacedGraphic::IsHitBy(Vec2 screenPoint) const {
    return touchable && graphic->IsRaycastTarget() && clip.rect.Contains(screenPoint) &&
           !toScreen.IsCollapsed() &&
           graphic->HitRect(rect).Contains(toScreen.Inverse().Apply(screenPoint));
}

std::vector<PlacedGraphic> DrawOrder::OfScreen() {
    const Rect screen{{}, Scene::ScreenSize()};
    static size_t mostGraphics = 0;
    Walk walk;
    walk.order.reserve(mostGraphics);
    if (const Camera* camera = Camera::Main()) {
        const Node* subject = camera->Subject();
        const Node* above = subject->Parent();
        walk.AddTree(*subject, above ? above->LocalToScreen() : camera->View(), screen);
    }
    // Added and sorted apart from the world, so no sorting in the world can lift a graphic above
    // the canvas.
    walk.AddTree(*Scene::Canvas(), {}, screen);
    // Read before the move takes the storage away; the next call reserves as much from the start.
    mostGraphics = walk.order.capacity();
    return std::move(walk.order);
}

std::vector<PlacedGraphic> DrawOrder::Of(const Node& root, const Transform& parentToScreen,
                                         const Rect& screen) {
    Walk walk;
    walk.AddTree(root, parentToScreen, screen);
    return std::move(walk.order);
}

Graphic* DrawOrder::Pick(Vec2 screenPoint) {
    return Pick(OfScreen(), screenPoint);
}

Graphic* DrawOrder::Pick(const std::vector<PlacedGraphic>& order, Vec2 screenPoint) {
    for (const PlacedGraphic& placed : order | std::views::reverse) {
        if (placed.IsHitBy(screenPoint)) return placed.graphic;
    }
    return nullptr;
}

// The key is compared element by element: first 1 for the canvas or 0 for the world, then for each
// group its layer, order and sibling indices. A world node of layer 1, order 5 that is child 2 of
// a root at index 0 gets {0, 1, 5, 0, 2}. Its parent's key, with the same sorting, is a prefix of
// this and so compares less.
std::vector<int> DrawOrder::DepthOf(const Node& node) {
    std::vector<const Node*> lineage;
    for (const Node* each = &node; each; each = each->parent) lineage.push_back(each);

    std::vector<int> depth{lineage.back() == Scene::Canvas()};
    std::vector<int> placeInGroup;
    Sorting sorting;
    for (const Node* each : lineage | std::views::reverse) {
        sorting = Walk::SortingOf(*each, sorting);
        placeInGroup.push_back(each->SiblingIndex());
        if (!each->group.sortsAsOne && each != &node) continue;
        depth.insert(depth.end(), {sorting.layer, sorting.order});
        depth.insert(depth.end(), placeInGroup.begin(), placeInGroup.end());
        placeInGroup.clear();
        // Sorting starts afresh inside a group, as it does in `Visit`.
        sorting = {};
    }
    return depth;
}
